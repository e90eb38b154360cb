/*
 * Tests a value box with minus and plus buttons beside it: their layout, their labels and what a
 * click does to the value. The private buttons are reached through the test access object, and
 * click sends a button a press and a release. One test binds the box to a parameter and listens to
 * it, to see exactly which values a click sends on from a NaN.
 */
#include "kit/TextBoxSliderWithButtons.h"
#include "support/MessagePump.h"
#include "support/MouseDriver.h"
#include "support/TestProcessor.h"
#include "support/TextBoxSliderWithButtonsTestAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using qel::TextBoxSliderWithButtonsTestAccess;

// Bounds expected for one size. Width goes to plus first, then to minus, and the box gets the
// rest. At height 30 a button wants 33: a width of 200 leaves 200 - 66 = 134 for the box, while 50
// gives plus 33, minus the remaining 17 and the box 0.
struct LayoutCase
{
    const char* name;
    int width, height;
    juce::Rectangle<int> slider, minus, plus;
};

void PrintTo (const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class StepperLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P (StepperLayout, ValueBoxThenMinusThenPlusEachHeightPlusThreeWide)
{
    const auto& c = GetParam();
    qel::TextBoxSliderWithButtons composite;
    TextBoxSliderWithButtonsTestAccess buttons{ composite };
    composite.setSize (c.width, c.height);
    EXPECT_EQ (composite.slider.getBounds(), c.slider) << c.name;
    EXPECT_EQ (buttons.minusButton().getBounds(), c.minus) << c.name;
    EXPECT_EQ (buttons.plusButton().getBounds(), c.plus) << c.name;
}

INSTANTIATE_TEST_SUITE_P (
    Kit, StepperLayout,
    ::testing::Values (
        LayoutCase{ "wide 200 x 30", 200, 30, { 0, 0, 134, 30 }, { 134, 0, 33, 30 }, { 167, 0, 33, 30 } },
        LayoutCase{ "narrow 50 x 30", 50, 30, { 0, 0, 0, 30 }, { 0, 0, 17, 30 }, { 17, 0, 33, 30 } },
        LayoutCase{ "narrower than one button, 20 x 30",
                    20,
                    30,
                    { 0, 0, 0, 30 },
                    { 0, 0, 0, 30 },
                    { 0, 0, 20, 30 } }));

TEST (TextBoxSliderWithButtons, ButtonsAreLabelledAndHiddenFromAccessibility)
{
    qel::TextBoxSliderWithButtons composite;
    TextBoxSliderWithButtonsTestAccess buttons{ composite };
    EXPECT_EQ (buttons.plusButton().getButtonText(), "+");
    EXPECT_EQ (buttons.minusButton().getButtonText(), "-");
    EXPECT_FALSE (buttons.plusButton().isAccessible());
    EXPECT_FALSE (buttons.minusButton().isAccessible());
    EXPECT_TRUE (composite.slider.isAccessible());
    // Index 0 is the back of JUCE's z-order, so the buttons lie in front of the box.
    EXPECT_EQ (composite.getIndexOfChildComponent (&composite.slider), 0);
}

void click (juce::Button& button)
{
    MouseDriver mouse (button);
    // The button needs a size before this, or (1, 1) would lie outside it; the callers size the
    // composite first.
    mouse.press ({ 1.0f, 1.0f });
    mouse.release();
}

TEST (TextBoxSliderWithButtons, ButtonsStepByOneWithinTheRange)
{
    ScopedCurrentModifiers noModifiers;
    qel::TextBoxSliderWithButtons composite;
    TextBoxSliderWithButtonsTestAccess buttons{ composite };
    composite.setSize (200, 30);
    composite.slider.setRange (0.0, 10.0, 1.0);
    composite.slider.setValue (9.0, juce::dontSendNotification);

    struct Step
    {
        juce::Button* button;
        double expected;
    };
    // Each step starts from the value the previous one left. After the second plus the value is
    // still 10, so the first minus gives 9.
    const Step steps[] = { { &buttons.plusButton(), 10.0 },
                           { &buttons.plusButton(), 10.0 }, // held at the maximum
                           { &buttons.minusButton(), 9.0 },
                           { &buttons.minusButton(), 8.0 } };

    for (const auto& s : steps)
    {
        click (*s.button);
        EXPECT_DOUBLE_EQ (composite.slider.getValue(), s.expected) << s.button->getButtonText();
    }
}

// A parameter that holds NaN (a host may send one) shows as 0 in the value box, as typed text
// without a number reads: "+" then sets a number, never NaN again.
TEST (TextBoxSliderWithButtons, StepFromAParameterHoldingNaNStartsFromZero)
{
    ScopedCurrentModifiers noModifiers;
    TestProcessor p;
    struct Heard : juce::AudioProcessorValueTreeState::Listener
    {
        // Keeps every value in order, so an extra notification or a NaN in between would show up
        // in the comparison.
        void parameterChanged (const juce::String&, float v) override { values.push_back (v); }
        std::vector<float> values;
    } heard;

    qel::TextBoxSliderWithButtons composite;
    TextBoxSliderWithButtonsTestAccess buttons{ composite };
    composite.setSize (200, 30);
    const juce::AudioProcessorValueTreeState::SliderAttachment attachment (p.apvts, "LATENCY",
                                                                           composite.slider);
    p.apvts.getParameter ("LATENCY")->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
    ASSERT_EQ (composite.slider.getValue(), 0.0);

    // Added after the NaN was sent, so the list holds only what the click causes.
    p.apvts.addParameterListener ("LATENCY", &heard);
    click (buttons.plusButton());
    // Gives queued messages time to arrive, so that a late second value would be caught too.
    pumpMessages (50);
    // The listener is destroyed before the processor, so it must be removed while it still exists.
    p.apvts.removeParameterListener ("LATENCY", &heard);

    EXPECT_EQ (heard.values, std::vector<float> ({ 1.0f })) << "one finite value reached the parameter";
    EXPECT_EQ (p.value ("LATENCY"), 1.0f);
}

} // namespace
