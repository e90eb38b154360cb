#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Feeds a component synthesised mouse events, as JUCE's mouse source would, without a display.
    Positions are in the component's own coordinates. */
class MouseDriver
{
public:
    explicit MouseDriver (juce::Component& targetToUse)
        : target (targetToUse)
    {
    }

    void press (juce::Point<float> at, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier)
    {
        downPosition = lastPosition = at;
        downTime = juce::Time::getCurrentTime();
        target.mouseDown (makeEvent (at, buttons, false));
    }

    /** Moves by (dx, dy) from the last position with the button still held. */
    void dragBy (float dx, float dy, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        lastPosition += { dx, dy };
        target.mouseDrag (makeEvent (lastPosition, mods, true));
    }

    void release (juce::ModifierKeys mods = {})
    {
        target.mouseUp (makeEvent (lastPosition, mods, lastPosition != downPosition));
    }

    juce::MouseEvent makeEvent (juce::Point<float> at, juce::ModifierKeys mods, bool dragged) const
    {
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 at,
                 mods,
                 juce::MouseInputSource::defaultPressure,
                 juce::MouseInputSource::defaultOrientation,
                 juce::MouseInputSource::defaultRotation,
                 juce::MouseInputSource::defaultTiltX,
                 juce::MouseInputSource::defaultTiltY,
                 &target,
                 &target,
                 juce::Time::getCurrentTime(),
                 downPosition,
                 downTime,
                 1,
                 dragged };
    }

private:
    juce::Component& target;
    juce::Point<float> downPosition, lastPosition;
    juce::Time downTime;
};

/** Keeps JUCE's global modifier state clear for a test and restores it afterwards. */
struct ScopedCurrentModifiers
{
    explicit ScopedCurrentModifiers (juce::ModifierKeys mods = {})
    {
        juce::ModifierKeys::currentModifiers = mods;
    }
    ~ScopedCurrentModifiers() { juce::ModifierKeys::currentModifiers = saved; }

    juce::ModifierKeys saved = juce::ModifierKeys::currentModifiers;
};
