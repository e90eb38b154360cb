#include "ProcessorTestSupport.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <random>
#include <thread>

using namespace processortest;

namespace
{
double soakSeconds()
{
    if (const char* text = std::getenv ("TONVISOR_SOAK_SECONDS"))
        return juce::jmax (0.1, std::atof (text));

    return 10.0;
}

/** Worst deviation in dB of a channel's published magnitude from the filter's, over bins above -48 dB;
    a large value when nothing fitting is published. */
double worstDeviationDb (const KolvAudioProcessor& p, int group, const ReferenceBiquad& filter, int n)
{
    auto& state = *p.sharedState;
    std::vector<float> mags;

    {
        const juce::ScopedReadLock lock (state.resultLocks[(size_t) group]);
        mags = state.magnitudes[(size_t) group][0];
    }

    if ((int) mags.size() != n / 2 + 1)
        return 1.0e9;

    double worst = 0.0;

    for (int k = 0; k <= n / 2; ++k)
    {
        const double expected =
            20.0 * std::log10 (std::abs (filter.responseAt (k * filter.getSampleRate() / n)));

        if (expected >= -48.0)
            worst = juce::jmax (worst, std::abs ((double) mags[(size_t) k] - expected));
    }

    return worst;
}
} // namespace

// The audio thread, both analysis threads, the message thread's timers, host automation and a
// restore on another thread, all at once. Under ThreadSanitizer this must report nothing, and once
// the automation stops the pair must measure correctly again.
TEST (ProcessorSoak, AutomationWhileMeasuringLeavesCorrectCurvesAndOneGroupPerInstance)
{
    constexpr double rate = 48000.0;
    auto a = makeInstance();
    auto b = makeInstance();
    prepare (*a, rate);
    prepare (*b, rate);

    const ReferenceBiquad filter (ReferenceBiquad::Type::peak, rate, 1500.0, 1.2, 6.0);
    std::atomic<bool> stopAudio{ false }, stopAutomation{ false };

    auto runAudio = [&]
    {
        auto processing = TwoInstanceHarness::biquad (filter);
        const int sizes[] = { 64, 480, 1, 512, 4096, 17 };
        juce::AudioBuffer<float> buffer (2, 4096);
        juce::MidiBuffer midi;

        for (size_t i = 0; !stopAudio.load(); ++i)
        {
            buffer.setSize (2, sizes[i % 6], false, false, true);
            buffer.clear();
            a->processBlock (buffer, midi);
            processing (buffer);
            b->processBlock (buffer, midi);
        }
    };

    std::thread audio (runAudio);

    juce::MemoryBlock savedA, savedB;
    a->getStateInformation (savedA);
    b->getStateInformation (savedB);

    std::atomic<int> finishedAutomation{ 0 };

    auto automate = [&] (unsigned seed, bool restores)
    {
        std::mt19937 random (seed);
        auto pick = [&] (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (random); };

        while (!stopAutomation.load())
        {
            auto& p = pick (0, 1) == 0 ? *a : *b;

            switch (pick (0, restores ? 5 : 4))
            {
                case 0:
                    set (p, ParamIds::group, (float) pick (1, 3));
                    break;
                case 1:
                    set (p, ParamIds::fftOrder, (float) pick (10, 15));
                    break;
                case 2:
                    set (p, ParamIds::latency, (float) pick (0, 40000));
                    break;
                case 3:
                    set (p, ParamIds::genOut, (float) pick (-60, 0));
                    break;
                case 4:
                    set (p, ParamIds::autoOrder, (float) pick (0, 1));
                    break;
                default:
                {
                    // A host thread restores with the message thread held, as JUCE's parameter
                    // state requires; automation and the audio thread go on meanwhile.
                    const juce::MessageManagerLock lock;
                    p.setStateInformation (savedA.getData(), (int) savedA.getSize());
                    break;
                }
            }

            std::this_thread::yield();
        }

        ++finishedAutomation;
    };

    std::thread automation (automate, 1u, false);
    std::thread restorer (automate, 2u, true);

    pumpMessages ((int) (soakSeconds() * 1000.0));
    stopAutomation = true;

    // A restore may be waiting for the message thread.
    while (finishedAutomation.load() < 2)
        pumpMessages (5);

    automation.join();
    restorer.join();

    for (auto* p : { a.get(), b.get() })
    {
        EXPECT_EQ (membershipCount (*p), 1) << "instance " << p->instanceId << " in exactly one slot";
        EXPECT_EQ (p->currentGroup.load(), wholeNumberValue (value (*p, ParamIds::group), 1, 50));
    }

    // The host reloads the project: it stops processing, restores both instances, which replay
    // their settings into the group, and prepares them again, which starts the role detection afresh.
    stopAudio = true;
    audio.join();
    a->setStateInformation (savedA.getData(), (int) savedA.getSize());
    b->setStateInformation (savedB.getData(), (int) savedB.getSize());
    ASSERT_EQ (a->currentGroup.load(), 1);
    ASSERT_EQ (b->currentGroup.load(), 1);
    prepare (*a, rate);
    prepare (*b, rate);
    stopAudio = false;
    audio = std::thread (runAudio);

    double worst = 1.0e9;

    // A settled period takes well under a second; sanitizer builds run many times slower.
    for (int attempt = 0; attempt < 600 && worst > 1e-3; ++attempt)
    {
        pumpMessages (50);
        worst = worstDeviationDb (*b, 1, filter, 8192);
    }

    stopAudio = true;
    audio.join();

    EXPECT_LT (worst, 1e-3) << "curves right again within 1e-3 dB once the automation stopped";
    EXPECT_TRUE (a->isGenerator.load());
    EXPECT_FALSE (b->isGenerator.load());
}

