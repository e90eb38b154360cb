/*
 * Presses, drags and releases sliders through MouseDriver, and checks how far a drag may travel
 * and how its pixels turn into a value. The limit tests read the slider's drag state directly
 * through Probe. The later ones use PixelBox, so an expected value is the start plus the pixels
 * that counted. Every gesture runs press, dragBy, release in that order, since dragBy continues
 * from the last position and release ends the slider's drag. The drag tests first clear JUCE's
 * global modifier keys, because the slider reacts to those as well as to the event's own.
 */
#include "kit/MySlider.h"
#include "kit/TextBoxSlider.h"
#include "support/MouseDriver.h"

#include <gtest/gtest.h>

namespace
{

// Makes the slider's drag state public so that the tests can read it. The using-declarations
// compile only while these members are at least protected in SliderType, so making one private
// there breaks this file.
template <typename SliderType>
struct Probe : SliderType
{
    using SliderType::dragLimitHigh;
    using SliderType::dragLimitLow;
    using SliderType::dragOffsetX;
    using SliderType::dragOffsetY;
    using SliderType::ignoreDrag;
};

constexpr double tolerance = 1e-9;

// A value box whose range equals its drag sensitivity, so its value counts the pixels dragged.
struct PixelBox : Probe<qel::TextBoxSlider>
{
    PixelBox()
    {
        setSize (60, 20);
        // The interval of 0 turns off snapping to steps, so any whole-number jumps in the value
        // come from the pixel position and not from the range.
        setRange (0.0, 450.0, 0.0);
        setMouseDragSensitivity (450);
        setValue (225.0, juce::dontSendNotification);
    }

