#include "WindowFixture.h"
#include "support/AnalyzerTestAccess.h"
#include "support/EditorTestAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

// Meant for the ThreadSanitizer build: the audio thread, the analysis thread and the message
// thread's curve copying all run at once, as in a host.
TEST (CurveDisplaySoak, CopiesCurvesWhileAudioAndAnalysisRun)
{
    WindowUnderTest w;
    w.set (ParamIds::autoOrder, 0.0f); // a lone instance without AUTO measures its input
    w.set (ParamIds::setGen, 0.0f);
    w.processor->setRateAndBufferSizeDetails (48000.0, 512);
    w.processor->prepareToPlay (48000.0, 512);
    auto& window = w.openWindow();
    const auto parts = partsOf (window);
    parts.scope.stopTimer(); // ticks are driven below

    // The audio runs on until the display has copied a number of times, however the threads are
    // scheduled: on a loaded machine the 400 blocks alone can be over before the first copy.
    constexpr int minimumTicks = 20;
    std::atomic<int> ticks{ 0 };
    std::atomic<bool> audioDone{ false };
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 512);
            juce::MidiBuffer midi;
            juce::Random random (1);

            for (int block = 0; block < 400 || ticks.load() < minimumTicks; ++block)
            {
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < 512; ++i)
                        buffer.setSample (ch, i, random.nextFloat() - 0.5f);

                w.processor->processBlock (buffer, midi);
            }

            audioDone = true;
        });

    while (!audioDone.load())
    {
        AnalyzerScopeComponentTestAccess::tick (parts.scope);
        ++ticks;
    }
    audio.join();

    // With the thread stopped, one more pass and one more copy show where the soak ended up.
    w.processor->analyzer.stopThread (-1);
    AnalyzerThreadTestAccess::runPass (w.processor->analyzer);
    AnalyzerScopeComponentTestAccess::tick (parts.scope);

    for (const auto* curve : { &parts.scope.magnitude[0], &parts.scope.magnitude[1], &parts.scope.phase[0] })
    {
        EXPECT_FALSE (curve->path.isEmpty());
        const auto b = curve->path.getBounds();
        EXPECT_TRUE (std::isfinite (b.getX()) && std::isfinite (b.getBottom()) &&
                     std::isfinite (b.getRight()));
    }
}
