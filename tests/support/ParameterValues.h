#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Sets a parameter by its value in its own range, as a control or the host does: notifying the
    host, on the calling thread, where the parameter state then calls its listeners. */
inline void setPlainValue (juce::RangedAudioParameter& parameter, float value)
{
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline void setPlainValue (juce::AudioProcessorValueTreeState& state, juce::StringRef id, float value)
{
    auto* parameter = state.getParameter (id);
    jassert (parameter != nullptr);
    setPlainValue (*parameter, value);
}

/** Any thread: the value in the parameter's own range, as the audio and analysis threads read it. */
inline float plainValue (const juce::AudioProcessorValueTreeState& state, juce::StringRef id)
{
    return state.getRawParameterValue (id)->load();
}
