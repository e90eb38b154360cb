/*
 * Tests the editor window against a live processor: where each mode puts the controls, how control
 * and host changes reach each other, and how the frequency rule, group message, bypass, overlay
 * and look-and-feel behave. Apart from the plain table for frequencyLimit, each test builds its
 * own WindowUnderTest, opens the window and reaches its inner components through partsOf.
 * Parameter changes made on the test's own thread show at once, while those from another thread
 * and the results of the analysis thread show only after pumpMessages. Ticks of the group message
 * and the overlay are made by calling timerCallback directly.
 */
#include "WindowFixture.h"
#include "editor/FrequencyLimits.h"
#include "support/EditorTestAccess.h"

#include "support/ImageSampler.h"
#include "support/MouseDriver.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>
#include <utility>

namespace
{
using Rect = juce::Rectangle<int>;
// Stands for a control that a mode leaves out: the layout gives it empty bounds, and the tests
// compare those rather than its visibility.
const Rect none;

// One combination of plug-in format and modes, with the bounds of the five controls that depend on
// the modes. Bounds that are the same in every case are written out in the test itself.
struct LayoutCase
{
    const char* name;
    juce::AudioProcessor::WrapperType wrapper;
    bool autoOn, setGen, showPhase;
    Rect setGenButton, genOutSlider, showPhaseButton, latencyControl, fftOrderSlider;
};

// Lets GoogleTest print a failing case by its name instead of dumping its bytes.
std::ostream& operator<< (std::ostream& os, const LayoutCase& c)
{
    return os << c.name;
}

const auto vst3 = juce::AudioProcessor::wrapperType_VST3;
const auto aax = juce::AudioProcessor::wrapperType_AAX;

// Expected bounds at 807 x 403: top bar 30, graph 348 high, bottom bar 25.
const LayoutCase layoutCases[] = {
    { "VST3 AUTO off, display, phase on",
      vst3,
      false,
      false,
      true,
      { 229, 5, 79, 20 },
      { 406, 5, 55, 20 },
      { 467, 5, 84, 20 },
      { 609, 5, 97, 20 },
      { 777, 5, 25, 20 } },
    { "VST3 AUTO off, display, phase off",
      vst3,
      false,
      false,
      false,
      { 229, 5, 79, 20 },
      { 406, 5, 55, 20 },
      { 467, 5, 84, 20 },
      none,
      { 777, 5, 25, 20 } },
    { "VST3 AUTO on, display, phase on",
      vst3,
      true,
      false,
      true,
      none,
      { 321, 5, 55, 20 },
      { 382, 5, 84, 20 },
      { 524, 5, 97, 20 },
      { 777, 5, 25, 20 } },
    { "VST3 AUTO on, display, phase off",
      vst3,
      true,
      false,
      false,
      none,
      { 321, 5, 55, 20 },
      { 382, 5, 84, 20 },
      none,
      { 777, 5, 25, 20 } },
    { "VST3 AUTO off, generator",
      vst3,
      false,
      true,
      true,
      { 229, 5, 79, 20 },
      { 406, 5, 55, 20 },
      none,
      none,
      none },
    { "AAX AUTO off, display, phase on",
      aax,
      false,
      false,
      true,
      { 229, 5, 79, 20 },
      { 406, 5, 55, 20 },
      { 467, 5, 84, 20 },
      { 609, 5, 97, 20 },
      { 777, 5, 25, 20 } },
    { "AAX AUTO on, generator", aax, true, true, false, none, { 321, 5, 55, 20 }, none, none, none },
};

// Holds no state: each case builds its own processor and window from the wrapper type in its
// parameter.
class WindowLayout : public ::testing::TestWithParam<LayoutCase>
{
};

// The level slider's "+" and "-" buttons, which it builds anew on a look change.
std::pair<juce::Button*, juce::Button*> plusAndMinusOf (juce::Slider& slider)
{
    juce::Button* plus = nullptr;
    juce::Button* minus = nullptr;

    // A button with any text other than "+" is taken for the minus button. A button that is not
    // found stays null, so callers assert on both before using them. The pointers are good only
    // until the slider next rebuilds its buttons.
    for (auto* child : slider.getChildren())
        if (auto* b = dynamic_cast<juce::Button*> (child))
            (b->getButtonText() == "+" ? plus : minus) = b;

    return { plus, minus };
}
} // namespace

