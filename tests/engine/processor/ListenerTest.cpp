/*
 * Checks how a parameter change travels from one instance through the settings of its group into
 * the other members, and what a change of group moves or clears. A call to set goes through the
 * parameter, while notify calls the listener alone and can deliver values no parameter would hold.
 * The way back, from group to parameter, runs in the timer, so tests call tick before they expect
 * a mirrored value. One test runs the two directions on separate threads to look for settings that
 * land in the wrong group.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>

using namespace processortest;

namespace
{
/** Counts the parameter-state notifications of one processor. */
struct ChangeCounter : juce::AudioProcessorValueTreeState::Listener
{
    // Subscribes to each parameter by its ID. The list holds base-class pointers, so the cast
    // picks out the parameters that carry one.
    ChangeCounter (KolvAudioProcessor& p)
        : processor (p)
    {
        for (auto* param : p.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param))
                p.apvts.addParameterListener (ranged->paramID, this);
    }

    // Takes back each registration made in the constructor; otherwise the parameter state would
    // keep a pointer to a destroyed listener.
    ~ChangeCounter() override
    {
        for (auto* param : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param))
                processor.apvts.removeParameterListener (ranged->paramID, this);
    }

    void parameterChanged (const juce::String&, float) override { ++count; }

    // Held by reference, so the counter must be declared after its processor and thus be destroyed
    // before it.
    KolvAudioProcessor& processor;
    int count = 0;
};
} // namespace

struct MirrorCase
{
    const char* id;
    float value;
};

void PrintTo (const MirrorCase& c, std::ostream* os)
{
    *os << c.id << " " << c.value;
}

class SettingsMirror : public ::testing::TestWithParam<MirrorCase>
{
};

TEST_P (SettingsMirror, OtherInstanceShowsTheGroupSettingWithinTwoTimerPeriods)
{
    const auto& c = GetParam();
    auto a = makeInstance();
    auto b = makeInstance();
    // Lets both instances settle on the group's values first, so that what follows comes from the
    // one change below.
    tick (*a);
    tick (*b);

    set (*a, c.id, c.value);
    // Shows that B does not have the value yet, so the later equality is the work of its ticks.
    EXPECT_NE (value (*b, c.id), c.value);

    // Two ticks are the upper limit being tested; whether the first one already does the job is
    // left open.
    tick (*b);
    tick (*b);
    EXPECT_EQ (value (*b, c.id), c.value) << c.id << " mirrored into the other instance";

    // Had B pushed its old value into the group while catching up, this tick would carry it into
    // A.
    tick (*a);
    EXPECT_EQ (value (*a, c.id), c.value) << "the writer keeps its own value";
}

// Each value differs from its default (-12, 13 and 1), without which the check that B still
// differs would fail at once.
INSTANTIATE_TEST_SUITE_P (Processor, SettingsMirror,
                          ::testing::Values (MirrorCase{ ParamIds::genOut, -30.0f },
                                             MirrorCase{ ParamIds::fftOrder, 11.0f },
                                             MirrorCase{ ParamIds::autoOrder, 0.0f }),
                          [] (const auto& info) { return juce::String (info.param.id).toStdString(); });

TEST (ProcessorListener, LatencyStaysWithTheInstance)
{
    auto a = makeInstance();
    auto b = makeInstance();
    // LATENCY is not a group setting: A's 100 reaches both of A's captures, while B stays at 0
    // even after two ticks.
    set (*a, ParamIds::latency, 100.0f);
    tick (*a);
    tick (*b);
    tick (*b);

    EXPECT_EQ (value (*b, ParamIds::latency), 0.0f);
    EXPECT_EQ (b->analyzer.captures[0].latencyOffset.load(), 0);
    EXPECT_EQ (a->analyzer.captures[0].latencyOffset.load(), 100);
    EXPECT_EQ (a->analyzer.captures[1].latencyOffset.load(), 100);
}

TEST (ProcessorListener, TimerTickWithNothingToChangeNotifiesNobody)
{
    auto a = makeInstance();
    auto b = makeInstance();
    tick (*a);
    tick (*b);

    // Attached only after both instances have settled, so notifications from the first ticks are
    // not counted.
    ChangeCounter counter (*a);
    tick (*a);
    tick (*a);
    EXPECT_EQ (counter.count, 0);
}

TEST (ProcessorListener, MovingTheGeneratorLeavesTheOldGroupWithoutOrderResultsOrGenerator)
{
    auto a = makeInstance();
    auto b = makeInstance();
    auto& state = *a->sharedState;
    ASSERT_EQ (state.getGeneratorId (1), a->instanceId);

    const float values[] = { 1.0f, 2.0f };
    state.publishResults (1, 0, values, values, 2);
    state.publishResults (1, 1, values, values, 2);

    {
        const juce::ScopedWriteLock lock (state.memberLocks[5]);
        state.processOrder[1].push_back (b->instanceId);
        state.processOrder[5].push_back (99);
    }

    set (*a, ParamIds::group, 5.0f);

    EXPECT_EQ (a->currentGroup.load(), 5);
    EXPECT_EQ (members (*a, 5), std::vector<int>{ a->instanceId });
    EXPECT_EQ (members (*a, 1), std::vector<int>{ b->instanceId });
    // B remains in group 1, yet the id drops to 0 and does not pass to B.
    EXPECT_EQ (state.getGeneratorId (1), 0);
    EXPECT_TRUE (processOrder (*a, 1).empty());
    EXPECT_TRUE (processOrder (*a, 5).empty());
    EXPECT_EQ (publishedCount (*a, 1, 0), 0u);
    EXPECT_EQ (publishedCount (*a, 1, 1), 0u);
}

