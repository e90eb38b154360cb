#pragma once

#include "engine/ParameterLayout.h"
#include "kit/MyAudioProcessor.h"

/** The engine's processor: one per plug-in instance. */
class KolvAudioProcessor : public qel::MyAudioProcessor, private juce::Timer
{
public:
    KolvAudioProcessor();
    ~KolvAudioProcessor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    // Audio thread.
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override { return 0.0; }
    juce::AudioProcessorParameter* getBypassParameter() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::StringArray getWatchedParameterIDs() const override;

private:
    static BusesProperties createBuses();

    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KolvAudioProcessor)
};
