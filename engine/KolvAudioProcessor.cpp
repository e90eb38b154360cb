#include "engine/KolvAudioProcessor.h"

KolvAudioProcessor::KolvAudioProcessor()
    : qel::MyAudioProcessor (createKolvParameterLayout(), createBuses())
{
}

KolvAudioProcessor::~KolvAudioProcessor() = default;

juce::AudioProcessor::BusesProperties KolvAudioProcessor::createBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

void KolvAudioProcessor::prepareToPlay (double, int) {}

void KolvAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    for (auto ch = getTotalNumInputChannels(); ch < getTotalNumOutputChannels(); ++ch)
        buffer.clear (ch, 0, buffer.getNumSamples());
}

void KolvAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    if (apvts.getRawParameterValue (ParamIds::bypass)->load() != 0.0f)
        processBlock (buffer, midi);
}

juce::AudioProcessorParameter* KolvAudioProcessor::getBypassParameter() const
{
    return apvts.getParameter (ParamIds::bypass);
}

void KolvAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    qel::MyAudioProcessor::setStateInformation (data, sizeInBytes);
    refreshWatchedParameters();
}

juce::StringArray KolvAudioProcessor::getWatchedParameterIDs() const
{
    return { ParamIds::group, ParamIds::autoOrder, ParamIds::setGen,
             ParamIds::latency, ParamIds::genOut, ParamIds::fftOrder };
}

void KolvAudioProcessor::parameterChanged (const juce::String&, float) {}

void KolvAudioProcessor::timerCallback() {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KolvAudioProcessor();
}