TEST_P (WindowLayout, BoundsAt807x403FollowModesSetByTheHost)
{
    const auto& c = GetParam();
    WindowUnderTest w (c.wrapper);
    auto& window = w.openWindow();
    // Gives access to the live components, not a snapshot, so the checks below see the layout as
    // it is after the mode changes.
    const auto parts = partsOf (window);

    // Modes arrive as parameter changes, the way a host or the processor's timer makes them.
    w.set (ParamIds::autoOrder, c.autoOn ? 1.0f : 0.0f);
    w.set (ParamIds::showPhase, c.showPhase ? 1.0f : 0.0f);
    w.set (ParamIds::setGen, c.setGen ? 1.0f : 0.0f);

    // No pump is needed first, as changes made on the message thread are laid out before set
    // returns. The size is asserted because every rectangle below holds for 807 x 403 only.
    ASSERT_EQ (window.getWidth(), 807);
    ASSERT_EQ (window.getHeight(), 403);

    EXPECT_EQ (parts.groupSlider.getBounds(), Rect (50, 5, 25, 20));
    EXPECT_EQ (parts.underlaySlider.getBounds(), Rect (153, 5, 25, 20));
    EXPECT_EQ (parts.autoButton.getBounds(), Rect (184, 5, 39, 20));
    // With AUTO on this button goes, and what follows moves left by its width of 79 and a gap of
    // 6: the level slider from 406 to 321, SHOW PHASE from 467 to 382. The FFT order slider is
    // tied to the right edge instead, ending 5 pixels before it at 802, and stays put.
    EXPECT_EQ (parts.setGenButton.getBounds(), c.setGenButton);
    EXPECT_EQ (parts.genOutSlider.getBounds(), c.genOutSlider);
    EXPECT_EQ (parts.showPhaseButton.getBounds(), c.showPhaseButton);
    EXPECT_EQ (parts.latencyControl.getBounds(), c.latencyControl);
    EXPECT_EQ (parts.fftOrderSlider.getBounds(), c.fftOrderSlider);
    EXPECT_EQ (parts.latencyLabel.getWidth() > 0, !c.latencyControl.isEmpty()) << "label follows its control";

    // Two pixels taller than the graph at each end: 28 to 380 around 30 to 378.
    EXPECT_EQ (parts.maxDbSlider.getBounds(), Rect (0, 28, 25, 352));
    // What the bars leave over: 807 - 25 = 782 wide and 403 - 30 - 25 = 348 high. Curves, read-out
    // and grid need identical bounds, or a pixel would mean a different frequency in each of them.
    EXPECT_EQ (parts.scope.getBounds(), Rect (25, 30, 782, 348));
    EXPECT_EQ (parts.toolTip.getBounds(), Rect (25, 30, 782, 348));
    EXPECT_EQ (parts.grid.getBounds(), Rect (25, 30, 782, 348));
    EXPECT_EQ (parts.minFreqSlider.getBounds(), Rect (25, 363, 60, 15));
    EXPECT_EQ (parts.logFreqButton.getBounds(), Rect (85, 362, 28, 17));
    EXPECT_EQ (parts.maxFreqSlider.getBounds(), Rect (747, 363, 60, 15));

    // The messages cover the graph and the bottom bar and reach one pixel past the window at the
    // left, right and bottom: -1 + 809 = 808 and 29 + 375 = 404.
    for (const auto* message : { &parts.generatorMessage, &parts.groupErrorMessage, &parts.bypassedMessage })
        EXPECT_EQ (message->getBounds(), Rect (-1, 29, 809, 375));
    EXPECT_EQ (parts.bypassOverlay.getBounds(), Rect (-1, 29, 809, 375));

    // In these cases only the AAX window has its own resize corner. It takes 15 pixels at the
    // right of the bottom bar, so the power button moves from 782 to 767 and the branding's margin
    // grows from 25 to 40.
    const bool corner = c.wrapper == aax;
    EXPECT_EQ (window.resizableCorner != nullptr, corner);
    EXPECT_EQ (parts.branding.getBounds(), Rect (0, 378, 807, 25));
    EXPECT_EQ (parts.branding.rightMargin, corner ? 40 : 25);
    EXPECT_EQ (parts.bypassButton.getBounds(), corner ? Rect (767, 378, 25, 25) : Rect (782, 378, 25, 25));

    // A generator shows its message instead of a measurement, so the underlay controls are
    // disabled, the scope's timer stops and the analyzer is told that nothing is displayed.
    EXPECT_EQ (parts.generatorMessage.isVisible(), c.setGen);
    EXPECT_EQ (parts.underlaySlider.isEnabled(), !c.setGen);
    EXPECT_EQ (parts.underlayLabel.isEnabled(), !c.setGen);
    EXPECT_EQ (AnalyzerScopeComponentTestAccess::isTimerRunning (parts.scope), !c.setGen);
    EXPECT_EQ (w.processor->analyzer.displayActive.load(), !c.setGen);
    // The phase curve is compared with the parameter only while the window displays a measurement.
    if (!c.setGen)
    {
        EXPECT_EQ (parts.scope.phase[0].isVisible(), c.showPhase);
    }
}

