/*
 * Runs audio blocks through one, two or three processors and checks which one generates the
 * impulse, which one measures, and what reaches the outputs and capture rings. Instances in a
 * group share state, and in automatic mode the sequence of their process calls decides the roles,
 * so the call order in a test is part of its input. The generator's place in its period sets where
 * the measuring instance writes in its ring, and a finished period is copied to a snapshot for the
 * analysis thread. tick carries the detected role to SETGEN, apart from the audio calls.
 */
#include "ProcessorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace processortest;

namespace
{
constexpr float defaultImpulse = 0.2511886f; // 10^(-12 / 20), the GENOUT default

/** Runs one block of silence through the instance and returns what it wrote. */
juce::AudioBuffer<float> silentBlock (KolvAudioProcessor& p, int samples, int channels = 2)
{
    // The input is cleared, so a nonzero sample in the result was written by the processor.
    juce::AudioBuffer<float> b (channels, samples);
    b.clear();
    process (p, b);
    return b;
}

// Fixture with two prepared instances. The group check in SetUp is fatal because the role tests
// mean nothing unless both are in the same group.
struct Pair : ::testing::Test
{
    std::unique_ptr<KolvAudioProcessor> a = makeInstance(), b = makeInstance();

    void SetUp() override
    {
        ASSERT_EQ (a->currentGroup.load(), b->currentGroup.load());
        prepare (*a);
        prepare (*b);
    }

    /** One cycle in the given order; returns the roles of a and b after it. */
    std::pair<bool, bool> cycle (std::initializer_list<KolvAudioProcessor*> order, int samples = 64)
    {
        for (auto* p : order)
            silentBlock (*p, samples);

        // An instance left out of the order keeps the flag from its last block, so both can read
        // true after a cycle.
        return { a->isGenerator.load(), b->isGenerator.load() };
    }
};

using Roles = std::pair<bool, bool>;
} // namespace

TEST (ProcessorAudio, LoneInstanceGeneratesFromItsFirstBlockAtTheDefaultLevel)
{
    auto a = makeInstance();
    prepare (*a);
    const int n = 8192; // FFTORDER default 13

    // One sample more than the period of 2^13 = 8192, so the second impulse falls on the block's
    // last sample, index 8192.
    const auto first = silentBlock (*a, n + 1);
    EXPECT_TRUE (a->isGenerator.load());
    EXPECT_TRUE (a->analyzer.isGenerator.load());

    for (int ch = 0; ch < 2; ++ch)
    {
        EXPECT_EQ (nonZero (first, ch), (std::vector<int>{ 0, n })) << "one impulse every 8192 samples";
        EXPECT_NEAR (first.getSample (ch, 0), defaultImpulse, 1e-7f);
    }
}

TEST (ProcessorAudio, GeneratorLevelSetsTheImpulseAmplitude)
{
    // The gain is 10^(dB / 20), so -60 dB gives 0.001. The tolerance below scales with the gain,
    // because a fixed one would be too loose for the quietest case.
    const struct
    {
        float genDb, gain;
    } cases[] = { { -12.0f, 0.2511886f }, { -60.0f, 0.001f }, { 0.0f, 1.0f } };

    for (const auto& c : cases)
    {
        auto a = makeInstance();
        prepare (*a);
        // Set before the first block, since the impulse is already in that block's sample 0.
        set (*a, ParamIds::genOut, c.genDb);
        const auto out = silentBlock (*a, 16);
        EXPECT_NEAR (out.getSample (0, 0), c.gain, c.gain * 1e-6f) << c.genDb << " dB";
        EXPECT_NEAR (out.getSample (1, 0), c.gain, c.gain * 1e-6f) << c.genDb << " dB";
    }
}

