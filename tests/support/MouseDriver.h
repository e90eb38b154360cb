#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A mouse event on the target from JUCE's main mouse source, as JUCE would deliver it, without a
    display. Positions are in the target's own coordinates; the press began at downPosition. */
inline juce::MouseEvent makeMouseEvent (juce::Component& target, juce::Point<float> position,
                                        juce::ModifierKeys mods, juce::Time eventTime,
                                        juce::Point<float> downPosition, juce::Time downTime, bool dragged)
{
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             mods,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &target,
             &target,
             eventTime,
             downPosition,
             downTime,
             1,
             dragged };
}

/** A mouse event at a point, with no button or key held, as of a press there just now. */
inline juce::MouseEvent makeMouseEvent (juce::Component& target, juce::Point<int> position)
{
    const auto now = juce::Time::getCurrentTime();
    return makeMouseEvent (target, position.toFloat(), juce::ModifierKeys(), now, position.toFloat(), now,
                           false);
}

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
        return makeMouseEvent (target, at, mods, juce::Time::getCurrentTime(), downPosition, downTime,
                               dragged);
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
