/*
 * Ties sliders and buttons to the parameters of one value tree state, creating one JUCE attachment
 * per control and holding it until this object goes.
 */
#include "kit/ParameterAttachments.h"

namespace qel
{

ParameterAttachments::ParameterAttachments (juce::AudioProcessorValueTreeState& stateToUse)
    : state (stateToUse)
{
}

ParameterAttachments::~ParameterAttachments() = default;

void ParameterAttachments::addSlider (juce::Slider& slider, const juce::String& parameterId)
{
    // Constructing the attachment also gives the slider the parameter's range and current value,
    // replacing any set before.
    sliderAttachments.push_back (
        std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, slider));
}

void ParameterAttachments::addButton (juce::Button& button, const juce::String& parameterId)
{
    buttonAttachments.push_back (
        std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, parameterId, button));
}

} // namespace qel
