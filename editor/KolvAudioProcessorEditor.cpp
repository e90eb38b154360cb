#include "editor/KolvAudioProcessorEditor.h"

#include "TonvisorBinaryData.h"
#include "editor/WindowColours.h"

#include <cmath>

namespace
{
const juce::Colour groupErrorText{ 0xffff0000 };
const juce::Colour incDecButtonColour{ 0xff191919 };

juce::String powerSymbolPath()
{
    return juce::String::fromUTF8 (TonvisorBinary::power_symbol_svgpath,
                                   TonvisorBinary::power_symbol_svgpathSize);
}
} // namespace

KolvAudioProcessorEditor::KolvAudioProcessorEditor (KolvAudioProcessor& processorToEdit)
    : qel::MyAudioProcessorEditor<KolvAudioProcessor> (processorToEdit, parameterAttachments)
    , bypassButton (powerSymbolPath(), qel::MyColours::onState, qel::MyColours::alert)
    , branding (JucePlugin_Name, juce::URL (TONVISOR_MAKER_SITE))
    , scope (processorToEdit.analyzer)
    , bypassOverlay (processorToEdit.processCallManager.notProcessing)
    , parameterAttachments (processorToEdit.apvts)
{
    // A window that only relied on the process-wide default would lose the kit's look when
    // another instance's window, the current default, closes first.
    setLookAndFeel (&lookAndFeel);
    setAccessible (false);

    attachSlider (groupSlider, ParamIds::group);
    attachButton (autoButton, ParamIds::autoOrder);
    attachButton (setGenButton, ParamIds::setGen);
    attachSlider (latencyControl.slider, ParamIds::latency);
    attachSlider (genOutSlider, ParamIds::genOut);
    attachSlider (fftOrderSlider, ParamIds::fftOrder);
    attachSlider (maxDbSlider, ParamIds::maxDb);
    attachSlider (minFreqSlider, ParamIds::minFreq);
    attachSlider (maxFreqSlider, ParamIds::maxFreq);
    attachButton (showPhaseButton, ParamIds::showPhase);
    attachButton (logFreqButton, ParamIds::logFreq);
    attachSlider (underlaySlider, ParamIds::underlay);
    attachButton (bypassButton, ParamIds::bypass);

    groupLabel.setText ("Group", juce::dontSendNotification);
    underlayLabel.setText ("< Underlay", juce::dontSendNotification);
    genOutLabel.setText ("Generator out", juce::dontSendNotification);
    latencyLabel.setText ("Latency", juce::dontSendNotification);
    fftOrderLabel.setText ("FFT Order", juce::dontSendNotification);
    generatorMessage.setText ("This instance is set as a signal generator.", juce::dontSendNotification);
    groupErrorMessage.setText ("There cannot be more than " +
                                   juce::String (KolvAudioProcessor::maxInstancesPerGroup) +
                                   " instances per group!",
                               juce::dontSendNotification);
    bypassedMessage.setText ("Bypassed", juce::dontSendNotification);

    autoButton.setButtonText ("AUTO");
    setGenButton.setButtonText ("SET AS GEN.");
    showPhaseButton.setButtonText ("SHOW PHASE");
    logFreqButton.setButtonText ("LOG");

    for (auto* label : { &groupLabel, &latencyLabel, &genOutLabel, &fftOrderLabel })
        label->setJustificationType (juce::Justification::centredRight);

    for (auto* message : { &generatorMessage, &groupErrorMessage, &bypassedMessage })
        message->setJustificationType (juce::Justification::centred);

    groupLabel.attachToComponent (&groupSlider, true);
    latencyLabel.attachToComponent (&latencyControl, true);
    genOutLabel.attachToComponent (&genOutSlider, true);
    fftOrderLabel.attachToComponent (&fftOrderSlider, true);
    underlayLabel.attachToComponent (&underlaySlider, true);

    for (juce::Button* button : { &autoButton, &setGenButton, &showPhaseButton, &logFreqButton })
        button->setClickingTogglesState (true);
    bypassButton.setClickingTogglesState (true);

    // The slider's upper "+" button lowers MAXDB, so the curves grow taller.
    const auto maxDbRange = processorToEdit.apvts.getParameterRange (ParamIds::maxDb);
    maxDbSlider.setRange (maxDbRange.start, maxDbRange.end, maxDbRange.interval);
    maxDbSlider.setSliderStyle (juce::Slider::IncDecButtons);
    maxDbSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    incDecLookAndFeel.setColour (juce::TextButton::buttonColourId, incDecButtonColour);

    minFreqSlider.setHorizontalDrag (true);
    maxFreqSlider.setHorizontalDrag (true);
    groupSlider.setMouseDragSensitivity (600);
    underlaySlider.setMouseDragSensitivity (450);
    genOutSlider.setMouseDragSensitivity (450);
    fftOrderSlider.setMouseDragSensitivity (450);
    minFreqSlider.setMouseDragSensitivity (1500);
    maxFreqSlider.setMouseDragSensitivity (450);
    latencyControl.slider.setMouseDragSensitivity (750);

    for (auto* message : { &generatorMessage, &groupErrorMessage, &bypassedMessage })
        message->setColour (juce::Label::backgroundColourId, WindowColours::background);
    groupErrorMessage.setColour (juce::Label::textColourId, groupErrorText);

    autoButton.addListener (this);
    setGenButton.addListener (this);
    showPhaseButton.addListener (this);
    logFreqButton.addListener (this);
    maxDbSlider.addListener (this);
    minFreqSlider.addListener (this);
    maxFreqSlider.addListener (this);
    bypassButton.addListener (this);

    for (juce::Component* child : std::initializer_list<juce::Component*>{
             &grid,           &scope,         &toolTip,        &groupSlider,     &underlaySlider,
             &latencyControl, &genOutSlider,  &fftOrderSlider, &minFreqSlider,   &maxFreqSlider,
             &maxDbSlider,    &autoButton,    &setGenButton,   &showPhaseButton, &logFreqButton,
             &groupLabel,     &underlayLabel, &latencyLabel,   &genOutLabel,     &fftOrderLabel })
        addAndMakeVisible (child);

    // The overlay shows itself from its flag; the messages start hidden.
    generatorMessage.setVisible (false);
    bypassedMessage.setVisible (false);
    groupErrorMessage.setVisible (false);
    addChildComponent (generatorMessage);
    addChildComponent (bypassedMessage);
    addChildComponent (groupErrorMessage);
    addChildComponent (bypassOverlay);

    addAndMakeVisible (branding);
    addAndMakeVisible (bypassButton);

    maxDbSlider.setLookAndFeel (&incDecLookAndFeel);

    const auto wrapper = processorToEdit.wrapperType;
    if (wrapper == juce::AudioProcessor::wrapperType_AudioUnit ||
        wrapper == juce::AudioProcessor::wrapperType_AAX)
        setResizable (false, true);
    else
        setResizable (true, false);

    setResizeLimits (initialWidth, initialHeight, maximumWidth, maximumHeight);
    setSize (initialWidth, initialHeight);

    updateControls();
    updateGroupMessage();
    startTimer (50);
}

