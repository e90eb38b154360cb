// The processor's audio callback: the role of each block, the impulse train of the generator and
// the capture of the measuring instance. Audio thread only.
#include "engine/KolvAudioProcessor.h"

#include "engine/ChannelCapture.h"
#include "engine/FftOrder.h"

#include <algorithm>

void KolvAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processCallManager.markProcessCall();

    const int numSamples = buffer.getNumSamples();

    // Hosts flush parameters with empty blocks; one must not count as a turn in the role detection.
    if (numSamples <= 0)
        return;

    auto& state = *sharedState;
    const int group = currentGroup.load();

    if (state.getMemberCount (group) > maxInstancesPerGroup)
        return;

    const juce::ScopedNoDenormals noDenormals;

    const int numInputs = juce::jmin (getTotalNumInputChannels(), buffer.getNumChannels());
    const int numOutputs = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());
    const int fftSize = 1 << juce::jlimit (FftOrder::minimum, FftOrder::maximum, state.getFftOrder (group));

    for (int ch = numInputs; ch < numOutputs; ++ch)
        buffer.clear (ch, 0, numSamples);

    const bool generator = decideRole (group, fftSize);
    isGenerator.store (generator);
    analyzer.isGenerator.store (generator);

    if (isBypassOn())
        return;

    if (generator)
    {
        writeImpulseTrain (buffer, group, numInputs, fftSize);
    }
    else
    {
        captureInput (buffer, numInputs);
        buffer.clear();
    }
}

void KolvAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    if (isBypassOn())
        processBlock (buffer, midi);
}

// The parameter's own reading: a NaN from a host or a restore is off, which is what the host shows.
bool KolvAudioProcessor::isBypassOn() const noexcept
{
    return bypassValue->load() >= 0.5f;
}

void KolvAudioProcessor::setRingSizes (int ringLength) noexcept
{
    for (auto& capture : analyzer.captures)
        capture.ringSize = ringLength;
}

bool KolvAudioProcessor::decideRole (int group, int fftSize)
{
    auto& state = *sharedState;
    const int ringLength = juce::jmin (fftSize, ChannelCapture::capacity);

    if (state.isAutoOrder (group))
        return decideAutoRole (group, fftSize, ringLength);

    setRingSizes (ringLength);
    return state.getGeneratorId (group) == instanceId;
}

// An instance that finds its own id in the order list has run twice with no generator block in
// between: it was processed first, so it generates. The measuring instance aligns its ring with
// the generator's period on every block, so that each captured period starts at the impulse.
bool KolvAudioProcessor::decideAutoRole (int group, int fftSize, int ringLength)
{
    auto& state = *sharedState;
    const auto g = (size_t) group;
    bool found = false;

    {
        const juce::ScopedReadLock lock (state.memberLocks[g]);
        const auto& order = state.processOrder[g];
        found = std::find (order.begin(), order.end(), instanceId) != order.end();
    }

    const bool generator = found || state.getMemberCount (group) == 1;

    if (generator)
    {
        state.clearProcessOrder (group);
        const juce::ScopedWriteLock lock (state.memberLocks[g]);
        state.generatorPositions[g] = fftSize - generatorCounter;
    }
    else
    {
        setRingSizes (ringLength);
        int position = 0;

        {
            const juce::ScopedReadLock lock (state.memberLocks[g]);
            position = state.generatorPositions[g];
        }

        const int r = position % fftSize;

        for (auto& capture : analyzer.captures)
            capture.writeIndex = (fftSize - r) % capture.ringSize;
    }

    {
        // The list was reserved for more than a group's members: no allocation here.
        const juce::ScopedWriteLock lock (state.memberLocks[g]);
        state.processOrder[g].push_back (instanceId);
    }

    return generator;
}

void KolvAudioProcessor::writeImpulseTrain (juce::AudioBuffer<float>& buffer, int group, int numInputs,
                                            int fftSize)
{
    buffer.clear();

    const float gain = juce::Decibels::decibelsToGain (sharedState->getGeneratorLevel (group));
    const int numSamples = buffer.getNumSamples();
    int i = 0;

    // A counter left beyond a shrunk period comes back into range after its first sample.
    if (generatorCounter >= fftSize)
    {
        generatorCounter = (generatorCounter + 1) % fftSize;
        i = 1;
    }

    while (i < numSamples)
    {
        if (generatorCounter == 0)
            for (int ch = 0; ch < numInputs; ++ch)
                buffer.setSample (ch, i, gain);

        const int run = juce::jmin (numSamples - i, fftSize - generatorCounter);
        generatorCounter += run;

        if (generatorCounter == fftSize)
            generatorCounter = 0;

        i += run;
    }
}

void KolvAudioProcessor::captureInput (const juce::AudioBuffer<float>& buffer, int numInputs)
{
    const int numSamples = buffer.getNumSamples();
    const int numCaptured = juce::jmin (numInputs, (int) analyzer.captures.size());

    for (int c = 0; c < numCaptured; ++c)
    {
        auto& capture = analyzer.captures[(size_t) c];
        const float* input = buffer.getReadPointer (c);
        const int ringLength = capture.ringSize;
        int i = 0;

        // An index left beyond a shrunk ring takes one more sample there, then wraps.
        if (capture.writeIndex >= ringLength)
        {
            capture.live[(size_t) capture.writeIndex] = input[0];
            capture.writeIndex = (capture.writeIndex + 1) % ringLength;
            i = 1;
        }

        while (i < numSamples)
        {
            if (capture.writeIndex == 0 && !capture.ready.load (std::memory_order_acquire))
            {
                // Only the period is analysed; the rest of the ring may hold a longer period's leftovers.
                std::copy_n (capture.live.begin(), ringLength, capture.snapshot.begin());
                capture.capturedSize = ringLength;
                capture.ready.store (true, std::memory_order_release);
            }

            const int run = juce::jmin (numSamples - i, ringLength - capture.writeIndex);
            std::copy (input + i, input + i + run, capture.live.begin() + capture.writeIndex);
            capture.writeIndex += run;

            if (capture.writeIndex == ringLength)
                capture.writeIndex = 0;

            i += run;
        }
    }
}
