#include "kit/MySlider.h"

namespace qel
{

MySlider::MySlider()
{
    setVelocityBasedMode (false);
    // No key may swap a drag into velocity mode.
    setVelocityModeParameters (1.0, 1, 0.0, false);
    setPopupMenuEnabled (false);
}

MySlider::~MySlider() = default;

bool MySlider::isRightButtonDown (const juce::MouseEvent& e)
{
    return e.mods.isRightButtonDown() || juce::ModifierKeys::currentModifiers.isRightButtonDown();
}

double MySlider::getTrackLength()
{
    if (isRotary() || !getSliderSnapsToMousePosition())
        return (double) getMouseDragSensitivity();

    if (isVertical())
        return (double) (getPositionOfValue (getMinimum()) - getPositionOfValue (getMaximum()));

    // Measured like the vertical styles, so the limits mean the same pixels on both axes.
    if (isHorizontal())
        return (double) (getPositionOfValue (getMaximum()) - getPositionOfValue (getMinimum()));

    return 0.0; // IncDecButtons
}

void MySlider::mouseDown (const juce::MouseEvent& e)
{
    if (isRightButtonDown (e))
    {
        ignoreDrag = true;
        return;
    }

    lastDragDistanceX = lastDragDistanceY = 0;
    dragOffsetX = dragOffsetY = 0;

    juce::Slider::mouseDown (e);
    e.source.enableUnboundedMouseMovement (true);

    // Taken after JUCE's own press, which may already have snapped the value to the pointer.
    const auto trackLength = getTrackLength();
    const auto proportion = valueToProportionOfLength (getValue());
    dragLimitLow = -proportion * (trackLength + 1.0);
    dragLimitHigh = dragLimitLow + (trackLength + 1.0);
}

void MySlider::mouseDrag (const juce::MouseEvent& e)
{
    if (ignoreDrag)
        return;

    if (isRightButtonDown (e))
    {
        ignoreDrag = true;
        return;
    }

    const auto distX = (double) e.getDistanceFromDragStartX();
    const auto distY = (double) e.getDistanceFromDragStartY();
    auto dx = distX - lastDragDistanceX;
    auto dy = distY - lastDragDistanceY;
    lastDragDistanceX = distX;
    lastDragDistanceY = distY;

    if (e.mods.isShiftDown() || e.mods.isCtrlDown() || e.mods.isAltDown())
    {
        dx *= fineFactor;
        dy *= fineFactor;
    }

    dragOffsetX += dx;
    dragOffsetY += dy;

    // Travel beyond an end is dropped, so a reversing drag moves the value at once.
    if (getSliderStyle() != RotaryHorizontalVerticalDrag)
    {
        if (dragOffsetX > dragLimitHigh)
            dragOffsetX = dragLimitHigh;
        else if (dragOffsetX < dragLimitLow)
            dragOffsetX = dragLimitLow;

        if (dragOffsetY > -dragLimitLow)
            dragOffsetY = -dragLimitLow;
        else if (dragOffsetY < -dragLimitHigh)
            dragOffsetY = -dragLimitHigh;
    }

    const juce::Point<int> position{ e.getMouseDownX() + juce::roundToInt (dragOffsetX),
                                     e.getMouseDownY() + juce::roundToInt (dragOffsetY) };
    juce::Slider::mouseDrag (e.withNewPosition (position));
}

void MySlider::mouseUp (const juce::MouseEvent& e)
{
    juce::Slider::mouseUp (e);

    // JUCE ends the hidden-pointer mode only after a drag it ran itself; a press on a disabled
    // slider or on an empty range would leave the pointer hidden after the release.
    if (e.source.isUnboundedMouseMovementEnabled())
        e.source.enableUnboundedMouseMovement (false);

    ignoreDrag = false;
}

} // namespace qel