INSTANTIATE_TEST_SUITE_P (Modes, WindowLayout, ::testing::ValuesIn (layoutCases));

TEST (Window, ResizeLimitsAndHostResizing)
{
    for (const auto wrapper : { vst3, aax })
    {
        WindowUnderTest w (wrapper);
        auto& window = w.openWindow();
        const auto parts = partsOf (window);
        auto* constrainer = window.getConstrainer();
        ASSERT_NE (constrainer, nullptr);
        EXPECT_EQ (constrainer->getMinimumWidth(), 807);
        EXPECT_EQ (constrainer->getMinimumHeight(), 403);
        EXPECT_EQ (constrainer->getMaximumWidth(), 3840);
        EXPECT_EQ (constrainer->getMaximumHeight(), 2160);
        EXPECT_TRUE (window.isResizable()) << "differing limits let the host resize in every format";

        // The last two flags say that the bottom and right edges are being dragged. The
        // constrainer, not the caller, brings 100 x 100 up to the minimum and, below, 5000 x 3000
        // down to the maximum.
        constrainer->setBoundsForComponent (&window, { 0, 0, 100, 100 }, false, false, true, true);
        EXPECT_EQ (window.getBounds().getWidth(), 807);
        EXPECT_EQ (window.getBounds().getHeight(), 403);
        constrainer->setBoundsForComponent (&window, { 0, 0, 5000, 3000 }, false, false, true, true);
        EXPECT_EQ (window.getWidth(), 3840);
        EXPECT_EQ (window.getHeight(), 2160);
        EXPECT_EQ (parts.fftOrderSlider.getRight(), 3840 - 5) << "layout follows the size";
    }
}

TEST (Window, ControlsAreBoundToTheirParameters)
{
    WindowUnderTest w;
    auto& window = w.openWindow();
    const auto parts = partsOf (window);

    const std::pair<juce::Component*, const char*> bound[] = {
        { &parts.groupSlider, ParamIds::group },     { &parts.autoButton, ParamIds::autoOrder },
        { &parts.setGenButton, ParamIds::setGen },   { &parts.latencyControl.slider, ParamIds::latency },
        { &parts.genOutSlider, ParamIds::genOut },   { &parts.fftOrderSlider, ParamIds::fftOrder },
        { &parts.maxDbSlider, ParamIds::maxDb },     { &parts.minFreqSlider, ParamIds::minFreq },
        { &parts.maxFreqSlider, ParamIds::maxFreq }, { &parts.showPhaseButton, ParamIds::showPhase },
        { &parts.logFreqButton, ParamIds::logFreq }, { &parts.underlaySlider, ParamIds::underlay },
        { &parts.bypassButton, ParamIds::bypass },
    };

    // Checks two separate links: the component ID that names the parameter, and the index the
    // editor returns when a host asks which parameter belongs to a control.
    for (const auto& [control, id] : bound)
    {
        auto* parameter = w.processor->apvts.getParameter (id);
        EXPECT_EQ (control->getComponentID(), juce::String (id));
        EXPECT_EQ (window.getControlParameterIndex (*control), parameter->getParameterIndex()) << id;
    }

    // -1 is the answer for a component without a parameter, so the graph must not be reported as
    // one.
    EXPECT_EQ (window.getControlParameterIndex (parts.scope), -1);
    EXPECT_EQ (parts.autoButton.getButtonText(), juce::String ("AUTO"));
    EXPECT_EQ (parts.setGenButton.getButtonText(), juce::String ("SET AS GEN."));
    EXPECT_EQ (parts.showPhaseButton.getButtonText(), juce::String ("SHOW PHASE"));
    EXPECT_EQ (parts.logFreqButton.getButtonText(), juce::String ("LOG"));
    EXPECT_EQ (parts.underlayLabel.getText(), juce::String ("< Underlay"));
    EXPECT_EQ (parts.groupErrorMessage.getText(),
               juce::String ("There cannot be more than 2 instances per group!"));
    EXPECT_EQ (parts.generatorMessage.getText(),
               juce::String ("This instance is set as a signal generator."));
    EXPECT_FALSE (window.isAccessible());

    // A host change reaches the control, and a control change reaches the parameter.
    w.set (ParamIds::group, 7.0f);
    EXPECT_EQ (parts.groupSlider.getValue(), 7.0);
    // Sent synchronously, so the parameter can be read on the next line without pumping messages.
    parts.genOutSlider.setValue (-30.0, juce::sendNotificationSync);
    EXPECT_EQ (w.value (ParamIds::genOut), -30.0f);
}

