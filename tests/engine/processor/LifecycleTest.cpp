/*
 * Drives plugin instances through creation, preparation, saving, restoring, bypass and
 * destruction, and checks what each step leaves behind. The tests build processors with
 * makeInstance, steer them through parameters or direct calls, then read both the instance's own
 * values and the tables that instances share per group. Expected group numbers such as 1 and 2
 * rest on automatic placement, so they hold only if no instance of an earlier test is still
 * registered; that is why the processors are owned locally. Timer work happens only where a test
 * calls tick.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace processortest;

TEST (ProcessorLifecycle, InstancesJoinGroups1122WithConsecutiveIds)
{
    std::vector<std::unique_ptr<KolvAudioProcessor>> instances;

    for (int i = 0; i < 4; ++i)
        instances.push_back (makeInstance());

    // Automatic placement fills groups in pairs: instances 0 and 1 go to group 1, instances 2 and
    // 3 to group 2.
    const int expectedGroups[] = { 1, 1, 2, 2 };

    for (size_t i = 0; i < instances.size(); ++i)
    {
        SCOPED_TRACE ("instance " + std::to_string (i));
        EXPECT_EQ (instances[i]->currentGroup.load(), expectedGroups[i]);
        EXPECT_EQ (value (*instances[i], ParamIds::group), (float) expectedGroups[i]);
        // Ids are compared with the first instance's id, so the test does not depend on where the
        // numbering starts.
        EXPECT_EQ (instances[i]->instanceId, instances[0]->instanceId + (int) i);
        EXPECT_EQ (membershipCount (*instances[i]), 1) << "registered in exactly one slot";
    }

    EXPECT_GT (instances[0]->instanceId, 0);
    EXPECT_TRUE (members (*instances[0], 0).empty()) << "nobody left in the holding slot";
    EXPECT_EQ (members (*instances[0], 1),
               (std::vector<int>{ instances[0]->instanceId, instances[1]->instanceId }));
}

TEST (ProcessorLifecycle, SecondInstanceMakesTheFirstTheGeneratorAndWritesItsSettingsIntoTheGroup)
{
    auto a = makeInstance();
    // Both values differ from the defaults -12 and 13, so the later checks can tell A's settings
    // from the ones B writes.
    set (*a, ParamIds::genOut, -30.0f);
    set (*a, ParamIds::fftOrder, 11.0f);
    EXPECT_EQ (a->sharedState->getGeneratorId (1), 0) << "a lone instance hands the generator id to nobody";

    // Creating B replays its parameters into group 1. Its GENOUT of -12 and FFTORDER of 13 replace
    // A's -30 and 11 there, and its SETGEN, being off, hands the generator role to the other
    // member.
    auto b = makeInstance();
    auto& state = *a->sharedState;
    EXPECT_EQ (state.getGeneratorId (1), a->instanceId) << "B's SETGEN replay (off) names A";
    EXPECT_EQ (state.getGeneratorLevel (1), -12.0f);
    EXPECT_EQ (state.getFftOrder (1), 13);

    // A's own parameters follow the group only when its timer runs, so without this tick they
    // would still read -30 and 11.
    tick (*a);
    EXPECT_EQ (value (*a, ParamIds::genOut), -12.0f);
    EXPECT_EQ (value (*a, ParamIds::fftOrder), 13.0f);
}

TEST (ProcessorLifecycle, DestructionLeavesTheGroupAndClearsItsResults)
{
    auto a = makeInstance();
    auto b = makeInstance();
    const float values[] = { 1.0f, 2.0f, 3.0f };
    // Three values are enough, as the test only needs a non-empty result that can be seen to
    // vanish.
    a->sharedState->publishResults (1, 0, values, values, 3);

    // From here on the shared state has to be read through b, because a no longer points to an
    // instance.
    a.reset();
    EXPECT_EQ (members (*b, 1), std::vector<int>{ b->instanceId });
    EXPECT_EQ (publishedCount (*b, 1, 0), 0u);
}

TEST (ProcessorLifecycle, PrepareTwiceStartsOneThreadTakesTheNewerValuesAndClearsTheOrder)
{
    auto a = makeInstance();
    prepare (*a, 44100.0);
    ASSERT_TRUE (a->analyzer.isThreadRunning());

    {
        // The inner block gives the lock back before the second prepare, which has to empty this
        // same list.
        const juce::ScopedWriteLock lock (a->sharedState->memberLocks[1]);
        a->sharedState->processOrder[1].push_back (a->instanceId);
    }

    prepare (*a, 96000.0);
    EXPECT_TRUE (a->analyzer.isThreadRunning());
    EXPECT_EQ (a->analyzer.sampleRate.load(), 96000.0f);
    EXPECT_EQ (a->analyzer.numChannels.load(), 2);
    EXPECT_TRUE (processOrder (*a, 1).empty());
}

TEST (ProcessorLifecycle, InputLayoutsGiveTheirChannelCountToTheAnalyser)
{
    // The output stays stereo in every case, so counts of 1, 0 and 6 can only come from the input
    // bus.
    struct Case
    {
        juce::AudioChannelSet input;
        int expected;
    } cases[] = { { juce::AudioChannelSet::mono(), 1 },
                  { juce::AudioChannelSet::disabled(), 0 },
                  { juce::AudioChannelSet::discreteChannels (6), 6 } };

    for (const auto& c : cases)
    {
        auto p = makeInstance();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (juce::AudioChannelSet::stereo());
        ASSERT_TRUE (p->setBusesLayout (layout));
        prepare (*p);
        EXPECT_EQ (p->analyzer.numChannels.load(), c.expected);
    }
}

TEST (ProcessorLifecycle, RestoredStateMovesTheInstanceToItsSavedGroup)
{
    juce::MemoryBlock saved;

    {
        // A is destroyed at the end of this block, so C is placed as a lone instance and finds
        // group 7 empty. Only the saved bytes outlive A.
        auto a = makeInstance();
        set (*a, ParamIds::group, 7.0f);
        set (*a, ParamIds::latency, 55.0f);
        a->getStateInformation (saved);
    }

    auto c = makeInstance();
    // The automatic group is noted before the restore, so that the test can check afterwards that
    // C has left it.
    const int automatic = c->currentGroup.load();
    c->setStateInformation (saved.getData(), (int) saved.getSize());

    EXPECT_EQ (c->currentGroup.load(), 7);
    EXPECT_EQ (members (*c, 7), std::vector<int>{ c->instanceId });
    EXPECT_TRUE (members (*c, automatic).empty());
    EXPECT_EQ (c->analyzer.captures[0].latencyOffset.load(), 55);
    EXPECT_EQ (membershipCount (*c), 1);
}

TEST (ProcessorLifecycle, RestoreOfBytesWithoutATreeStillReplaysTheWatchedParameters)
{
    auto c = makeInstance();
    const int group = c->currentGroup.load();
    // These values go straight into the shared state and leave C's parameters at their defaults.
    // If the restore skipped the replay, the group would still read 10 and -40 instead of 13 and
    // -12.
    c->sharedState->setFftOrder (group, 10);
    c->sharedState->setGeneratorLevel (group, -40.0f);

    const char garbage[] = { 1, 2, 3 };
    c->setStateInformation (garbage, (int) sizeof (garbage));

    EXPECT_EQ (c->sharedState->getFftOrder (group), 13) << "FFTORDER replayed";
    EXPECT_EQ (c->sharedState->getGeneratorLevel (group), -12.0f) << "GENOUT replayed";
}

TEST (ProcessorLifecycle, RestoredNonFiniteGroupKeepsTheCurrentGroup)
{
    auto c = makeInstance();
    // Group 9 is neither the automatic group nor an end of the range, so a fallback to a default
    // or a clamp would show.
    set (*c, ParamIds::group, 9.0f);

    juce::MemoryBlock saved;
    c->getStateInformation (saved);
    auto tree = juce::ValueTree::readFromData (saved.getData(), saved.getSize());

    // A juce::ValueTree is a handle to shared data, so changing the by-value child also changes
    // the tree that is written out below.
    for (auto child : tree)
        if (child.getProperty ("id").toString() == ParamIds::group)
            child.setProperty ("value", std::numeric_limits<double>::quiet_NaN(), nullptr);

    juce::MemoryOutputStream out;
    tree.writeToStream (out);
    c->setStateInformation (out.getData(), (int) out.getDataSize());

    EXPECT_EQ (c->currentGroup.load(), 9);
    EXPECT_EQ (value (*c, ParamIds::group), 9.0f);
}

TEST (ProcessorLifecycle, BypassedCallbackRunsTheCallbackOnlyWhileBypassIsOn)
{
    auto a = makeInstance(); // alone: the generator
    prepare (*a);
    juce::MidiBuffer midi;

    auto buffer = rampBuffer (2, 64);
    const auto input = buffer;
    // The mark is cleared by hand, so that a true value can only come from the calls that follow.
    a->processCallManager.processCalled = false;
    a->processBlockBypassed (buffer, midi);
    EXPECT_TRUE (equal (buffer, input)) << "BYPASS off: the buffer passes as it came";
    EXPECT_FALSE (a->processCallManager.processCalled.load()) << "nothing ran";

    set (*a, ParamIds::bypass, 1.0f);
    a->processBlockBypassed (buffer, midi);
    EXPECT_TRUE (equal (buffer, input)) << "BYPASS on: audio untouched";
    EXPECT_TRUE (a->processCallManager.processCalled.load()) << "the callback ran and marked the call";
}

// A NaN BYPASS reads as the parameter itself reads it: off ("Normal"), so the instance works.
TEST (ProcessorLifecycle, NaNBypassReadsAsTheHostShowsIt)
{
    auto a = makeInstance(); // alone: the generator
    prepare (*a);
    a->apvts.getParameter (ParamIds::bypass)->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
    // Makes sure the NaN really reached the stored value; a parameter that filtered it out would
    // leave nothing to test.
    ASSERT_TRUE (std::isnan (value (*a, ParamIds::bypass)));
    EXPECT_EQ (a->apvts.getParameter (ParamIds::bypass)->getCurrentValueAsText(), "Normal");

    juce::MidiBuffer midi;
    auto buffer = rampBuffer (2, 64);
    const auto input = buffer;
    a->processCallManager.processCalled = false;
    a->processBlockBypassed (buffer, midi);
    EXPECT_TRUE (equal (buffer, input)) << "host bypass while BYPASS is off: the buffer passes as it came";
    EXPECT_FALSE (a->processCallManager.processCalled.load()) << "nothing ran";

    a->processBlock (buffer, midi);
    // The ramp buffer starts at 1 and holds no zero, so a single non-zero position also shows that
    // the input was replaced and not mixed with the impulse.
    EXPECT_EQ (nonZero (buffer, 0), std::vector<int>{ 0 }) << "the generator writes its impulse";
    EXPECT_EQ (nonZero (buffer, 1), std::vector<int>{ 0 });
}
