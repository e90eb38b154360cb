#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace testhost
{

/** Loads a VST3 bundle as a DAW does, through JUCE's VST3 hosting. Message thread only. */
class TestHost
{
public:
    explicit TestHost (juce::File bundle);

    /** Scans the bundle; false with a reason when it holds no usable plug-in. */
    bool scan (juce::String& error);

    const juce::PluginDescription& getDescription() const { return description; }

    /** A new instance, prepared with the given rate and block size; null with a reason on failure. */
    std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize,
                                                               juce::String& error);

    /** The bundle that the build produced next to a plug-in binary (…/Contents/x86_64-linux/x.so). */
    static juce::File bundleOfBinary (const juce::File& binary);

    /** The bundle as installed for the current user: ~/.vst3/<name>.vst3. */
    static juce::File installedBundle (const juce::String& bundleName);

private:
    juce::File bundle;
    juce::VST3PluginFormat format;
    juce::PluginDescription description;
};

/** One host parameter as the host lists it. */
struct HostParameter
{
    juce::String name;
    juce::String text;
    juce::String label;
    float normalisedValue = 0.0f;
    bool automatable = false;
};

std::vector<HostParameter> listParameters (juce::AudioPluginInstance& instance);

/** The host parameter with that name, or null. */
juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name);

/** Sets a parameter as host automation does (normalised value, with a gesture). */
void setParameter (juce::AudioProcessorParameter& parameter, float normalisedValue);

juce::MemoryBlock saveState (juce::AudioPluginInstance& instance);
void restoreState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state);

/** Runs one block through the instance in place. */
void processBlock (juce::AudioPluginInstance& instance, juce::AudioBuffer<float>& buffer);

} // namespace testhost