TEST (Window, MaxDbPlusButtonLowersAndMinusButtonRaisesTheRange)
{
    WindowUnderTest w;
    auto& window = w.openWindow();
    const auto parts = partsOf (window);

    // The buttons are the slider's own children, found by their text. Here "+" zooms in, that is,
    // it makes the range smaller, while the interval itself has to stay positive.
    auto [plus, minus] = plusAndMinusOf (parts.maxDbSlider);
    ASSERT_NE (plus, nullptr);
    ASSERT_NE (minus, nullptr);
    EXPECT_LT (plus->getY(), minus->getY()) << "+ is the upper button";
    EXPECT_EQ (&plus->getLookAndFeel(), &parts.incDecLookAndFeel);
    EXPECT_EQ (parts.maxDbSlider.getInterval(), 6.0) << "a positive interval, as JUCE's ranges need";

    ASSERT_EQ (w.value (ParamIds::maxDb), 12.0f);
    // Starting from 12, "+" goes to 6 and the second press stays there, since 6 is the lowest
    // value. "-" then climbs in steps of 6 through 12 and 18 to 24.
    const std::pair<juce::Button*, float> steps[] = {
        { plus, 6.0f }, { plus, 6.0f }, { minus, 12.0f }, { minus, 18.0f }, { minus, 24.0f }
    };
    for (const auto& [button, expected] : steps)
    {
        // Runs the button's handler directly, without a mouse event or a repeat timer.
        button->onClick();
        EXPECT_EQ (w.value (ParamIds::maxDb), expected) << (button == plus ? "+" : "-");
    }

    w.set (ParamIds::maxDb, 60.0f);
    minus->onClick();
    EXPECT_EQ (w.value (ParamIds::maxDb), 60.0f) << "no higher than 60";

    EXPECT_EQ (linesOf (parts.grid).levelLines.front().label, juce::String ("60 dB")) << "grid follows MAXDB";
    EXPECT_EQ (fieldsOf (parts.toolTip).maxDb, 60.0f);
    EXPECT_EQ (fieldsOf (parts.toolTip).minDb, -60.0f);

    // A colour change (the host's control highlight) makes the slider build its buttons anew.
    parts.maxDbSlider.setColour (qel::MyColourIds::hostHighlightColourId, juce::Colours::red);
    // The old pointers refer to buttons that no longer exist, so both are fetched again. The order
    // and the reversed direction must be set up anew as well: from 60, "+" has to give 54.
    std::tie (plus, minus) = plusAndMinusOf (parts.maxDbSlider);
    ASSERT_NE (plus, nullptr);
    ASSERT_NE (minus, nullptr);
    EXPECT_LT (plus->getY(), minus->getY()) << "+ is still the upper button";
    plus->onClick();
    EXPECT_EQ (w.value (ParamIds::maxDb), 54.0f) << "and still lowers MAXDB";

    juce::MouseWheelDetails wheel{};
    wheel.deltaY = 0.5f;
    parts.maxDbSlider.mouseWheelMove (makeMouseEvent (parts.maxDbSlider, { 10, 100 }), wheel);
    EXPECT_EQ (w.value (ParamIds::maxDb), 54.0f) << "the wheel leaves MAXDB alone";
}