TEST (ProcessorListener, GroupSetToTheCurrentGroupChangesNothing)
{
    auto a = makeInstance();
    auto& state = *a->sharedState;
    const float values[] = { 1.0f };
    state.publishResults (1, 0, values, values, 1);

    {
        const juce::ScopedWriteLock lock (state.memberLocks[1]);
        state.processOrder[1].push_back (a->instanceId);
    }

    // Calls the listener directly with the group the instance is already in. Treated as a move,
    // this would clear the order and the results, as the test above shows for a real one.
    notify (*a, ParamIds::group, 1.0f);
    EXPECT_EQ (members (*a, 1), std::vector<int>{ a->instanceId });
    EXPECT_EQ (processOrder (*a, 1), std::vector<int>{ a->instanceId });
    EXPECT_EQ (publishedCount (*a, 1, 0), 1u);
}

TEST (ProcessorListener, MoveIntoAnUnwrittenGroupTakesItsInitialSettingsWithinOneTick)
{
    auto a = makeInstance();
    // Values that differ from those of an unwritten group, so settings carried along by the move
    // would be noticed.
    set (*a, ParamIds::genOut, -30.0f);
    set (*a, ParamIds::fftOrder, 15.0f);
    set (*a, ParamIds::autoOrder, 0.0f);

    set (*a, ParamIds::group, 40.0f);
    tick (*a);

    // An unwritten group starts at order 12 while the parameter's default is 13, so this value can
    // only come from the group.
    EXPECT_EQ (value (*a, ParamIds::fftOrder), 12.0f);
    EXPECT_EQ (value (*a, ParamIds::genOut), -12.0f);
    EXPECT_EQ (value (*a, ParamIds::autoOrder), 1.0f);
}

TEST (ProcessorListener, NonFiniteGroupFromAnySourceKeepsTheCurrentGroup)
{
    // Being constexpr, these constants can be read inside the lambdas below without a capture.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();

    struct Source
    {
        const char* name;
        std::function<void (KolvAudioProcessor&)> send;
    };
    const Source sources[] = {
        { "listener NaN", [] (KolvAudioProcessor& p) { notify (p, ParamIds::group, nan); } },
        { "listener +inf", [] (KolvAudioProcessor& p) { notify (p, ParamIds::group, inf); } },
        { "listener -inf", [] (KolvAudioProcessor& p) { notify (p, ParamIds::group, -inf); } },
        { "host NaN", [] (KolvAudioProcessor& p)
          { p.apvts.getParameter (ParamIds::group)->setValueNotifyingHost (nan); } },
    };

    auto a = makeInstance();

    for (const auto& source : sources)
    {
        SCOPED_TRACE (source.name);
        // Every round starts again from 9, because the host case can leave NaN in the parameter
        // itself.
        set (*a, ParamIds::group, 9.0f);
        notify (*a, ParamIds::group, 9.0f); // also when the parameter already held 9
        ASSERT_EQ (a->currentGroup.load(), 9);
        source.send (*a);
        EXPECT_EQ (a->currentGroup.load(), 9);
        EXPECT_EQ (members (*a, 9), std::vector<int>{ a->instanceId });
        EXPECT_EQ (membershipCount (*a), 1);
    }
}

// The host moves the instance between two groups on its own thread while the message thread runs
// the timer: what the timer read in one group must never land in the other.
TEST (ProcessorListener, MirrorPushesLandOnlyInTheGroupTheyWereReadFrom)
{
    struct Settings
    {
        int group;
        float level;
        int order;
        bool autoOn;
    };
    // The two groups differ in all three settings, so any stray push shows. For example, a level
    // of -20 read in group 5 and written to group 6 would replace the -40 there.
    const Settings groups[] = { { 5, -20.0f, 11, true }, { 6, -40.0f, 14, false } };

    auto a = makeInstance();
    auto& state = *a->sharedState;

    for (const auto& g : groups)
    {
        // Written directly into the shared state before the second thread starts, while the
        // instance is still in its automatic group.
        state.setGeneratorLevel (g.group, g.level);
        state.setFftOrder (g.group, g.order);
        state.setAutoOrder (g.group, g.autoOn);
    }

    // The race depends on timing, so the move is repeated many times to give the two threads a
    // chance to meet at a bad moment.
    constexpr int moves = 200000;
    std::atomic<int> movesDone{ 0 };
    std::thread host (
        [&]
        {
            for (int i = 0; i < moves; ++i)
            {
                // Even rounds move to group 5 and odd rounds to group 6, so each round is a real
                // change.
                set (*a, ParamIds::group, (float) groups[i % 2].group);
                movesDone.store (i + 1);
            }
        });

    // This thread plays the message thread and ticks without pause until the last move has been
    // counted.
    while (movesDone.load() < moves)
        tick (*a);

    // Joined before the results are read, so no move is still under way; a std::thread destroyed
    // while joinable would also end the program.
    host.join();

    for (const auto& g : groups)
    {
        SCOPED_TRACE ("group " + std::to_string (g.group));
        EXPECT_EQ (state.getGeneratorLevel (g.group), g.level);
        EXPECT_EQ (state.getFftOrder (g.group), g.order);
        EXPECT_EQ (state.isAutoOrder (g.group), g.autoOn);
    }
}

