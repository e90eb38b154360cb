#pragma once

#include "kit/EmbeddedTypeface.h" // the look's typeface, which its users draw text in too

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

struct LinearTrack;

/** The kit's look: palette colours, outlined buttons, the host highlight and the embedded typeface.

    Constructing one makes it the process-wide default. Destroying the default hands the role to another
    kit look-and-feel still alive (the one built last), so that a window still open keeps the kit's look;
    only when none is left does JUCE fall back to its own. Construction, destruction and drawing run on the
    message thread; they may allocate.

    Defined by job: MyLookAndFeel.cpp (construction), MyLookAndFeelColours.cpp, MyLookAndFeelButtons.cpp,
    MyLookAndFeelLabels.cpp, MyLookAndFeelLinearSlider.cpp and MyLookAndFeelRotarySlider.cpp; the geometry and
    colours they draw with are plain functions in ButtonGeometry.h, ButtonColours.h and SliderGeometry.h. */
struct MyLookAndFeel : public juce::LookAndFeel_V4
{
    MyLookAndFeel();
    ~MyLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;

    void drawLabel (juce::Graphics& g, juce::Label& label) override;

    void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                           juce::Slider& slider) override;
    int getSliderThumbRadius (juce::Slider& slider) override;
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                           float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider& slider) override;
    juce::Label* createSliderTextBox (juce::Slider& slider) override;

private:
    static juce::LookAndFeel_V4::ColourScheme getKitColourScheme();

    // Sets the default of every kit colour ID and of the JUCE IDs the kit's look overrides.
    void setKitColourDefaults();

    /** A control is highlighted by the host while its highlight colour is not fully transparent. */
    static bool isHostHighlight (juce::Colour highlight) noexcept { return highlight.getAlpha() != 0; }

    // The steps of drawLinearSlider, in drawing order; message thread, they may allocate.
    static void drawLinearBar (juce::Graphics& g, juce::Rectangle<float> bar, const juce::Slider& slider);
    static void drawLinearTrack (juce::Graphics& g, const LinearTrack& track, const juce::Slider& slider);
    void drawLinearThumb (juce::Graphics& g, const LinearTrack& track, juce::Rectangle<int> area,
                          bool horizontal, juce::Slider& slider);
    void drawThumbShadow (juce::Graphics& g, juce::Rectangle<float> thumb, float trackWidth,
                          juce::Rectangle<int> area, bool horizontal, juce::Slider& slider);
    void drawLinearPointers (juce::Graphics& g, juce::Rectangle<int> area, float minSliderPos,
                             float maxSliderPos, float trackWidth, bool horizontal,
                             const juce::Slider& slider);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyLookAndFeel)
};

} // namespace qel
