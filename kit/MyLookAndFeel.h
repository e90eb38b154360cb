#pragma once

#include "kit/EmbeddedTypeface.h" // the look's typeface, which its users draw text in too

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

/** The kit's look: palette colours, outlined buttons, the host highlight and the embedded typeface.

    Constructing one makes it the process-wide default. Destroying the default hands the role to another
    kit look-and-feel still alive (the one built last), so that a window still open keeps the kit's look;
    only when none is left does JUCE fall back to its own. Construction, destruction and drawing run on the
    message thread; they may allocate.

    Defined by job: MyLookAndFeel.cpp (construction), MyLookAndFeelColours.cpp, MyLookAndFeelButtons.cpp,
    MyLookAndFeelLabels.cpp, MyLookAndFeelLinearSlider.cpp and MyLookAndFeelRotarySlider.cpp. */
struct MyLookAndFeel : public juce::LookAndFeel_V4
{
    MyLookAndFeel();
    ~MyLookAndFeel() override;

    static juce::LookAndFeel_V4::ColourScheme getKitColourScheme();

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

    //==============================================================================
    // The colours and geometry the drawing uses, as plain functions of the state.

    /** A control is highlighted by the host while its highlight colour is not fully transparent. */
    static bool isHostHighlight (juce::Colour highlight) noexcept { return highlight.getAlpha() != 0; }

    /** base with the button's down overlay while it is down, else its over overlay while the mouse
        is over it; the overlay colour is looked up only then. */
    static juce::Colour withStateOverlay (juce::Colour base, const juce::Button& button,
                                          bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown,
                                          int downOverlayColourId, int overOverlayColourId);

    static juce::Colour getButtonFillColour (juce::Button& button, juce::Colour backgroundColour,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown);
    static juce::Colour getButtonOutlineColour (const juce::Button& button,
                                                bool shouldDrawButtonAsHighlighted,
                                                bool shouldDrawButtonAsDown);
    static juce::Colour getButtonTextColour (const juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                             bool shouldDrawButtonAsDown);

    static float getButtonOutlineThickness (bool shouldDrawButtonAsHighlighted,
                                            bool shouldDrawButtonAsDown) noexcept;
    static juce::Rectangle<float> getButtonOutlineArea (int width, int height, float thickness) noexcept;
    static juce::Rectangle<float> getHostHighlightArea (int width, int height) noexcept;
    static juce::Rectangle<int> getButtonTextArea (int width, int height, bool connectedOnLeft,
                                                   bool connectedOnRight) noexcept;

    struct RoundedCorners
    {
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    static RoundedCorners getRoundedCorners (bool connectedOnLeft, bool connectedOnRight, bool connectedOnTop,
                                             bool connectedOnBottom) noexcept;

    static int getThumbRadius (bool horizontal, int width, int height) noexcept;

    struct LinearTrack
    {
        float width;
        juce::Point<float> start, end, min, max, knob;
    };
    static LinearTrack getLinearTrack (int x, int y, int width, int height, float sliderPos,
                                       float minSliderPos, float maxSliderPos, bool horizontal,
                                       juce::Slider::SliderStyle style) noexcept;
    static juce::Rectangle<float> getBarArea (int x, int y, int width, int height, float sliderPos,
                                              bool horizontal) noexcept;
    static juce::Rectangle<int> getThumbShadowClip (juce::Rectangle<int> sliderBounds, int width, int height,
                                                    float trackWidth, bool horizontal) noexcept;
    static int getThumbShadowRadius (float trackWidth) noexcept;

    static float getRotaryRadius (int width, int height) noexcept;
    static juce::Path getRotaryPointer (juce::Point<float> centre, float radius, float angle);

private:
    // Sets the default of every kit colour ID and of the JUCE IDs the kit's look overrides.
    void setKitColourDefaults();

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
