#include "editor/KolvAudioProcessorEditor.h"
#include "engine/KolvAudioProcessor.h"

// Lives with the editor so that the engine does not depend on the window's code.
juce::AudioProcessorEditor* KolvAudioProcessor::createEditor()
{
    return new KolvAudioProcessorEditor (*this);
}
