/*
 * Small VST3 host that the demo and the host tests use to load a bundle and drive it as a DAW
 * would. scan looks in the bundle and keeps the description of the plug-in, and createInstance
 * turns that description into a prepared instance, so scan must succeed first. The free functions
 * then work on such an instance: they list, find and set parameters, save and restore state, and
 * process audio.
 */
#include "TestHost.h"

namespace testhost
{

TestHost::TestHost (juce::File bundleToLoad)
    : bundle (std::move (bundleToLoad))
{
}

// On failure returns false with the reason in error and leaves the stored description as it was.
bool TestHost::scan (juce::String& error)
{
    if (!bundle.exists())
    {
        error = "no bundle at " + bundle.getFullPathName();
        return false;
    }

    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    if (found.isEmpty())
    {
        error = "no VST3 plug-in found in " + bundle.getFullPathName();
        return false;
    }

    // Copied, because the array deletes its descriptions when this function returns. If a bundle
    // holds several plug-ins, the first one is used.
    description = *found.getFirst();
    return true;
}

std::unique_ptr<juce::AudioPluginInstance> TestHost::createInstance (double sampleRate, int blockSize,
                                                                     juce::String& error)
{
    auto instance = format.createInstanceFromDescription (description, sampleRate, blockSize, error);

    // JUCE has already put the reason into error, so the caller can report it directly.
    if (instance == nullptr)
        return nullptr;

    // The bus layout, rate and block size are settled before prepareToPlay, since a processor may
    // size its buffers there from what it finds.
    instance->enableAllBuses();
    instance->setRateAndBufferSizeDetails (sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);
    return instance;
}

juce::File TestHost::bundleOfBinary (const juce::File& binary)
{
    // In the VST3 layout the binary lies at Name.vst3/Contents/<architecture>/<binary>, so the
    // third parent is the bundle itself.
    return binary.getParentDirectory().getParentDirectory().getParentDirectory();
}

juce::File TestHost::installedBundle (const juce::String& bundleName)
{
    // The per-user VST3 folder on Linux; Name becomes ~/.vst3/Name.vst3.
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory)
        .getChildFile (".vst3")
        .getChildFile (bundleName + ".vst3");
}

std::vector<HostParameter> listParameters (juce::AudioPluginInstance& instance)
{
    std::vector<HostParameter> result;

    for (auto* p : instance.getParameters())
        result.push_back ({ p->getName (1024), p->getCurrentValueAsText(), p->getLabel(), p->getValue(),
                            p->isAutomatable() });

    return result;
}

// Needs the exact name, including case, and returns null if no parameter has it. The 1024 is the
// longest name length asked for, so names are not cut short before the comparison.
juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& name)
{
    for (auto* p : instance.getParameters())
        if (p->getName (1024) == name)
            return p;

    return nullptr;
}

void setParameter (juce::AudioProcessorParameter& parameter, float normalisedValue)
{
    // The gesture brackets the change as a user's drag would, and each begin needs its matching
    // end.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalisedValue);
    parameter.endChangeGesture();
}

juce::MemoryBlock saveState (juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock block;
    instance.getStateInformation (block);
    return block;
}

void restoreState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state)
{
    instance.setStateInformation (state.getData(), (int) state.getSize());
}

void processBlock (juce::AudioPluginInstance& instance, juce::AudioBuffer<float>& buffer)
{
    // Starts empty on each call, so no MIDI carries over between blocks. The audio buffer is
    // processed in place and holds the output afterwards.
    juce::MidiBuffer midi;
    instance.processBlock (buffer, midi);
}

} // namespace testhost
