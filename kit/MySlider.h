#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

/** A slider with its own relative drag: the pointer is hidden and unbounded while a button is held,
    shift, ctrl or alt make the drag five times finer, travel past either end of the range is not
    stored, and the right button never drags. Message thread only; never locks. */
class MySlider : public juce::Slider
{
public:
    MySlider();
    ~MySlider() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    // Left empty: JUCE's version ends the hidden-pointer drag when a modifier key changes.
    void modifierKeysChanged (const juce::ModifierKeys&) override {}

protected:
    /** Pixels of pointer travel the limits are measured against. */
    double getTrackLength();

    double lastDragDistanceX = 0, lastDragDistanceY = 0;
    double dragOffsetX = 0, dragOffsetY = 0;
    // dragOffsetY is held between the negated limits: screen y grows downwards.
    double dragLimitLow = 0, dragLimitHigh = 0;
    double fineFactor = 0.2;
    bool ignoreDrag = false;

private:
    static bool isRightButtonDown (const juce::MouseEvent& e);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MySlider)
};

} // namespace qel