KolvAudioProcessorEditor::~KolvAudioProcessorEditor()
{
    setLookAndFeel (nullptr);
}

double KolvAudioProcessorEditor::frequencyLimit (double sampleRate) noexcept
{
    const auto half = sampleRate * 0.5;

    if (half > 96000.0)
        return 96000.0;

    if (!(half >= 22050.0)) // also a rate that is not a number
        return 22050.0;

    return half;
}

void KolvAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (WindowColours::background);
}

void KolvAudioProcessorEditor::resized()
{
    auto rest = getLocalBounds();
    const auto topBar = rest.removeFromTop (30);
    const auto belowTop = rest;
    const auto bottomBar = rest.removeFromBottom (25);
    const auto graphArea = rest;

    const int cornerPad = resizableCorner != nullptr ? 15 : 0;

    branding.rightMargin = 25 + cornerPad;
    branding.resized(); // a new margin must apply even when the bounds do not change
    branding.setBounds (bottomBar);

    auto powerSlot = bottomBar;
    powerSlot.removeFromRight (cornerPad);
    bypassButton.setBounds (powerSlot.removeFromRight (25));

    auto row = topBar.reduced (5);
    const auto rowHeight = row.getHeight();
    const bool autoOn = autoButton.getToggleState();
    const bool generatorMode = setGenButton.getToggleState();
    const bool phaseOn = showPhaseButton.getToggleState();

    row.removeFromLeft (45);
    groupSlider.setBounds (row.removeFromLeft (25));
    row.removeFromLeft (78);
    underlaySlider.setBounds (row.removeFromLeft (25));
    row.removeFromLeft (3);
    autoButton.setBounds (row.removeFromLeft (45).reduced (3, 0));

    if (autoOn)
        setGenButton.setBounds ({});
    else
        setGenButton.setBounds (row.removeFromLeft (85).reduced (3, 0));

    row.removeFromLeft (95);
    genOutSlider.setBounds (row.withWidth (juce::jmin (55, row.getWidth())));

    if (generatorMode)
    {
        showPhaseButton.setBounds ({});
        latencyControl.setBounds ({});
        fftOrderSlider.setBounds ({});
    }
    else
    {
        row.removeFromLeft (55);
        row.removeFromLeft (3);
        showPhaseButton.setBounds (row.removeFromLeft (90).reduced (3, 0));

        if (phaseOn)
        {
            row.removeFromLeft (55);
            latencyControl.setBounds (row.removeFromLeft (juce::jmin (row.getWidth(), 2 * rowHeight + 57)));
        }
        else
        {
            latencyControl.setBounds ({});
        }

        fftOrderSlider.setBounds (row.removeFromRight (25));
    }

    auto graph = graphArea;
    const auto levelStrip = graph.removeFromLeft (25);
    maxDbSlider.setBounds (levelStrip.expanded (0, 2));
    scope.setBounds (graph);
    toolTip.setBounds (graph);
    grid.setBounds (graph);

    auto frequencyStrip = graph.removeFromBottom (15);
    minFreqSlider.setBounds (frequencyStrip.removeFromLeft (60));
    maxFreqSlider.setBounds (frequencyStrip.removeFromRight (60));
    logFreqButton.setBounds (frequencyStrip.removeFromLeft (28).expanded (0, 1));

    const auto messageArea = belowTop.expanded (1);
    generatorMessage.setBounds (messageArea);
    bypassedMessage.setBounds (messageArea);
    groupErrorMessage.setBounds (messageArea);
    bypassOverlay.setBounds (messageArea);
}

void KolvAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &maxDbSlider)
    {
        const auto maxDb = (float) maxDbSlider.getValue();
        grid.updateLevelLines (maxDb);
        toolTip.minDb = -maxDb;
        toolTip.maxDb = maxDb;
    }
    else if (slider == &minFreqSlider || slider == &maxFreqSlider)
    {
        applyFrequencyLimits (*slider);
        passFrequencyRange();
    }
}

void KolvAudioProcessorEditor::applyFrequencyLimits (juce::Slider& moved)
{
    const auto limit = frequencyLimit (processor.getSampleRate());
    const bool minMoved = &moved == &minFreqSlider;
    auto& other = minMoved ? maxFreqSlider : minFreqSlider;

    auto movedValue = juce::jmin (moved.getValue(), limit);
    auto otherValue = other.getValue();

    if (minMoved)
    {
        if (movedValue >= otherValue)
            movedValue = otherValue - 1.0;
    }
    else if (otherValue >= movedValue)
    {
        // MINFREQ + 1 beyond the limit would be pulled back to the limit on the next round, and
        // from there pushed up again for ever: settle the whole pair at once instead.
        if (otherValue + 1.0 <= limit)
        {
            movedValue = otherValue + 1.0;
        }
        else
        {
            movedValue = limit;
            otherValue = limit - 1.0;
        }
    }

    // Listeners, the parameter attachments among them, hear of the corrections later, and this
    // handler then finds the pair already in order.
    if (movedValue != moved.getValue())
        moved.setValue (movedValue, juce::sendNotificationAsync);

    if (otherValue != other.getValue())
        other.setValue (otherValue, juce::sendNotificationAsync);
}

void KolvAudioProcessorEditor::passFrequencyRange()
{
    const FrequencyAxis axis{ (float) minFreqSlider.getValue(), (float) maxFreqSlider.getValue(),
                              logFreqButton.getToggleState() };

    grid.updateFrequencyLines (axis);
    toolTip.setFrequencyAxis (axis);
    // A pair restored or automated into the wrong order has no scale to draw with.
    scope.setFrequencyAxis (axis);
}

void KolvAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == &autoButton || button == &setGenButton || button == &showPhaseButton ||
        button == &logFreqButton || button == &bypassButton)
        updateControls();
}

void KolvAudioProcessorEditor::updateControls()
{
    bypassedMessage.setVisible (bypassButton.getToggleState());

    const bool generatorMode = setGenButton.getToggleState();

    if (generatorMode)
    {
        scope.stopTimer();
        processor.analyzer.displayActive.exchange (false);
        generatorMessage.setVisible (true);
    }
    else
    {
        const auto maxDb = (float) maxDbSlider.getValue();
        const bool phaseOn = showPhaseButton.getToggleState();

        grid.showPhase = phaseOn;
        passFrequencyRange();
        grid.updateLevelLines (maxDb);
        toolTip.showPhase = phaseOn;
        toolTip.minDb = -maxDb;
        toolTip.maxDb = maxDb;

        for (int c = 0; c < AnalyzerScopeComponent::numChannels; ++c)
        {
            scope.phase[(size_t) c].setVisible (phaseOn);
            scope.underlayPhase[(size_t) c].setVisible (phaseOn);
        }

        processor.analyzer.displayActive.exchange (true);
        scope.startTimer (50);
        generatorMessage.setVisible (false);
    }

    underlayLabel.setEnabled (!generatorMode);
    underlaySlider.setEnabled (!generatorMode);

    resized();
}

void KolvAudioProcessorEditor::updateGroupMessage()
{
    const auto group = processor.currentGroup.load();
    groupErrorMessage.setVisible (processor.sharedState->getMemberCount (group) >
                                  KolvAudioProcessor::maxInstancesPerGroup);
}

void KolvAudioProcessorEditor::timerCallback()
{
    updateGroupMessage();
}