// A host saves on a thread of its own (an autosave) while the user edits, undoes and the undo set-up
// opens transactions on the message thread. Under ThreadSanitizer this must report nothing; every
// save is a whole state, and a save made after an edit holds it.
TEST (ProcessorSoak, SavingOnAHostThreadWhileTheMessageThreadEditsAndUndoes)
{
    auto p = makeInstance();
    std::atomic<bool> stop{ false };
    std::atomic<int> saves{ 0 }, wholeSaves{ 0 };

    std::thread host (
        [&]
        {
            while (!stop.load())
            {
                juce::MemoryBlock block;
                p->getStateInformation (block);
                juce::MemoryInputStream in (block, false);
                const auto tree = juce::ValueTree::readFromStream (in);
                wholeSaves += tree.hasType ("Parameters") && tree.getNumChildren() == 13 ? 1 : 0;
                ++saves;
            }
        });

    std::mt19937 random (3);
    auto pick = [&] (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (random); };
    const auto end = juce::Time::getMillisecondCounterHiRes() + soakSeconds() * 200.0;

    for (int i = 0; juce::Time::getMillisecondCounterHiRes() < end || saves.load() < 100; ++i)
    {
        set (*p, ParamIds::latency, (float) pick (0, 40000));
        set (*p, ParamIds::maxDb, (float) (6 * pick (1, 10)));

        // The parameter state records edits in the undo history when its timer flushes them.
        pumpMessages (2);

        if (i % 3 == 0)
            p->undoManager.beginNewTransaction();

        if (i % 5 == 0)
            p->undoManager.undo();
    }

    stop = true;
    host.join();
    EXPECT_EQ (wholeSaves.load(), saves.load());

    set (*p, ParamIds::latency, 1234.0f);
    juce::MemoryBlock last;
    std::thread ([&] { p->getStateInformation (last); }).join();

    auto q = makeInstance();
    q->setStateInformation (last.getData(), (int) last.getSize());
    EXPECT_EQ (value (*q, ParamIds::latency), 1234.0f) << "a save holds the edit made just before it";
}

// Instances destroyed on a host thread while the message thread runs their timers and the audio
// thread has just stopped calling them: nothing may run on a destroyed member.
TEST (ProcessorSoak, DestructionOffTheMessageThreadWhileTimersRun)
{
    const int rounds = juce::jmax (4, (int) (soakSeconds() * 4.0));

    for (int round = 0; round < rounds; ++round)
    {
        auto a = makeInstance();
        auto b = makeInstance();
        prepare (*a);
        prepare (*b);
        std::atomic<bool> gone{ false };

        std::thread host (
            [&]
            {
                juce::AudioBuffer<float> buffer (2, 256);
                juce::MidiBuffer midi;

                for (int i = 0; i < 200; ++i)
                {
                    buffer.clear();
                    a->processBlock (buffer, midi);
                    b->processBlock (buffer, midi);
                }

                a.reset();
                b.reset();
                gone = true;
            });

        while (!gone.load())
            pumpMessages (5);

        host.join();
        pumpMessages (40);
    }

    auto fresh = makeInstance();
    EXPECT_EQ (membershipCount (*fresh), 1);
    EXPECT_EQ (fresh->sharedState->getMemberCount (1), 1) << "every destroyed instance left its group";
}