TEST (ProcessorListener, MoveIntoAFullGroupMakesItHoldThree)
{
    auto a = makeInstance();
    auto b = makeInstance();
    auto c = makeInstance();
    // C was placed in group 2 because group 1 already had its pair. The limit of two guides
    // automatic placement only, so an explicit choice still gets in.
    set (*c, ParamIds::group, 1.0f);
    EXPECT_EQ (c->sharedState->getMemberCount (1), 3);
    EXPECT_EQ (membershipCount (*c), 1);
}

TEST (ProcessorListener, SetGenOffOnTheOnlyInstanceClearsTheChoiceAndOnTakesItOver)
{
    auto a = makeInstance();
    auto& state = *a->sharedState;
    // A foreign id is planted so that switching SETGEN on has something to replace.
    state.setGeneratorId (1, 77);
    set (*a, ParamIds::setGen, 1.0f);
    EXPECT_EQ (state.getGeneratorId (1), a->instanceId);

    set (*a, ParamIds::setGen, 0.0f);
    // Switching off hands the role to another member, and with none present the id becomes 0.
    EXPECT_EQ (state.getGeneratorId (1), 0);

    auto b = makeInstance();
    // B's creation replays its SETGEN, which is off, and that names A as the other member.
    ASSERT_EQ (state.getGeneratorId (1), a->instanceId);
    set (*b, ParamIds::setGen, 1.0f);
    EXPECT_EQ (state.getGeneratorId (1), b->instanceId) << "on takes it even from another generator";
}

TEST (ProcessorListener, UnknownIdDoesNothing)
{
    auto a = makeInstance();
    auto& state = *a->sharedState;
    notify (*a, "MAXDB", 1.0f);
    // If an unknown id fell through to another setting, the 3 would show up as group 3 or as an
    // FFT order other than 13.
    notify (*a, "NOSUCH", 3.0f);
    EXPECT_EQ (a->currentGroup.load(), 1);
    EXPECT_EQ (state.getFftOrder (1), 13);
}

// Whatever arrives, every whole-number reader stays inside its parameter's range.
TEST (ProcessorListener, WholeNumberValuesStayInsideTheirRanges)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();

    // Values are limited to the range and their fraction is cut off, so 7.9 gives 7 and 12.7 gives
    // 12. The order of rows matters: NaN keeps the current group, which is 1 only because the row
    // before it clamped -3 to 1. For FFTORDER, NaN gives the lower limit 10, although the row
    // before left 15.
    struct Case
    {
        const char* id;
        float value;
        int expected;
    } cases[] = {
        { ParamIds::group, 1.0e9f, 50 },      { ParamIds::group, -3.0f, 1 },
        { ParamIds::group, nan, 1 },          { ParamIds::group, 7.9f, 7 },
        { ParamIds::fftOrder, 99.0f, 15 },    { ParamIds::fftOrder, nan, 10 },
        { ParamIds::fftOrder, -inf, 10 },     { ParamIds::latency, -5.0f, 0 },
        { ParamIds::latency, 1.0e9f, 32768 }, { ParamIds::latency, 12.7f, 12 },
    };

    auto a = makeInstance();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " " + juce::String (c.value));
        notify (*a, c.id, c.value);
        // Read after the call, since the group rows move the instance. The FFTORDER rows therefore
        // look in group 7, where 7.9 has put it.
        const int group = a->currentGroup.load();

        if (juce::String (c.id) == ParamIds::group)
            EXPECT_EQ (group, c.expected);
        else if (juce::String (c.id) == ParamIds::fftOrder)
            EXPECT_EQ (a->sharedState->getFftOrder (group), c.expected);
        else
            EXPECT_EQ (a->analyzer.captures[1].latencyOffset.load(), c.expected);

        EXPECT_EQ (membershipCount (*a), 1);
    }

    // The level is no whole number and has no row above; here NaN must leave the old value in
    // place, not fall to a limit.
    const float before = a->sharedState->getGeneratorLevel (a->currentGroup.load());
    notify (*a, ParamIds::genOut, nan);
    EXPECT_EQ (a->sharedState->getGeneratorLevel (a->currentGroup.load()), before)
        << "a NaN level is ignored";
}
