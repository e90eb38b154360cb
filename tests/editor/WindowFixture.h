/*
 * Builds a processor as if a chosen plug-in format had created it, and opens its editor and reads
 * or sets its parameters for the tests. The window refers to the processor and so has to be
 * destroyed first.
 */
#pragma once

#include "editor/KolvAudioProcessorEditor.h"
#include "engine/KolvAudioProcessor.h"
#include "support/MessagePump.h"
#include "support/ParameterValues.h"

#include <memory>

/** A processor of the given wrapper kind, with or without its window. */
struct WindowUnderTest
{
    explicit WindowUnderTest (
        juce::AudioProcessor::WrapperType wrapper = juce::AudioProcessor::wrapperType_VST3)
    {
        /* JUCE reads this type while the processor is being constructed; it is put back afterwards
           so that later processors do not inherit it. */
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

    void set (const juce::String& id, float value) { setPlainValue (processor->apvts, id, value); }
    float value (const juce::String& id) { return plainValue (processor->apvts, id); }

    std::unique_ptr<KolvAudioProcessor> processor;
    std::unique_ptr<KolvAudioProcessorEditor> window;
};