    // The centre of 60 x 20 is (30, 10), a whole pixel, so a drag's rounding starts from an
    // integer position.
    juce::Point<float> centre() const { return getLocalBounds().getCentre().toFloat(); }
};

// In velocity mode the value follows the speed of the mouse rather than the distance, and the
// pixel counts expected below would not hold. JUCE's default swap keys include ctrl and alt, which
// FineDrag holds down, so swapping has to be off too.
TEST (MySlider, DragsInAbsoluteModeThatNoKeyCanSwap)
{
    qel::MySlider slider;
    EXPECT_FALSE (slider.getVelocityBasedMode());
    EXPECT_FALSE (slider.getVelocityModeIsSwappable());
    EXPECT_DOUBLE_EQ (slider.getVelocitySensitivity(), 1.0);
    EXPECT_EQ (slider.getVelocityThreshold(), 1);
    EXPECT_DOUBLE_EQ (slider.getVelocityOffset(), 0.0);
}

struct LimitCase
{
    const char* name;
    juce::Slider::SliderStyle style;
    bool snapsToMouse;
    int width, height;
    int sensitivity;
    double proportion;
    // Pixels allowed towards the minimum (negative) and the maximum. With a travel of L pixels and
    // the value at proportion p they are -(L + 1) p and (L + 1)(1 - p). L is the sensitivity for
    // the boxes and the rotary, the track length for the snapping bars and 0 for the inc-dec
    // buttons. Sensitivity 200 at a quarter gives -201 * 0.25 = -50.25 and 201 * 0.75 = 150.75.
    double expectedLow, expectedHigh;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes, so it must stay in the same namespace as the type.
void PrintTo (const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

// Bar styles take one pixel of border off each side, so a 302-pixel bar has a 300-pixel track.
const LimitCase limitCases[] = {
    { "box, middle: -225.5..225.5", juce::Slider::LinearBarVertical, false, 60, 20, 450, 0.5, -225.5, 225.5 },
    { "box, minimum: 0..451", juce::Slider::LinearBarVertical, false, 60, 20, 450, 0.0, 0.0, 451.0 },
    { "box, maximum: -451..0", juce::Slider::LinearBarVertical, false, 60, 20, 450, 1.0, -451.0, 0.0 },
    { "horizontal box, quarter", juce::Slider::LinearBar, false, 60, 20, 200, 0.25, -50.25, 150.75 },
    { "snapping vertical bar, 300-pixel track: -301p..301(1-p)", juce::Slider::LinearBarVertical, true, 40,
      302, 450, 0.25, -75.25, 225.75 },
    { "snapping horizontal bar, 300-pixel track", juce::Slider::LinearBar, true, 302, 40, 450, 0.75, -225.75,
      75.25 },
    { "snapping inc-dec buttons: one pixel", juce::Slider::IncDecButtons, true, 60, 20, 450, 0.5, -0.5, 0.5 },
    { "rotary, sensitivity 200", juce::Slider::RotaryVerticalDrag, true, 40, 40, 200, 0.5, -100.5, 100.5 },
};

class DragLimits : public ::testing::TestWithParam<LimitCase>
{
protected:
    ScopedCurrentModifiers noModifiers;
};

TEST_P (DragLimits, LimitsFromTrackLengthAndTravelHeldWithinThem)
{
    const auto& c = GetParam();
    Probe<qel::MySlider> slider;
    slider.setSliderStyle (c.style);
    slider.setSliderSnapsToMousePosition (c.snapsToMouse);
    slider.setSize (c.width, c.height);
    slider.setRange (0.0, 1.0, 0.0);
    slider.setValue (c.proportion, juce::dontSendNotification);
    slider.setMouseDragSensitivity (c.sensitivity);

    // Pressed where the value already is, so a snapping slider keeps it.
    auto at = slider.getLocalBounds().getCentre().toFloat();

    // Only the linear styles have a position along an axis for a value. The rotary and inc-dec
    // styles match neither branch and are pressed at the centre.
    if (slider.isVertical())
        at.y = (float) slider.getPositionOfValue (c.proportion);
    else if (slider.isHorizontal())
        at.x = (float) slider.getPositionOfValue (c.proportion);

    MouseDriver mouse (slider);
    mouse.press (at);
    EXPECT_NEAR (slider.dragLimitLow, c.expectedLow, tolerance) << c.name;
    EXPECT_NEAR (slider.dragLimitHigh, c.expectedHigh, tolerance) << c.name;

    // Screen y grows downwards while the value grows upwards, so the limits apply to dragOffsetY
    // with their signs turned. For the box at its minimum (0..451), moving right stops x at 451
    // and moving down stops y at 0; the way back then stops x at 0 and y at -451.
    mouse.dragBy (1000.0f, 1000.0f);
    EXPECT_NEAR (slider.dragOffsetX, c.expectedHigh, tolerance) << c.name << ": right";
    EXPECT_NEAR (slider.dragOffsetY, -c.expectedLow, tolerance) << c.name << ": down";

    mouse.dragBy (-3000.0f, -3000.0f);
    EXPECT_NEAR (slider.dragOffsetX, c.expectedLow, tolerance) << c.name << ": left";
    EXPECT_NEAR (slider.dragOffsetY, -c.expectedHigh, tolerance) << c.name << ": up";
    mouse.release();
}

INSTANTIATE_TEST_SUITE_P (Kit, DragLimits, ::testing::ValuesIn (limitCases));

struct UnlimitedCase
{
    juce::Slider::SliderStyle style;
    // Offsets expected after a move of (-50, 100). At the minimum the lower limit is -451 * 0 = 0,
    // so the one-axis styles hold both offsets at 0, while the two-axis style keeps the full
    // movement.
    double expectedX, expectedY;
};

TEST (MySliderDrag, OnlyTheTwoAxisRotaryStyleIsNeverLimited)
{
    ScopedCurrentModifiers noModifiers;
    // From the minimum: 50 pixels left and 100 down all lie beyond the lower end.
    const UnlimitedCase cases[] = {
        { juce::Slider::RotaryHorizontalVerticalDrag, -50.0, 100.0 },
        { juce::Slider::RotaryVerticalDrag, 0.0, 0.0 },
        { juce::Slider::RotaryHorizontalDrag, 0.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        Probe<qel::MySlider> slider;
        slider.setSliderStyle (c.style);
        slider.setSize (40, 40);
        slider.setRange (0.0, 1.0, 0.0);
        slider.setValue (0.0, juce::dontSendNotification);
        slider.setMouseDragSensitivity (450);

        MouseDriver mouse (slider);
        mouse.press ({ 20.0f, 20.0f });
        mouse.dragBy (-50.0f, 100.0f);
        EXPECT_NEAR (slider.dragOffsetX, c.expectedX, tolerance) << "style " << (int) c.style;
        EXPECT_NEAR (slider.dragOffsetY, c.expectedY, tolerance) << "style " << (int) c.style;
        // The value stays at the minimum even where the offset runs on, because the range still
        // holds it.
        EXPECT_DOUBLE_EQ (slider.getValue(), 0.0) << "style " << (int) c.style;
        mouse.release();
    }
}

struct WayBackCase
{
    const char* name;
    bool horizontal;
    float towardsMaxX, towardsMaxY; // one pixel towards the maximum
};

void PrintTo (const WayBackCase& c, std::ostream* os)
{
    *os << c.name;
}

class WayBack : public ::testing::TestWithParam<WayBackCase>
{
protected:
    ScopedCurrentModifiers noModifiers;
};

TEST_P (WayBack, ReversingPastAnEndMovesTheValueAtOnce)
{
    const auto& c = GetParam();

    {
        PixelBox box;
        box.setHorizontalDrag (c.horizontal);
        box.setValue (0.0, juce::dontSendNotification);
        MouseDriver mouse (box);
        mouse.press (box.centre());
        // At the minimum the lower limit is 0, so none of these 100 pixels is stored. If they
        // were, the single pixel back would leave the offset at -99 and the value at 0 instead of
        // 1.
        mouse.dragBy (-100.0f * c.towardsMaxX, -100.0f * c.towardsMaxY);
        EXPECT_DOUBLE_EQ (box.getValue(), 0.0) << c.name << ": 100 pixels below the minimum";
        mouse.dragBy (c.towardsMaxX, c.towardsMaxY);
        EXPECT_NEAR (box.getValue(), 1.0, tolerance) << c.name << ": first pixel back from the minimum";
        mouse.release();
    }
    {
        PixelBox box;
        box.setHorizontalDrag (c.horizontal);
        MouseDriver mouse (box);
        mouse.press (box.centre());
        mouse.dragBy (1000.0f * c.towardsMaxX, 1000.0f * c.towardsMaxY);
        EXPECT_DOUBLE_EQ (box.getValue(), 450.0) << c.name << ": far past the maximum";
        mouse.dragBy (-c.towardsMaxX, -c.towardsMaxY);
        // From the middle the travel stops at 225.5, so one pixel back leaves 224.5. Where that
        // half pixel rounds decides the exact value, hence a window from 448 up to but not
        // including 450.
        EXPECT_LT (box.getValue(), 450.0) << c.name << ": first pixel back from the maximum";
        EXPECT_GE (box.getValue(), 448.0) << c.name << ": first pixel back from the maximum";
        mouse.release();
    }
}

INSTANTIATE_TEST_SUITE_P (Kit, WayBack,
                          ::testing::Values (WayBackCase{ "vertical", false, 0.0f, -1.0f },
                                             WayBackCase{ "horizontal", true, 1.0f, 0.0f }));

struct FineCase
{
    const char* name;
    juce::ModifierKeys modifier;
};

void PrintTo (const FineCase& c, std::ostream* os)
{
    *os << c.name;
}

class FineDrag : public ::testing::TestWithParam<FineCase>
{
protected:
    juce::ModifierKeys held() const
    {
        // The left button has to be added because this replaces dragBy's default modifiers, and a
        // drag without it would not be a left-button drag.
        return GetParam().modifier.withFlags (juce::ModifierKeys::leftButtonModifier);
    }

    ScopedCurrentModifiers noModifiers;
};

TEST_P (FineDrag, SinglePixelsMoveTheValueFirstAtTheThirdThenEveryFifth)
{
    PixelBox box;
    MouseDriver mouse (box);
    mouse.press (box.centre());

    // Offset 0.2 k after k moves; the event moves when its rounding does: at k = 3, 8, 13, ...
    for (int k = 1; k <= 25; ++k)
    {
        mouse.dragBy (0.0f, -1.0f, held());
        // The integer division is intended: it rounds 0.2 k to the nearest whole number. For k = 2
        // it gives 9 / 10 = 0, for k = 3 it gives 11 / 10 = 1, and for k = 25 it gives 5, so the
        // last value is 230.
        EXPECT_NEAR (box.getValue(), 225.0 + (2 * k + 5) / 10, tolerance)
            << GetParam().name << ", move " << k;
    }
    mouse.release();
}

TEST_P (FineDrag, TenPixelsAddTwo)
{
    PixelBox box;
    MouseDriver mouse (box);
    mouse.press (box.centre());
    mouse.dragBy (0.0f, -10.0f, held());
    EXPECT_NEAR (box.getValue(), 227.0, tolerance) << GetParam().name;
    mouse.release();
}

TEST_P (FineDrag, ModifierPressedMidDragScalesOnlyWhatFollows)
{
    PixelBox box;
    MouseDriver mouse (box);
    mouse.press (box.centre());
    mouse.dragBy (0.0f, -10.0f);
    EXPECT_NEAR (box.getValue(), 235.0, tolerance) << GetParam().name;
    // Adds 10 * 0.2 = 2 to the 235 already reached. Scaling the whole 20 pixels instead would make
    // the value fall back to 229.
    mouse.dragBy (0.0f, -10.0f, held());
    EXPECT_NEAR (box.getValue(), 237.0, tolerance) << GetParam().name;
    mouse.dragBy (0.0f, -10.0f);
    EXPECT_NEAR (box.getValue(), 247.0, tolerance) << GetParam().name << ": released again";
    mouse.release();
}

INSTANTIATE_TEST_SUITE_P (Kit, FineDrag,
                          ::testing::Values (FineCase{ "shift", juce::ModifierKeys::shiftModifier },
                                             FineCase{ "ctrl", juce::ModifierKeys::ctrlModifier },
                                             FineCase{ "alt", juce::ModifierKeys::altModifier }));

TEST (MySliderDrag, RightClickDragsNothingAndTheNextLeftDragWorks)
{
    ScopedCurrentModifiers noModifiers;
    PixelBox box;
    MouseDriver mouse (box);

    mouse.press (box.centre(), juce::ModifierKeys::rightButtonModifier);
    mouse.dragBy (0.0f, -30.0f, juce::ModifierKeys::rightButtonModifier);
    EXPECT_DOUBLE_EQ (box.getValue(), 225.0) << "a right-button drag moves nothing";
    mouse.release();
    // A flag left set after the release would make the next left drag do nothing.
    EXPECT_FALSE (box.ignoreDrag);

    mouse.press (box.centre());
    mouse.dragBy (0.0f, -10.0f);
    EXPECT_NEAR (box.getValue(), 235.0, tolerance) << "left drag after the right click";
    mouse.release();
}

struct RightButtonCase
{
    const char* name;
    bool inEvent; // else only in JUCE's global modifier state
};

void PrintTo (const RightButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class RightButtonMidDrag : public ::testing::TestWithParam<RightButtonCase>
{
protected:
    ScopedCurrentModifiers noModifiers;
};

TEST_P (RightButtonMidDrag, EndsTheGestureUntilRelease)
{
    const auto& c = GetParam();
    PixelBox box;
    MouseDriver mouse (box);
    const juce::ModifierKeys both (juce::ModifierKeys::leftButtonModifier |
                                   juce::ModifierKeys::rightButtonModifier);

    mouse.press (box.centre());
    mouse.dragBy (0.0f, -5.0f);
    EXPECT_NEAR (box.getValue(), 230.0, tolerance) << c.name;

    if (c.inEvent)
    {
        mouse.dragBy (0.0f, -5.0f, both);
    }
    else
    {
        juce::ModifierKeys::currentModifiers = both;
        mouse.dragBy (0.0f, -5.0f);
        // Cleared before the next move, so that nothing but the slider's own memory of the right
        // button can hold back the 20 pixels that follow.
        juce::ModifierKeys::currentModifiers = {};
    }

    mouse.dragBy (0.0f, -20.0f);
    // Stays at 225 + 5. The move made with the right button down does not count either, or the
    // value would be at least 235.
    EXPECT_NEAR (box.getValue(), 230.0, tolerance) << c.name << ": rest of the gesture dropped";
    mouse.release();

    mouse.press (box.centre());
    mouse.dragBy (0.0f, -10.0f);
    EXPECT_NEAR (box.getValue(), 240.0, tolerance) << c.name << ": next gesture";
    mouse.release();
}

INSTANTIATE_TEST_SUITE_P (Kit, RightButtonMidDrag,
                          ::testing::Values (RightButtonCase{ "in the event", true },
                                             RightButtonCase{ "in the global state", false }));

} // namespace
