#pragma once

#include "kit/MyColours.h"
#include "kit/ParameterAttachments.h"
#include "kit/UndoManagerSetup.h"

#include <map>

namespace qel
{

/** The kit's window base: binds controls to parameters by ID, answers the host's questions about
    which parameter a control belongs to, highlights controls for the host, and gives keyboard undo
    with automatic undo transactions. Message thread only; binding allocates, nothing locks.

    The derived window owns the ParameterAttachments as its last member and passes it here; it is
    not built yet when this constructor runs, so it is used only from the derived constructor body. */
template <typename ProcessorType>
class MyAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    MyAudioProcessorEditor (ProcessorType& processorToUse, ParameterAttachments& attachmentsToUse)
        : juce::AudioProcessorEditor (processorToUse)
        , processor (processorToUse)
        , undoManagerSetup (processorToUse.undoManager, *this)
        , attachments (attachmentsToUse)
    {
    }

    ~MyAudioProcessorEditor() override {}

    void attachSlider (juce::Slider& slider, const juce::String& parameterId)
    {
        attachments.addSlider (slider, parameterId);
        nameAfterParameter (slider, parameterId);
    }

    void attachButton (juce::Button& button, const juce::String& parameterId)
    {
        attachments.addButton (button, parameterId);
        nameAfterParameter (button, parameterId);
    }

    /** Called by the plug-in wrappers, on the message thread: -1 for a control that is not bound. */
    int getControlParameterIndex (juce::Component& control) override
    {
        const auto found = parameterIndices.find (&control);
        return found != parameterIndices.end() ? found->second : -1;
    }

    /** Called by the plug-in wrappers, on the message thread, when the host (un)highlights a
        parameter's control. */
    void setControlHighlight (ParameterControlHighlightInfo info) override
    {
        if (info.parameterIndex < 0)
            return;

        for (const auto& entry : parameterIndices)
        {
            if (getControlParameterIndex (*entry.first) == info.parameterIndex)
            {
                entry.first->setColour (MyColourIds::hostHighlightColourId,
                                        info.isHighlighted ? info.suggestedColour : juce::Colour());
                return;
            }
        }
    }

protected:
    ProcessorType& processor;
    UndoManagerSetup undoManagerSetup;
    ParameterAttachments& attachments;
    std::map<juce::Component*, int> parameterIndices;

private:
    void nameAfterParameter (juce::Component& control, const juce::String& parameterId)
    {
        // An unknown ID binds nothing, so the control stays unnamed and answers -1 to the host.
        auto* parameter = processor.apvts.getParameter (parameterId);

        if (parameter == nullptr)
            return;

        parameterIndices[&control] = parameter->getParameterIndex();
        control.setComponentID (parameterId);
        control.setName (parameter->getName (1024));
        control.setTitle (parameter->getName (1024));
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyAudioProcessorEditor)
};

} // namespace qel