TEST_F (Pair, FirstCycleBothMeasureThenTheFirstProcessedGenerates)
{
    EXPECT_EQ (cycle ({ a.get(), b.get() }), Roles (false, false)) << "cycle 1: both measure";

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (cycle ({ a.get(), b.get() }), Roles (true, false)) << "cycle " << i + 2;

    // The last cycle ended with b, so b now runs twice in a row without a in between. That makes b
    // the generator within this same cycle, and a then measures.
    EXPECT_EQ (cycle ({ b.get(), a.get() }), Roles (false, true)) << "order swapped: B generates";
    EXPECT_EQ (cycle ({ b.get(), a.get() }), Roles (false, true));
}

TEST_F (Pair, MeasuringInstanceTakesOverWhenTheGeneratorStopsBeingCalled)
{
    cycle ({ a.get(), b.get() });
    ASSERT_EQ (cycle ({ a.get(), b.get() }), Roles (true, false));

    EXPECT_EQ (cycle ({ b.get() }), Roles (true, true)) << "B ran twice with no generator block: B generates";
    // Although a is listed first, the calls since the takeover run b, a, b. They alternate
    // starting with b, so b keeps the role.
    EXPECT_EQ (cycle ({ a.get(), b.get() }), Roles (false, true))
        << "A called again measures; roles stay swapped";
    EXPECT_EQ (cycle ({ a.get(), b.get() }), Roles (false, true));
}

TEST_F (Pair, PositionsAndRingIndicesFollowTheGeneratorPeriod)
{
    set (*a, ParamIds::fftOrder, 10.0f); // 1024 samples
    cycle ({ a.get(), b.get() }, 256);

    // A generates from the second cycle on, its counter at 0; the ring is aligned before each block
    // (0, 256, 512, 768) and has taken the block's 256 samples after it.
    auto& state = *a->sharedState;
    // The position is the distance from the block's start to the next impulse, and the ring index
    // at that start is 1024 minus it. For the last block that is 1024 - 256 = 768; 256 samples
    // more reach 1024, which wraps to 0.
    const int expectedPosition[] = { 1024, 768, 512, 256 };
    const int expectedWriteIndexAfter[] = { 256, 512, 768, 0 };

    for (int i = 0; i < 4; ++i)
    {
        silentBlock (*a, 256);
        {
            // The extra braces release the read lock before b is processed.
            const juce::ScopedReadLock lock (state.memberLocks[1]);
            EXPECT_EQ (state.generatorPositions[1], expectedPosition[i]) << "block " << i;
        }
        silentBlock (*b, 256);
        EXPECT_EQ (b->analyzer.captures[0].writeIndex, expectedWriteIndexAfter[i]) << "block " << i;
        EXPECT_EQ (b->analyzer.captures[1].ringSize, 1024);
    }
}

TEST_F (Pair, ManualModeFollowsTheChosenGeneratorAndSetGenHandsItOver)
{
    // Set on a alone: the mode belongs to the group's shared state, so b follows it as well.
    set (*a, ParamIds::autoOrder, 0.0f);
    tick (*a);
    tick (*b);
    ASSERT_FALSE (a->sharedState->isAutoOrder (1));
    ASSERT_EQ (a->sharedState->getGeneratorId (1), a->instanceId);

    // No detection cycle is needed here. The chosen generator has its role after its first block,
    // even when it is called second.
    EXPECT_EQ (cycle ({ b.get(), a.get() }), Roles (true, false)) << "order does not matter in manual mode";
    tick (*a);
    tick (*b);
    EXPECT_EQ (value (*a, ParamIds::setGen), 1.0f);
    EXPECT_EQ (value (*b, ParamIds::setGen), 0.0f);

    // The shared ID changes at once, before any tick; b's own SETGEN follows at its next tick.
    set (*a, ParamIds::setGen, 0.0f); // hand over to the other member
    EXPECT_EQ (a->sharedState->getGeneratorId (1), b->instanceId);
    EXPECT_EQ (cycle ({ a.get(), b.get() }), Roles (false, true));
    tick (*b);
    EXPECT_EQ (value (*b, ParamIds::setGen), 1.0f);

    // ID 0 means that no member is chosen. The 9000 samples below exceed the period of 8192, so a
    // running generator would have to show an impulse.
    a->sharedState->setGeneratorId (1, 0);
    EXPECT_EQ (cycle ({ a.get(), b.get() }), Roles (false, false)) << "no generator chosen: both measure";
    EXPECT_TRUE (nonZero (silentBlock (*b, 9000), 0).empty()) << "and nothing emits";
}

