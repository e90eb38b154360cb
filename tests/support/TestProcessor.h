#pragma once

#include "engine/ParameterLayout.h"
#include "kit/MyAudioProcessor.h"
#include "support/ParameterValues.h"

#include <utility>
#include <vector>

/** A kit processor with the plug-in's thirteen parameters and nothing else: for tests of parts
    that need a parameter state but not the engine. Records every listener call. */
class TestProcessor : public qel::MyAudioProcessor
{
public:
    explicit TestProcessor (juce::StringArray watched = {})
        : qel::MyAudioProcessor (createKolvParameterLayout(),
                                 BusesProperties()
                                     .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                     .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
        , watchedIds (std::move (watched))
    {
    }

    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }

    juce::StringArray getWatchedParameterIDs() const override { return watchedIds; }

    void parameterChanged (const juce::String& id, float value) override { calls.emplace_back (id, value); }

    /** Sets a parameter by its value in its own range, as the host would (notifying). */
    void setValue (const juce::String& id, float value) { setPlainValue (apvts, id, value); }

    float value (const juce::String& id) const { return plainValue (apvts, id); }

    juce::StringArray watchedIds;
    std::vector<std::pair<juce::String, float>> calls;
};