TEST (Window, HostFrequencyChangesReachTheGridAndTheReadOut)
{
    WindowUnderTest w;
    auto& window = w.openWindow();
    const auto parts = partsOf (window);
    // The lines are 20 to 90 (8), 100 to 900 (9), 1 kHz to 9 kHz (9), then 10 and 20 kHz: 28 in
    // all. Raising MINFREQ to 100 drops the first 8.
    EXPECT_EQ (linesOf (parts.grid).freqLines.size(), 28u) << "log 20 Hz..20 kHz";

    w.set (ParamIds::minFreq, 100.0f);
    EXPECT_EQ (linesOf (parts.grid).freqLines.size(), 20u) << "log 100 Hz..20 kHz";
    EXPECT_EQ (fieldsOf (parts.toolTip).minFreq, 100.0f);
    // 20000 / 100 = 200. One pixel multiplies the frequency by the 781st root of that, because 782
    // columns have 781 steps between the first and the last.
    EXPECT_FLOAT_EQ (fieldsOf (parts.toolTip).freqRatio, 200.0f);
    EXPECT_FLOAT_EQ (fieldsOf (parts.toolTip).perPixelRatio, std::pow (200.0f, 1.0f / 781.0f));

    w.set (ParamIds::logFreq, 0.0f);
    // The flag is checked by itself because the number of grid lines cannot show the switch: both
    // axes have 20 lines in this range.
    EXPECT_FALSE (fieldsOf (parts.toolTip).logFreq);
    EXPECT_EQ (linesOf (parts.grid).freqLines.size(), 20u) << "linear 100 Hz..20 kHz: 1 kHz..20 kHz";
}

TEST (Window, FrequencyLimitFollowsTheSampleRate)
{
    // The limit is half the sample rate, kept within 22050 and 96000. A rate of 22050 would give
    // 11025 and is raised to 22050; 384000 would give 192000 and is cut to 96000.
    const std::pair<double, double> cases[] = { { 0.0, 22050.0 },     { 22050.0, 22050.0 },
                                                { 44100.0, 22050.0 }, { 48000.0, 24000.0 },
                                                { 96000.0, 48000.0 }, { 192000.0, 96000.0 },
                                                { 384000.0, 96000.0 } };
    for (const auto& [rate, limit] : cases)
        EXPECT_EQ (frequencyLimit (rate), limit) << "sample rate " << rate;
    // NaN compares false with every number, so the result depends on how the bounds are tested; it
    // has to end at the lower one, as an unknown rate of 0 does.
    EXPECT_EQ (frequencyLimit (std::nan ("")), 22050.0);
}