TEST_F (Pair, AutoRoleChangesReachSetGenWithinOneTick)
{
    // The first cycle just establishes the order; the second one gives a the generator role.
    cycle ({ a.get(), b.get() });
    cycle ({ a.get(), b.get() });
    tick (*a);
    tick (*b);
    EXPECT_EQ (value (*a, ParamIds::setGen), 1.0f);
    EXPECT_EQ (value (*b, ParamIds::setGen), 0.0f);
    EXPECT_EQ (a->sharedState->getGeneratorId (1), a->instanceId);

    // In automatic mode SETGEN follows the detected role, so this edit lasts until the next tick
    // instead of handing the role over.
    set (*b, ParamIds::setGen, 1.0f); // by hand, while AUTO is on
    tick (*b);
    EXPECT_EQ (value (*b, ParamIds::setGen), 0.0f) << "pushed back to the detected role";
}

TEST_F (Pair, BypassPassesAudioButKeepsMarkRolesAndOrder)
{
    set (*a, ParamIds::bypass, 1.0f);
    set (*b, ParamIds::bypass, 1.0f);
    cycle ({ a.get(), b.get() });

    for (auto* p : { a.get(), b.get() })
    {
        auto buffer = rampBuffer (2, 64);
        // Processing works in place, so the input is copied for the comparison.
        const auto input = buffer;
        const int writeIndex = p->analyzer.captures[0].writeIndex;
        // Cleared first, so that finding it set below proves that this bypassed block set it.
        p->processCallManager.processCalled = false;
        process (*p, buffer);
        EXPECT_TRUE (equal (buffer, input)) << "no impulse, no silence: the input passes";
        EXPECT_TRUE (p->processCallManager.processCalled.load());

        if (!p->isGenerator.load())
        {
            EXPECT_EQ (p->analyzer.captures[0].writeIndex, writeIndex)
                << "nothing captured, aligned as before";
        }
    }

    EXPECT_TRUE (a->isGenerator.load());
    EXPECT_FALSE (b->isGenerator.load());
    // Bypassed blocks still count as turns, which is why the order is complete and the roles hold
    // when bypass ends.
    EXPECT_EQ (processOrder (*a, 1), (std::vector<int>{ a->instanceId, b->instanceId }));
}

TEST (ProcessorAudio, ThreeInstancesInAGroupPassAudioThroughAndKeepTheirRoles)
{
    auto a = makeInstance();
    auto b = makeInstance();
    auto c = makeInstance();
    set (*c, ParamIds::group, 1.0f);

    for (auto* p : { a.get(), b.get(), c.get() })
    {
        prepare (*p);
        // A stopped analysis thread cannot clear the ready flag before it is checked. The -1 waits
        // for the thread to end without a time limit.
        p->analyzer.stopThread (-1);
        const bool role = p->isGenerator.load();
        auto buffer = rampBuffer (2, 480);
        const auto input = buffer;
        process (*p, buffer);
        EXPECT_TRUE (equal (buffer, input));
        EXPECT_EQ (p->isGenerator.load(), role);
        EXPECT_EQ (p->analyzer.captures[0].writeIndex, 0) << "nothing captured";
        EXPECT_FALSE (p->analyzer.captures[0].ready.load());
    }

    // With three members no call order is recorded, so there is none to derive roles from and each
    // instance keeps the role it had.
    EXPECT_TRUE (processOrder (*a, 1).empty());
}

