/*
 * Runs two analysers at once under the traffic of a plug-in host and checks that nothing
 * non-finite or malformed comes out. An audio thread fills captures whose ready flag is down, the
 * analysis threads turn them into paths and shared group results, and an editor thread copies the
 * paths under pathLock. Each analyser draws the other's group as its underlay, so both read and
 * write the same SharedGroupState. The analysers are stopped first, then the two helper threads
 * are joined, and only then are the final results checked.
 */
#include "engine/AnalyzerThread.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
// An empty path is accepted because the editor may look before the first pass has drawn anything.
// Otherwise the bounding box stands in for the single points.
bool isWellFormed (const juce::Path& path)
{
    if (path.isEmpty())
        return true;

    const auto b = path.getBounds();
    return std::isfinite (b.getX()) && std::isfinite (b.getY()) && std::isfinite (b.getRight()) &&
           std::isfinite (b.getBottom());
}

/** Two measuring instances in groups 1 and 2, each showing the other's curves as underlay. */
struct SoakInstance
{
    // Keeps a pointer to its own owner member in the analyser, so an instance has to stay where it
    // was built. The analyser is declared last and thus destroyed first, while the processor and
    // owner it refers to still exist.
    SoakInstance (juce::SharedResourcePointer<SharedGroupState>& shared, int group, int underlay)
        : owner (group)
    {
        processor.setValue (ParamIds::group, (float) group);
        processor.setValue (ParamIds::underlay, (float) underlay);
        analyzer = std::make_unique<KolvAnalyzer> (processor.apvts, shared);
        analyzer->sampleRate = 48000.0f;
        analyzer->numChannels = 2;
        analyzer->displayActive = true;
        analyzer->ownerGroup = &owner;
    }

    TestProcessor processor;
    std::atomic<int> owner;
    std::unique_ptr<KolvAnalyzer> analyzer;
};

// Every thread the host would run around two analysers: an audio thread handing over periods by the
// capture handshake, both analysis threads, and an editor that copies paths only when it gets the
// lock at once. Built for ThreadSanitizer; the checks are on the data, never on timing.
TEST (AnalyzerSoak, AudioWriterTwoAnalysersAndTryLockReaderLeaveFiniteWellFormedResults)
{
    juce::SharedResourcePointer<SharedGroupState> shared;
    SoakInstance one (shared, 1, 2), two (shared, 2, 1);
    KolvAnalyzer* analyzers[] = { one.analyzer.get(), two.analyzer.get() };

    std::atomic<bool> stop{ false };
    std::atomic<int> handedOver{ 0 }, pathCopies{ 0 }, badPaths{ 0 };

    std::thread audio (
        [&]
        {
            const int sizes[] = { 1024, 4096, 32768 };
            int round = 0;

            while (!stop.load())
            {
                for (auto* a : analyzers)
                {
                    for (auto& capture : a->captures)
                    {
                        // A raised flag means the analyser has not finished with this snapshot, so
                        // it is left alone. The acquire load keeps the writes below from moving
                        // ahead of this check.
                        if (capture.ready.load (std::memory_order_acquire))
                            continue;

                        // The size changes after every seven handovers: rounds 0 to 6 use 1024, 7
                        // to 13 use 4096, 14 to 20 use 32768, then it starts over.
                        const int n = sizes[(round / 7) % 3];
                        std::fill (capture.snapshot.begin(), capture.snapshot.begin() + n, 0.0f);
                        capture.snapshot[(size_t) (round % 13)] = 0.25f;
                        // Every fifth period ends in a NaN, and the results still have to be
                        // finite. Index n - 1 cannot collide with the impulse, which stays within
                        // the first 13 samples.
                        capture.snapshot[(size_t) (n - 1)] = (round % 5 == 0) ? std::nanf ("") : -0.125f;
                        capture.capturedSize = n;
                        capture.latencyOffset = round % 17;
                        // Has to come last: the release store makes the samples, size and offset
                        // visible to the thread that sees the flag raised.
                        capture.ready.store (true, std::memory_order_release);
                        ++handedOver;
                        ++round;
                    }
                }

                std::this_thread::yield();
            }
        });

    std::thread editor (
        [&]
        {
            while (!stop.load())
            {
                for (auto* a : analyzers)
                {
                    const juce::ScopedTryLock lock (a->pathLock);

                    // A busy lock means skipping this analyser for now, as an editor must not wait
                    // for an analysis pass.
                    if (!lock.isLocked())
                        continue;

                    for (int c = 0; c < 2; ++c)
                    {
                        const auto i = (size_t) c;
                        const juce::Path copies[] = { a->magnitudePaths[i], a->phasePaths[i],
                                                      a->underlayMagnitudePaths[i],
                                                      a->underlayPhasePaths[i] };

                        for (const auto& p : copies)
                            if (!isWellFormed (p))
                                ++badPaths;
                    }

                    ++pathCopies;
                }

                std::this_thread::yield();
            }
        });

    for (auto* a : analyzers)
        a->startThread();

    // At least two seconds, and long enough for real traffic however slow the machine.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };

    // The 60 second limit turns a stalled thread into failed count checks below instead of an
    // endless loop.
    while (elapsed() < std::chrono::seconds (60) &&
           (elapsed() < std::chrono::seconds (2) || handedOver.load() < 40 || pathCopies.load() < 20))
        std::this_thread::sleep_for (std::chrono::milliseconds (10));

    // A negative timeout waits for the thread to end by itself, however long that takes. The
    // writer and the editor are still running, so stopping is tested under load as well.
    for (auto* a : analyzers)
        a->stopThread (-1);

    stop = true;
    // Both threads use locals of this test by reference and have to be joined before it returns;
    // destroying a joinable std::thread terminates the program.
    audio.join();
    editor.join();

    EXPECT_GE (handedOver.load(), 40);
    EXPECT_GE (pathCopies.load(), 20);
    EXPECT_EQ (badPaths.load(), 0);

    for (int g : { 1, 2 })
    {
        for (int c = 0; c < 2; ++c)
        {
            const juce::ScopedReadLock lock (shared->resultLocks[(size_t) g]);
            const auto& m = shared->magnitudes[(size_t) g][(size_t) c];
            const auto& p = shared->phases[(size_t) g][(size_t) c];
            // Valid sizes are n / 2 + 1 for the three period lengths. Which one came last depends
            // on timing, so any of them passes, but an empty result does not.
            EXPECT_TRUE (m.size() == 513 || m.size() == 2049 || m.size() == 16385)
                << "group " << g << " channel " << c << ": " << m.size() << " bins";
            EXPECT_EQ (m.size(), p.size());
            EXPECT_TRUE (std::all_of (m.begin(), m.end(), [] (float v) { return std::isfinite (v); }));
            EXPECT_TRUE (std::all_of (p.begin(), p.end(), [] (float v) { return std::isfinite (v); }));
        }
    }

    // No other thread is left by now, so the paths can be read without pathLock.
    for (auto* a : analyzers)
        for (int c = 0; c < 2; ++c)
            EXPECT_TRUE (isWellFormed (a->magnitudePaths[(size_t) c]) &&
                         isWellFormed (a->underlayPhasePaths[(size_t) c]));
}
} // namespace