TEST (Window, FrequencyLimitRuleSettlesOnceWithoutLooping)
{
    // Start values, one slider movement and the pair that must result. moveMax picks the slider
    // that is moved to movedTo.
    struct Case
    {
        const char* name;
        double sampleRate;
        float minBefore, maxBefore;
        bool moveMax;
        double movedTo;
        float minAfter, maxAfter;
    };
    // The rule keeps MAXFREQ at or below the limit and MINFREQ at least 1 Hz under MAXFREQ. In the
    // last row MAXFREQ goes to 25000 and is cut to 22050; MINFREQ, still at 30000, then has to
    // come down to 22049. The two corrections must not keep setting each other off.
    const Case cases[] = {
        { "44.1 kHz: MAXFREQ 30000 pulled back to 22050", 44100, 20, 20000, true, 30000, 20, 22050 },
        { "48 kHz: MAXFREQ 30000 pulled back to 24000", 48000, 20, 20000, true, 30000, 20, 24000 },
        { "no sample rate yet: limit 22050", 0, 20, 20000, true, 30000, 20, 22050 },
        { "MINFREQ to or above MAXFREQ 1000 ends at 999", 44100, 20, 1000, false, 1500, 999, 1000 },
        { "MAXFREQ to or below MINFREQ 500 ends at 501", 44100, 500, 20000, true, 400, 500, 501 },
        { "MINFREQ above the limit with MAXFREQ at the limit ends at limit - 1", 44100, 20, 22050, false,
          30000, 22049, 22050 },
        { "livelock case: MINFREQ 30000 above the limit, MAXFREQ moved", 44100, 30000, 40000, true, 25000,
          22049, 22050 },
    };

    for (const auto& c : cases)
    {
        WindowUnderTest w;
        // Set before the window opens, since the limit depends on the sample rate.
        w.processor->setRateAndBufferSizeDetails (c.sampleRate, 512);
        // Values already held when the window opens stay until a slider moves.
        w.set (ParamIds::minFreq, c.minBefore);
        w.set (ParamIds::maxFreq, c.maxBefore);
        auto& window = w.openWindow();
        const auto parts = partsOf (window);
        EXPECT_EQ (parts.minFreqSlider.getValue(), c.minBefore) << c.name;

        auto& moved = c.moveMax ? parts.maxFreqSlider : parts.minFreqSlider;
        // Stands for the user's movement. The corrections may arrive as messages, hence the pump
        // before the values are read.
        moved.setValue (c.movedTo, juce::sendNotificationSync);
        pumpMessages();

        EXPECT_EQ (w.value (ParamIds::minFreq), c.minAfter) << c.name;
        EXPECT_EQ (w.value (ParamIds::maxFreq), c.maxAfter) << c.name;

        // Settled: no further corrections are queued.
        struct Counter : juce::Slider::Listener
        {
            int changes = 0;
            void sliderValueChanged (juce::Slider*) override { ++changes; }
        } counter;
        // Added only after the first pump, so the corrections that are expected are not counted;
        // one more change in the second pump would mean that the rule has not come to rest.
        parts.minFreqSlider.addListener (&counter);
        parts.maxFreqSlider.addListener (&counter);
        pumpMessages();
        EXPECT_EQ (counter.changes, 0) << c.name;
        // The sliders live until w is destroyed, after the counter, so they must not keep a
        // pointer to it.
        parts.minFreqSlider.removeListener (&counter);
        parts.maxFreqSlider.removeListener (&counter);

        EXPECT_TRUE (linesOf (parts.grid).hasValidFrequencyRange()) << c.name;
        EXPECT_TRUE (AnalyzerScopeComponentTestAccess::isFrequencyRangeValid (parts.scope)) << c.name;
    }
}

TEST (Window, ReversedRangeFromAClosedWindowDrawsNoGridCurvesOrReadOut)
{
    WindowUnderTest w;
    // Both values are set before there is a window, so no slider has moved and nothing has
    // corrected the pair.
    w.set (ParamIds::minFreq, 5000.0f);
    w.set (ParamIds::maxFreq, 1000.0f);
    auto& window = w.openWindow();
    const auto parts = partsOf (window);

    EXPECT_FALSE (linesOf (parts.grid).hasValidFrequencyRange());
    EXPECT_TRUE (linesOf (parts.grid).freqLines.empty());
    EXPECT_FALSE (AnalyzerScopeComponentTestAccess::isFrequencyRangeValid (parts.scope));
    EXPECT_FALSE (parts.toolTip.hasValidFrequencyRange());
    // Even for a range that is not drawn the ratios must not become infinite or NaN.
    for (const auto v : { fieldsOf (parts.toolTip).freqRatio, fieldsOf (parts.toolTip).perPixelRatio })
        EXPECT_TRUE (std::isfinite (v));

    // Touching either slider restores an ordered pair, and with it the drawing.
    parts.maxFreqSlider.setValue (8000.0, juce::sendNotificationSync);
    pumpMessages();
    EXPECT_TRUE (linesOf (parts.grid).hasValidFrequencyRange());
    EXPECT_TRUE (AnalyzerScopeComponentTestAccess::isFrequencyRangeValid (parts.scope));
    EXPECT_TRUE (parts.toolTip.hasValidFrequencyRange());
}