TEST (ProcessorAudio, SixInputChannelsCaptureTheFirstTwoAndOutputSilenceOnAllSix)
{
    auto generator = makeInstance();
    auto measuring = makeInstance();
    // Both directions get six channels before prepare, so the six-channel buffers below match the
    // layout from the first block.
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::discreteChannels (6));
    layout.outputBuses.add (juce::AudioChannelSet::discreteChannels (6));
    ASSERT_TRUE (measuring->setBusesLayout (layout));
    prepare (*generator);
    prepare (*measuring);
    measuring->analyzer.stopThread (-1);

    // One detection cycle, then the generator's first block in its role. That block starts a
    // period, so the ramp that follows is written from ring index 0.
    silentBlock (*generator, 64);
    silentBlock (*measuring, 64, 6);
    silentBlock (*generator, 64);
    ASSERT_TRUE (generator->isGenerator.load());

    auto buffer = rampBuffer (6, 64);
    process (*measuring, buffer);
    ASSERT_FALSE (measuring->isGenerator.load());

    for (int ch = 0; ch < 6; ++ch)
        EXPECT_TRUE (nonZero (buffer, ch).empty()) << "channel " << ch << " silent";

    for (int c = 0; c < 2; ++c)
    {
        const auto& capture = measuring->analyzer.captures[(size_t) c];
        // Steps back over the 64 samples just written. Adding ringSize before the modulo keeps the
        // index from going negative when the write index has wrapped.
        const int start = (capture.writeIndex - 64 + capture.ringSize) % capture.ringSize;
        // The ramp starts at the channel number plus 1 and has risen by 0.063 at sample 63, so
        // these two checks cover both ends of the captured block and would show swapped channels.
        EXPECT_EQ (capture.live[(size_t) start], (float) (c + 1)) << "channel " << c << " captured";
        EXPECT_EQ (capture.live[(size_t) (start + 63)], (float) (c + 1) + 0.063f);
    }
}

TEST (ProcessorAudio, OutputsWithoutAnInputAreSilentInEveryCase)
{
    auto p = makeInstance();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::mono());
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    ASSERT_TRUE (p->setBusesLayout (layout));
    prepare (*p);

    for (const float bypass : { 1.0f, 0.0f })
    {
        set (*p, ParamIds::bypass, bypass);
        // The ramp also fills channel 1, which has no input in this layout. Such leftover content
        // must not reach the output, bypassed or not.
        auto buffer = rampBuffer (2, 32);
        process (*p, buffer);
        EXPECT_TRUE (nonZero (buffer, 1).empty()) << "BYPASS " << bypass;
    }
}

TEST_F (Pair, BlockOfZeroSamplesChangesNoCounterAndWritesNothing)
{
    cycle ({ a.get(), b.get() });
    // In this cycle a generates, and its counter moves on by 100 samples.
    cycle ({ a.get(), b.get() }, 100);
    const auto order = processOrder (*a, 1);
    const int writeIndex = b->analyzer.captures[0].writeIndex;

    // With real blocks, b twice in a row would be a takeover, so this order would reveal an empty
    // block being counted as a turn.
    for (auto* p : { b.get(), b.get(), a.get() })
    {
        juce::AudioBuffer<float> empty (2, 0);
        p->processCallManager.processCalled = false;
        process (*p, empty);
        EXPECT_TRUE (p->processCallManager.processCalled.load()) << "the watchdog still sees the call";
    }

    EXPECT_EQ (processOrder (*a, 1), order) << "empty blocks are no turn in the role detection";
    EXPECT_EQ (b->analyzer.captures[0].writeIndex, writeIndex);
    // These samples complete the period begun with 100. Had an empty block moved the counter, the
    // next impulse would miss index 0 of the following block.
    EXPECT_EQ (cycle ({ a.get(), b.get() }, 8092), Roles (true, false));
    EXPECT_EQ (nonZero (silentBlock (*a, 8192), 0), std::vector<int>{ 0 }) << "period unchanged: 100 + 8092";
}

