/*
 * Runs two instances of the built bundle in series, as on a host's track, and checks that they
 * share out the roles: the first processed emits an impulse train and the second stays silent.
 * runCycles passes one buffer through both and records the non-zero samples, and expectPair
 * compares these with the expected train. The pair is tested fresh in the default group and again
 * after its state was saved in group 7 and restored into new instances.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int block = 512;
// 2 to the power 13, which is exactly 16 blocks of 512, so impulses keep falling on the first
// sample of a block.
constexpr int period = 8192;          // FFTORDER default 13
// 10 to the power -12 / 20.
constexpr float impulse = 0.2511886f; // GENOUT default -12 dB

struct ProcessorHost : ::testing::Test
{
    testhost::TestHost host{ testhost::TestHost::bundleOfBinary (juce::File (TONVISOR_BUILT_VST3_BINARY)) };

    void SetUp() override
    {
        juce::String error;
        ASSERT_TRUE (host.scan (error)) << error;
    }

    std::unique_ptr<juce::AudioPluginInstance> create()
    {
        juce::String error;
        auto instance = host.createInstance (rate, block, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    static void setGroup (juce::AudioPluginInstance& instance, int group)
    {
        auto* p = testhost::findParameter (instance, "Group");
        ASSERT_NE (p, nullptr);
        // Maps groups 1 to 50 onto 0 to 1: group 1 gives 0, group 7 gives 6 / 49 = 0.1224 and
        // group 50 gives 1.
        testhost::setParameter (*p, (float) (group - 1) / 49.0f);
    }

    static juce::String groupText (juce::AudioPluginInstance& instance)
    {
        return testhost::findParameter (instance, "Group")->getCurrentValueAsText();
    }

    /** Runs cycles of first then second, the first's output feeding the second, and returns the
        positions and values of every non-zero sample each produced on each channel. */
    struct Emitted
    {
        // Indexed by instance (0 is the first processed) and then by channel.
        std::vector<int> positions[2][2];
        std::vector<float> values[2][2];
    };

    static Emitted runCycles (juce::AudioPluginInstance& first, juce::AudioPluginInstance& second, int cycles)
    {
        Emitted e;
        juce::AudioBuffer<float> buffer (2, block);

        for (int c = 0; c < cycles; ++c)
        {
            // Cleared once per cycle and not between the two instances, so the second one receives
            // what the first one wrote.
            buffer.clear();
            juce::AudioPluginInstance* order[] = { &first, &second };

            for (int which = 0; which < 2; ++which)
            {
                testhost::processBlock (*order[which], buffer);

                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < block; ++i)
                        if (buffer.getSample (ch, i) != 0.0f)
                        {
                            // Counts from the start of the run: sample 0 of cycle 1 is position
                            // 512.
                            e.positions[which][ch].push_back (c * block + i);
                            e.values[which][ch].push_back (buffer.getSample (ch, i));
                        }
            }
        }

        return e;
    }

    /** The first instance generates from the second cycle on; the second only measures. */
    static void expectPair (juce::AudioPluginInstance& first, juce::AudioPluginInstance& second)
    {
        const auto e = runCycles (first, second, 40);
        // 40 cycles are 20480 samples, so impulses fall at 512, 8704 and 16896, and the next one,
        // at 25088, lies beyond the run. Nothing is expected in the first cycle.
        const std::vector<int> expected{ block, block + period, block + 2 * period };

        for (int ch = 0; ch < 2; ++ch)
        {
            // Compares the whole list, so an extra, missing or shifted impulse fails as well.
            EXPECT_EQ (e.positions[0][ch], expected) << "first processed: an impulse every 8192 samples";

            for (float v : e.values[0][ch])
                EXPECT_NEAR (v, impulse, 1e-7f) << "impulse of 0.2511886 (-12 dB)";

            // The impulse fed into the second instance must not come out again, so this also fails
            // if it passes its input through.
            EXPECT_TRUE (e.positions[1][ch].empty()) << "the measuring instance outputs silence";
        }
    }
};
} // namespace

TEST_F (ProcessorHost, FirstProcessedInstanceEmitsTheDefaultImpulseTrainAndTheOtherIsSilent)
{
    auto a = create();
    auto b = create();
    ASSERT_TRUE (a && b);
    EXPECT_EQ (groupText (*a), "1");
    EXPECT_EQ (groupText (*b), "1");
    expectPair (*a, *b);
}

TEST_F (ProcessorHost, SavedAndRestoredPairGoesBackToItsGroup)
{
    // Declared outside the block below so that the states outlive the instances. These are
    // destroyed before the new pair is created, so they cannot take part in group 7 any more.
    juce::MemoryBlock savedA, savedB;

    {
        auto a = create();
        auto b = create();
        ASSERT_TRUE (a && b);
        setGroup (*a, 7);
        setGroup (*b, 7);
        savedA = testhost::saveState (*a);
        savedB = testhost::saveState (*b);
    }

    auto c = create();
    auto d = create();
    ASSERT_TRUE (c && d);
    testhost::restoreState (*c, savedA);
    testhost::restoreState (*d, savedB);
    EXPECT_EQ (groupText (*c), "7");
    EXPECT_EQ (groupText (*d), "7");

    // Stays alive during the final run without being processed, so the pair has to work with a
    // third instance present.
    auto e = create();
    ASSERT_TRUE (e);
    EXPECT_EQ (groupText (*e), "1") << "the restored pair has left group 1";

    expectPair (*c, *d);
}