TEST (Window, GroupMessageFollowsTheMemberCountOnEachTick)
{
    WindowUnderTest first, second, third;
    // The group is read from the processor rather than assumed. Two instances fill it, which is
    // why the third is placed elsewhere.
    const auto group = first.processor->currentGroup.load();
    ASSERT_EQ (second.processor->currentGroup.load(), group);
    ASSERT_NE (third.processor->currentGroup.load(), group) << "the third instance went to a group with room";

    auto& window = first.openWindow();
    const auto parts = partsOf (window);
    EXPECT_EQ (parts.getTimerInterval(), 50);
    EXPECT_FALSE (parts.groupErrorMessage.isVisible());

    // Makes a third member of the full group. The window of the first instance is not told and
    // finds out by counting on its tick.
    third.set (ParamIds::group, (float) group);
    parts.timerCallback();
    EXPECT_TRUE (parts.groupErrorMessage.isVisible()) << "shown at the next 50 ms tick";

    third.set (ParamIds::group, (float) group + 1.0f);
    parts.timerCallback();
    EXPECT_FALSE (parts.groupErrorMessage.isVisible()) << "hidden at the next tick after one left";
}

TEST (Window, BypassShowsTheMessageUnderThePowerButton)
{
    WindowUnderTest w;
    auto& window = w.openWindow();
    const auto parts = partsOf (window);
    w.set (ParamIds::bypass, 1.0f);
    EXPECT_TRUE (parts.bypassedMessage.isVisible());
    EXPECT_TRUE (parts.bypassButton.getToggleState());
    // The button must be the topmost child, or the second from the top where there is a resize
    // corner. Otherwise the bypass message, which also covers the bottom bar, would take its
    // clicks.
    EXPECT_EQ (window.getIndexOfChildComponent (&parts.bypassButton),
               window.getNumChildComponents() - 1 - (window.resizableCorner != nullptr ? 1 : 0));
    // getComponentAt finds nothing in a component that is not visible. The point (790, 390) lies
    // both in the message and in the button's area of 782 to 807 by 378 to 403.
    window.setVisible (true);
    EXPECT_EQ (window.getComponentAt (790, 390), &parts.bypassButton) << "the power button stays clickable";

    parts.bypassButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (parts.bypassedMessage.isVisible());
    EXPECT_EQ (w.value (ParamIds::bypass), 0.0f);
}

TEST (Window, OverlayFollowsTheWatchdogFlag)
{
    WindowUnderTest w;
    // Set before opening, so the overlay has to read the flag when it is built and not only on its
    // first tick.
    w.processor->processCallManager.notProcessing = true;
    auto& window = w.openWindow();
    const auto parts = partsOf (window);
    EXPECT_TRUE (parts.bypassOverlay.isVisible()) << "flag set when the window opens";

    w.processor->processCallManager.notProcessing = false;
    parts.bypassOverlay.timerCallback();
    EXPECT_FALSE (parts.bypassOverlay.isVisible());
}

TEST (Window, SecondWindowClosedFirstLeavesTheOtherInTheKitLook)
{
    WindowUnderTest a, b;
    auto& first = a.openWindow();
    const auto parts = partsOf (first);
    // Kept to compare every pixel later, which also catches changes in look that the separate
    // checks miss.
    const auto before = first.createComponentSnapshot (first.getLocalBounds());

    // Both windows share JUCE's default look-and-feel, which is global to the process. If closing
    // the second left it pointing at the second's destroyed object, the first would go on drawing
    // with that.
    b.openWindow();
    b.closeWindow();

    EXPECT_EQ (&first.getLookAndFeel(), &parts.lookAndFeel);
    EXPECT_EQ (&parts.groupSlider.getLookAndFeel(), &parts.lookAndFeel);
    EXPECT_NE (dynamic_cast<qel::MyLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr)
        << "the default went back to a live kit look-and-feel";
    // JUCE's findColour returns black for an ID that nothing defines, so any other colour shows
    // that the kit's colours are still registered.
    EXPECT_NE (parts.autoButton.findColour (qel::MyColourIds::Button::outlineColourId), juce::Colours::black)
        << "kit colour IDs still resolve";

    const auto after = first.createComponentSnapshot (first.getLocalBounds());
    int differing = 0;
    for (int y = 0; y < before.getHeight(); ++y)
        for (int x = 0; x < before.getWidth(); ++x)
            differing += before.getPixelAt (x, y) != after.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0) << "the window looks exactly as before the other one opened and closed";
}

