/*
 * Drives two plug-in instances and a processing callback from a single thread. Call prepare before
 * any cycle, as it sizes the buffers, stores the sample rate and stops the analyzer threads. Each
 * cycle then sends one shared buffer through the whole chain and runs the analysis passes, after
 * which the group's curves can be read. The ready-made filter and delay callbacks carry their own
 * state from one cycle to the next.
 */
#include "support/TwoInstanceHarness.h"
#include "support/AnalyzerTestAccess.h"

#include "support/ParameterValues.h"

#include <deque>

TwoInstanceHarness::TwoInstanceHarness()
{
    for (auto& instance : instances)
        instance = createInstance();
}

TwoInstanceHarness::~TwoInstanceHarness() = default;

std::unique_ptr<KolvAudioProcessor> TwoInstanceHarness::createInstance()
{
    std::unique_ptr<juce::AudioProcessor> made (createPluginFilter());
    auto* kolv = dynamic_cast<KolvAudioProcessor*> (made.get());
    jassert (kolv != nullptr);
    // Ownership must leave made before it goes out of scope, or the returned pointer would refer
    // to a deleted object.
    made.release();
    return std::unique_ptr<KolvAudioProcessor> (kolv);
}

void TwoInstanceHarness::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = newSampleRate;
    buffer.setSize (2, maxBlockSize);
    output.setSize (2, maxBlockSize);

    for (auto& instance : instances)
    {
        // Set first, so that code inside prepareToPlay that asks the processor for its rate or
        // block size gets the new values.
        instance->setRateAndBufferSizeDetails (newSampleRate, maxBlockSize);
        instance->prepareToPlay (newSampleRate, maxBlockSize);

        // The passes run in runCycle instead, on this thread.
        instance->analyzer.stopThread (-1);
    }
}

void TwoInstanceHarness::runCycle (int blockSize)
{
    buffer.setSize (buffer.getNumChannels(), blockSize, false, false, true);
    // Without this the second instance's last output would be fed back into the first.
    buffer.clear();

    instances[0]->processBlock (buffer, midi);

    if (processing)
        processing (buffer);

    instances[1]->processBlock (buffer, midi);
    output.makeCopyOf (buffer, true);

    for (auto& instance : instances)
        AnalyzerThreadTestAccess::runPass (instance->analyzer);
}

void TwoInstanceHarness::run (int numSamples, const std::vector<int>& blockSizes)
{
    jassert (!blockSizes.empty());

    // The last block is not shortened: 1000 samples with sizes 512 and 256 run as 512, 256, 512,
    // which is 1280. Sizes must be positive for the loop to end.
    for (size_t i = 0; numSamples > 0; ++i)
    {
        const int size = blockSizes[i % blockSizes.size()];
        runCycle (size);
        numSamples -= size;
    }
}

void TwoInstanceHarness::runUntilSettled (const std::vector<int>& blockSizes, double settleSeconds)
{
    // For example, order 12 at 48 kHz gives a period of 4096; three periods (12288) exceed 0.25 s
    // (12000), so 17408 samples are requested in total.
    const int period = 1 << first().sharedState->getFftOrder (first().currentGroup.load());
    const int settle = juce::jmax (3 * period, (int) std::ceil (settleSeconds * sampleRate));

    // One more period after settling, plus a little: the latest capture is then a settled period.
    run (settle + period + period / 4, blockSizes);
}

TwoInstanceHarness::Curves TwoInstanceHarness::published (const KolvAudioProcessor& instance,
                                                          int channel) const
{
    auto& state = *instance.sharedState;
    const auto group = (size_t) instance.currentGroup.load();
    // Both vectors are copied into the result before the lock is released.
    const juce::ScopedReadLock lock (state.resultLocks[group]);
    return { state.magnitudes[group][(size_t) channel], state.phases[group][(size_t) channel] };
}

void TwoInstanceHarness::setParameter (KolvAudioProcessor& instance, const char* id, float value)
{
    auto* parameter = instance.apvts.getParameter (id);
    jassert (parameter != nullptr);
    parameter->beginChangeGesture();
    setPlainValue (*parameter, value);
    parameter->endChangeGesture();
}

TwoInstanceHarness::Processing TwoInstanceHarness::biquad (const ReferenceBiquad& filter, int numChannels)
{
    // Each channel needs its own copy because the filter state must not mix between channels. The
    // copies start from whatever state the given filter holds.
    std::vector<ReferenceBiquad> filters ((size_t) numChannels, filter);

    return [filters] (juce::AudioBuffer<float>& audio) mutable
    {
        for (int ch = 0; ch < juce::jmin ((int) filters.size(), audio.getNumChannels()); ++ch)
        {
            auto* samples = audio.getWritePointer (ch);

            for (int i = 0; i < audio.getNumSamples(); ++i)
                samples[i] = (float) filters[(size_t) ch].processSample ((double) samples[i]);
        }
    };
}

TwoInstanceHarness::Processing TwoInstanceHarness::delay (int samples, int numChannels)
{
    std::vector<std::deque<float>> lines ((size_t) numChannels, std::deque<float> ((size_t) samples, 0.0f));

    return [lines] (juce::AudioBuffer<float>& audio) mutable
    {
        for (int ch = 0; ch < juce::jmin ((int) lines.size(), audio.getNumChannels()); ++ch)
        {
            auto& line = lines[(size_t) ch];
            auto* data = audio.getWritePointer (ch);

            for (int i = 0; i < audio.getNumSamples(); ++i)
            {
                // Pushing before reading makes a delay of 0 work: the sample just pushed is also
                // the front. With a delay of 2, inputs 1, 2, 3 come out as 0, 0, 1.
                line.push_back (data[i]);
                data[i] = line.front();
                line.pop_front();
            }
        }
    };
}
