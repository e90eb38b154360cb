#pragma once

#include "editor/KolvAudioProcessorEditor.h"
#include "engine/KolvAudioProcessor.h"

#include <memory>

/** Sets a parameter by its value in its own range, as a host does (notifying, on the calling thread). */
inline void setParameter (juce::AudioProcessorValueTreeState& state, const juce::String& id, float value)
{
    auto* p = state.getParameter (id);
    p->setValueNotifyingHost (p->convertTo0to1 (value));
}

inline float parameterValue (juce::AudioProcessorValueTreeState& state, const juce::String& id)
{
    return state.getRawParameterValue (id)->load();
}

/** Lets queued messages (asynchronous slider notifications, attachment updates) run. */
inline void pumpMessages (int milliseconds = 60)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** A processor of the given wrapper kind, with or without its window. */
struct WindowUnderTest
{
    explicit WindowUnderTest (
        juce::AudioProcessor::WrapperType wrapper = juce::AudioProcessor::wrapperType_VST3)
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin (wrapper);
        processor = std::make_unique<KolvAudioProcessor>();
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    }

    ~WindowUnderTest() { closeWindow(); }

    KolvAudioProcessorEditor& openWindow()
    {
        window.reset (dynamic_cast<KolvAudioProcessorEditor*> (processor->createEditor()));
        return *window;
    }

    void closeWindow() { window.reset(); }

    void set (const juce::String& id, float value) { setParameter (processor->apvts, id, value); }
    float value (const juce::String& id) { return parameterValue (processor->apvts, id); }

    std::unique_ptr<KolvAudioProcessor> processor;
    std::unique_ptr<KolvAudioProcessorEditor> window;
};