TEST (Window, AutomationFromAnotherThreadReachesTheModesThroughTheMessageQueue)
{
    WindowUnderTest w;
    auto& window = w.openWindow();
    const auto parts = partsOf (window);
    w.set (ParamIds::autoOrder, 0.0f); // without AUTO the role follows SETGEN, and the processor keeps it
    ASSERT_FALSE (parts.generatorMessage.isVisible());

    // Joined at once, so the parameter has surely changed when the message is checked; only the
    // window's update is still waiting in the queue.
    std::thread host ([&] { w.set (ParamIds::setGen, 1.0f); });
    host.join();
    EXPECT_FALSE (parts.generatorMessage.isVisible()) << "not before the message thread hears of it";

    pumpMessages();
    EXPECT_TRUE (parts.generatorMessage.isVisible());
    EXPECT_FALSE (AnalyzerScopeComponentTestAccess::isTimerRunning (parts.scope));
    EXPECT_FALSE (w.processor->analyzer.displayActive.load());
    EXPECT_TRUE (parts.fftOrderSlider.getBounds().isEmpty());

    // The way back must restart what the change to generator stopped, the timer and the analyzer's
    // display flag.
    std::thread back ([&] { w.set (ParamIds::setGen, 0.0f); });
    back.join();
    pumpMessages();
    EXPECT_FALSE (parts.generatorMessage.isVisible());
    EXPECT_TRUE (AnalyzerScopeComponentTestAccess::isTimerRunning (parts.scope));
    EXPECT_TRUE (w.processor->analyzer.displayActive.load());
}

TEST (Window, CurvesFollowAnAxisChangeWhileTheHostIsStopped)
{
    WindowUnderTest w;
    w.set (ParamIds::autoOrder, 0.0f); // a lone instance without AUTO measures its input
    w.set (ParamIds::setGen, 0.0f);
    // Order 10 means 2 to the power of 10 = 1024 samples, so one block of the size prepared below
    // is one whole period.
    w.set (ParamIds::fftOrder, 10.0f);
    w.processor->setRateAndBufferSizeDetails (48000.0, 1024);
    w.processor->prepareToPlay (48000.0, 1024); // starts the analysis thread
    auto& window = w.openWindow();
    const auto parts = partsOf (window);

    // One period with an impulse of 1.0: +12 dB over the -12 dB generator level, the top edge. The
    // ring's wrap before each block takes the period before it, once the analysis took the last.
    auto& capture = w.processor->analyzer.captures[0];
    // The first block carries the impulse; the silent second one only causes the wrap that hands
    // it over. Before each block the loop waits up to 100 * 5 ms for the analysis thread to take
    // an earlier period.
    for (const float level : { 1.0f, 0.0f })
    {
        for (int i = 0; i < 100 && capture.ready.load(); ++i)
            juce::Thread::sleep (5);

        juce::AudioBuffer<float> block (2, 1024);
        block.clear();
        block.setSample (0, 0, level);
        block.setSample (1, 0, level);
        juce::MidiBuffer midi;
        w.processor->processBlock (block, midi);
    }

    // The host stops here: no more blocks.
    const auto curveTop = [&parts] { return parts.scope.magnitude[0].path.getBounds().getY(); };
    // Pumps messages until the curve's top is within half a pixel of y, for at most 40 * 50 ms,
    // and reports whether it got there. Polling is needed because the analysis runs on its own
    // thread and the scope redraws on a timer.
    const auto drawnAt = [&] (float y)
    {
        // An empty path has bounds that start at 0, which would pass for a curve at the top edge,
        // so it is ruled out first.
        const auto there = [&]
        { return !parts.scope.magnitude[0].path.isEmpty() && std::abs (curveTop() - y) < 0.5f; };
        for (int i = 0; i < 40 && !there(); ++i)
            pumpMessages (50);
        return there();
    };
    ASSERT_TRUE (drawnAt (0.0f)) << "+12 dB at MAXDB 12, the top edge; drawn at " << curveTop();

    // No block follows this change, so the scope must rebuild the path from the period it already
    // holds: (24 - 12) / 48 * 348 = 87.
    w.set (ParamIds::maxDb, 24.0f); // +12 dB now lies a quarter down: 87 of 348 pixels
    EXPECT_TRUE (drawnAt (87.0f)) << "redrawn for MAXDB 24 with no new period; drawn at " << curveTop();
}
