#pragma once

#include "editor/AnalyzerGridComponent.h"
#include "editor/AnalyzerScopeComponent.h"
#include "editor/AnalyzerToolTip.h"
#include "editor/IncDecLookAndFeel.h"
#include "editor/LevelRangeSlider.h"
#include "editor/UnexpectedBypassOverlay.h"
#include "engine/KolvAudioProcessor.h"
#include "kit/BrandingPrefab.h"
#include "kit/MyAudioProcessorEditor.h"
#include "kit/MyLookAndFeel.h"
#include "kit/ParameterAttachments.h"
#include "kit/PathButton.h"
#include "kit/TextBoxSlider.h"
#include "kit/TextBoxSliderWithButtons.h"

/** The plug-in window of one instance: a control for every parameter, the curves over the grid
    with the read-out, and the messages. Everything here runs on the message thread and may
    allocate; the only engine state it writes is the analyser's display flag. */
class KolvAudioProcessorEditor : public qel::MyAudioProcessorEditor<KolvAudioProcessor>,
                                 private juce::Slider::Listener,
                                 private juce::Button::Listener,
                                 private juce::Timer
{
public:
    static constexpr int initialWidth = 807;
    static constexpr int initialHeight = 403;
    static constexpr int maximumWidth = 3840;
    static constexpr int maximumHeight = 2160;

    explicit KolvAudioProcessorEditor (KolvAudioProcessor& processorToEdit);
    ~KolvAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    friend struct KolvAudioProcessorEditorTestAccess;

    /** The group-size check, every 50 ms. */
    void timerCallback() override;

    // The window's parts, in construction order.
    qel::MyLookAndFeel lookAndFeel;
    IncDecLookAndFeel incDecLookAndFeel;
    qel::TextBoxSlider groupSlider;
    qel::TextBoxSlider underlaySlider;
    qel::TextBoxSlider genOutSlider;
    qel::TextBoxSlider fftOrderSlider;
    qel::TextBoxSlider minFreqSlider;
    qel::TextBoxSlider maxFreqSlider;
    qel::TextBoxSliderWithButtons latencyControl;
    LevelRangeSlider maxDbSlider;
    juce::TextButton autoButton;
    juce::TextButton setGenButton;
    juce::TextButton showPhaseButton;
    juce::TextButton logFreqButton;
    juce::Label groupLabel;
    juce::Label underlayLabel;
    juce::Label genOutLabel;
    juce::Label latencyLabel;
    juce::Label fftOrderLabel;
    juce::Label generatorMessage;
    juce::Label groupErrorMessage;
    juce::Label bypassedMessage;
    qel::OnOffPathButton bypassButton;
    qel::BrandingPrefab branding;
    AnalyzerScopeComponent scope;
    AnalyzerGridComponent grid;
    AnalyzerToolTip toolTip;
    UnexpectedBypassOverlay bypassOverlay;

    // The set-up steps of the constructor, in their order.
    void bindControls();
    void setTexts();
    void placeLabels();
    void setUpControls();
    void setMessageColours();
    void listenToControls();
    void addChildren();
    void setUpResizing (juce::AudioProcessor::WrapperType wrapper);

    void layOutBottomBar (juce::Rectangle<int> bottomBar);
    void layOutTopRow (juce::Rectangle<int> row);
    void layOutGraphArea (juce::Rectangle<int> graph);

    void sliderValueChanged (juce::Slider* slider) override;
    void buttonClicked (juce::Button* button) override;

    void updateControls();
    void applyFrequencyLimits (juce::Slider& moved);
    void passFrequencyRange();
    void updateGroupMessage();

    // Last member: destroyed first, so every attachment lets go of its control before it goes.
    qel::ParameterAttachments parameterAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KolvAudioProcessorEditor)
};
