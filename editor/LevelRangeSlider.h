#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The MAXDB control: two stacked buttons, the upper "+" lowering MAXDB by one step (the curves
    grow taller) and the lower "-" raising it, on the parameter's own positive interval. JUCE
    stacks its increment button on top; this slider puts its decrement button there instead.
    Message thread only. */
class LevelRangeSlider : public juce::Slider
{
public:
    LevelRangeSlider();
    ~LevelRangeSlider() override;

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelRangeSlider)
};
