#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

/** A text button that draws its text only, never a background or outline. Message thread only; may allocate.
 */
struct TextOnlyButton : public juce::TextButton
{
    TextOnlyButton();

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                      bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextOnlyButton)
};

} // namespace qel