// The analysis reads only capturedSize samples of a snapshot: the wrap copies no more than that.
TEST_F (Pair, SnapshotCopiesThePeriodsLengthOnly)
{
    b->analyzer.stopThread (-1);

    for (const int order : { 10, 13 })
    {
        const int period = 1 << order;
        set (*a, ParamIds::fftOrder, (float) order);
        auto& capture = b->analyzer.captures[0];
        capture.ready = false;
        // The two fill values tell the cases apart: -7 means a snapshot sample was not written,
        // while 5 would mean that ring content beyond the period was copied. Neither can be
        // mistaken for the 1.0 of the input.
        std::fill (capture.snapshot.begin(), capture.snapshot.end(), -7.0f);
        std::fill (capture.live.begin() + period, capture.live.end(), 5.0f); // left by a longer period

        auto cycleOfOnes = [&]
        {
            silentBlock (*a, 256);
            juce::AudioBuffer<float> buffer (2, 256);
            for (int ch = 0; ch < 2; ++ch)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 1.0f, 256);
            process (*b, buffer);
        };

        // Role detection and two periods of 1.0, every snapshot consumed; then one more period.
        for (int i = 0; i < 2 * period / 256; ++i)
        {
            cycleOfOnes();
            // A wrap that finds ready still set skips its copy, so the flag is cleared after each
            // cycle.
            capture.ready = false;
        }

        // The flag is left alone now. One period contains one wrap, and its copy is the one
        // examined below.
        for (int i = 0; i < period / 256; ++i)
            cycleOfOnes();

        ASSERT_TRUE (capture.ready.load()) << period;
        ASSERT_EQ (capture.capturedSize, period);
        const auto first = capture.snapshot.begin();
        EXPECT_TRUE (std::all_of (first, first + period, [] (float v) { return v == 1.0f; }))
            << period << ": the period";
        EXPECT_TRUE (
            std::all_of (first + period, capture.snapshot.end(), [] (float v) { return v == -7.0f; }))
            << period << ": nothing of the ring beyond the period";
    }
}

TEST_F (Pair, UnconsumedSnapshotMakesTheNextWrapSkipItsCopy)
{
    b->analyzer.stopThread (-1);
    set (*a, ParamIds::fftOrder, 10.0f); // periods of 1024 samples, 4 blocks
    auto& capture = b->analyzer.captures[0];

    // A cycle of 256 samples in which the measuring instance receives a constant level.
    auto cycleWith = [&] (float level)
    {
        silentBlock (*a, 256);
        juce::AudioBuffer<float> buffer (2, 256);

        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), level, 256);

        process (*b, buffer);
    };

    for (int i = 0; i < 5; ++i) // role detection, then one whole period
        cycleWith (0.0f);

    cycleWith (1.0f);      // the wrap before this period finds the earlier snapshot unconsumed
    capture.ready = false; // consumed, as the analysis thread does
    // With the block before, these make the four blocks of 256 that fill the period of 1.0.
    for (int i = 0; i < 3; ++i)
        cycleWith (1.0f);

    cycleWith (0.0f); // wraps: the period of 1.0 goes into the snapshot
    ASSERT_TRUE (capture.ready.load());
    ASSERT_EQ (capture.capturedSize, 1024);

    // Eight blocks are two periods, so the ring wraps twice while ready is still set. Both copies
    // are skipped, so a snapshot being analysed is not overwritten, while writing to the ring goes
    // on.
    for (int i = 0; i < 8; ++i)
        cycleWith (2.0f);

    // The blocks of 2.0 have also replaced the single block of 0.0 at the ring's start, so the
    // whole period reads 2.0.
    const auto first = capture.snapshot.begin(), live = capture.live.begin();
    EXPECT_TRUE (std::all_of (first, first + 1024, [] (float v) { return v == 1.0f; }))
        << "the snapshot still holds the period of 1.0";
    EXPECT_TRUE (std::all_of (live, live + 1024, [] (float v) { return v == 2.0f; })) << "the ring ran on";
}
