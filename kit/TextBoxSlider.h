#pragma once

#include "kit/MySlider.h"

namespace qel
{

/** A value box: a bar-style slider covered by its own text box, dragged on the value text, with a
    frame in the host's highlight colour while the host highlights it. The pointer returns to where
    the drag began. Message thread only; never locks. */
class TextBoxSlider : public MySlider
{
public:
    TextBoxSlider();
    ~TextBoxSlider() override;

    /** True: LinearBar with the left-right cursor; false: LinearBarVertical with the up-down cursor. */
    void setHorizontalDrag (bool horizontal);

    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    /** Typed text whose number is not finite (JUCE reads "nan", "inf" and overflows as numbers)
        holds no number: it reads as 0, which the range then limits. */
    double getValueFromText (const juce::String& text) override;

    // A NaN shown from a parameter, or stepped from one, becomes the range limit of 0 before any
    // listener hears of it: JUCE's slider would pass a NaN to and fro with its value object for
    // ever, and the box would hand it on to its parameter.
    void valueChanged() override;

    // A highlight swaps the box's outline in place: JUCE would rebuild the box for any colour
    // change, which would throw away a text edit or a drag in progress.
    void colourChanged() override;
    void lookAndFeelChanged() override;

protected:
    /** The host's highlight colour, transparent unless the control or its look-and-feel sets it. */
    juce::Colour getHostHighlight() const;
    bool isHostHighlighted() const { return getHostHighlight().getAlpha() != 0; }

    /** The text box JUCE made for this slider, if any. */
    juce::Label* findValueBox() const;

    // The colour textBoxOutlineColourId is to have while the host does not highlight the slider.
    juce::Colour outlineColour;

private:
    void updateOutlineColour();
    void applyOutlineToValueBox();

    juce::Colour shownHighlight;
    bool updatingOutline = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextBoxSlider)
};

} // namespace qel
