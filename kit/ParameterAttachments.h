#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace qel
{

/** Owns a window's control-to-parameter bindings. The window declares it as its last member, so
    the bindings go before the controls they hold. Message thread only; may allocate. */
class ParameterAttachments
{
public:
    explicit ParameterAttachments (juce::AudioProcessorValueTreeState& stateToUse);
    ~ParameterAttachments();

    /** An ID that names no parameter gives an attachment that binds nothing. */
    void addSlider (juce::Slider& slider, const juce::String& parameterId);
    void addButton (juce::Button& button, const juce::String& parameterId);

private:
    juce::AudioProcessorValueTreeState& state;
    // Declared sliders first, so button attachments are released first.
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>> sliderAttachments;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>> buttonAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterAttachments)
};

} // namespace qel
