/*
 * Builds the plug-in window's controls, binds them to the parameters and keeps the drawing parts
 * in step with them. Slider and button callbacks end in two places: passFrequencyRange, which
 * hands one axis to the grid, the read-out and the scope, and updateControls, which derives
 * visibility, display activity and layout from the current toggle states. The curves themselves
 * come from the analysis thread, which reads the parameters on its own and is told through
 * displayActive whether to build paths. A timer watches the group's size, since other instances
 * can change it without any event here.
 */
#include "editor/KolvAudioProcessorEditor.h"

#include "TonvisorBinaryData.h"
#include "editor/FrequencyLimits.h"
#include "editor/WindowColours.h"

#include <utility>

namespace
{
const juce::Colour groupErrorText{ 0xffff0000 };
const juce::Colour incDecButtonColour{ 0xff191919 };

juce::String powerSymbolPath()
{
    // The explicit size bounds the read, so the data needs no terminating null.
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

    bindControls();
    setTexts();
    placeLabels();
    setUpControls();
    setMessageColours();
    listenToControls();
    addChildren();
    // Overrides the window's look for this slider and its child buttons. incDecLookAndFeel is
    // declared before the slider and therefore outlives it.
    maxDbSlider.setLookAndFeel (&incDecLookAndFeel);
    // Has to precede setSize: the layout that setSize triggers leaves room for the corner resizer
    // if one exists by then.
    setUpResizing (processorToEdit.wrapperType);
    setSize (initialWidth, initialHeight);

    // No handler ran during binding, so the grid, the read-out, the scope and the phase curves get
    // their first settings here.
    updateControls();
    updateGroupMessage();
    startTimer (50);
}

KolvAudioProcessorEditor::~KolvAudioProcessorEditor()
{
    // The look-and-feel member is destroyed before the Component base, which must not still refer
    // to it then.
    setLookAndFeel (nullptr);
}

// Binding sets every control to its parameter's value; the window listens only afterwards, so
// none of its handlers run for it.
void KolvAudioProcessorEditor::bindControls()
{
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
}

void KolvAudioProcessorEditor::setTexts()
{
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
}

void KolvAudioProcessorEditor::placeLabels()
{
    for (auto* label : { &groupLabel, &latencyLabel, &genOutLabel, &fftOrderLabel })
        label->setJustificationType (juce::Justification::centredRight);

    for (auto* message : { &generatorMessage, &groupErrorMessage, &bypassedMessage })
        message->setJustificationType (juce::Justification::centred);

    // An attached label places itself to the left of its control and follows it, so the layout
    // merely skips a gap of the label's width. A control given empty bounds takes its label out of
    // view too.
    groupLabel.attachToComponent (&groupSlider, true);
    latencyLabel.attachToComponent (&latencyControl, true);
    genOutLabel.attachToComponent (&genOutSlider, true);
    fftOrderLabel.attachToComponent (&fftOrderSlider, true);
    underlayLabel.attachToComponent (&underlaySlider, true);
}

void KolvAudioProcessorEditor::setUpControls()
{
    // The window reads these buttons' toggle states for its mode and layout, so a click has to
    // flip the state itself.
    for (juce::Button* button : { &autoButton, &setGenButton, &showPhaseButton, &logFreqButton })
        button->setClickingTogglesState (true);
    bypassButton.setClickingTogglesState (true);

    // The slider's upper "+" button lowers MAXDB, so the curves grow taller.
    const auto maxDbRange = processor.apvts.getParameterRange (ParamIds::maxDb);
    // The range stays in its natural direction with a positive interval. The reversed effect of
    // the buttons comes from LevelRangeSlider::resized, which swaps them and does so for the
    // IncDecButtons style alone.
    maxDbSlider.setRange (maxDbRange.start, maxDbRange.end, maxDbRange.interval);
    maxDbSlider.setSliderStyle (juce::Slider::IncDecButtons);
    maxDbSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    incDecLookAndFeel.setColour (juce::TextButton::buttonColourId, incDecButtonColour);

    minFreqSlider.setHorizontalDrag (true);
    maxFreqSlider.setHorizontalDrag (true);

    // Pixels of mouse travel for the whole range, so a larger number means finer control: at 1500
    // a pixel moves MINFREQ by less than a third of the share of its range that 450 gives MAXFREQ.
    const std::pair<juce::Slider*, int> dragSensitivities[] = {
        { &groupSlider, 600 },           { &underlaySlider, 450 }, { &genOutSlider, 450 },
        { &fftOrderSlider, 450 },        { &minFreqSlider, 1500 }, { &maxFreqSlider, 450 },
        { &latencyControl.slider, 750 },
    };

    for (const auto& [slider, sensitivity] : dragSensitivities)
        slider->setMouseDragSensitivity (sensitivity);
}

void KolvAudioProcessorEditor::setMessageColours()
{
    // The background is opaque because these labels are laid over the graph area and have to hide
    // the curves beneath.
    for (auto* message : { &generatorMessage, &groupErrorMessage, &bypassedMessage })
        message->setColour (juce::Label::backgroundColourId, WindowColours::background);
    groupErrorMessage.setColour (juce::Label::textColourId, groupErrorText);
}

void KolvAudioProcessorEditor::listenToControls()
{
    for (juce::Button* button : { &autoButton, &setGenButton, &showPhaseButton, &logFreqButton })
        button->addListener (this);

    for (juce::Slider* slider :
         std::initializer_list<juce::Slider*>{ &maxDbSlider, &minFreqSlider, &maxFreqSlider })
        slider->addListener (this);

    bypassButton.addListener (this);
}

void KolvAudioProcessorEditor::addChildren()
{
    // Later children lie in front: the curves over the grid, the read-out over the curves, and the
    // frequency controls over all three, where they overlap the bottom of the graph and must still
    // receive the mouse.
    for (juce::Component* child : std::initializer_list<juce::Component*>{
             &grid,           &scope,         &toolTip,        &groupSlider,     &underlaySlider,
             &latencyControl, &genOutSlider,  &fftOrderSlider, &minFreqSlider,   &maxFreqSlider,
             &maxDbSlider,    &autoButton,    &setGenButton,   &showPhaseButton, &logFreqButton,
             &groupLabel,     &underlayLabel, &latencyLabel,   &genOutLabel,     &fftOrderLabel })
        addAndMakeVisible (child);

    // The overlay shows itself from its flag; the messages start hidden.
    for (juce::Component* child :
         std::initializer_list<juce::Component*>{ &generatorMessage, &bypassedMessage, &groupErrorMessage })
        child->setVisible (false);

    // The four share the same bounds, so this order decides which one is in front when several are
    // visible: the bypass overlay comes last and lies over the others.
    for (juce::Component* child : std::initializer_list<juce::Component*>{
             &generatorMessage, &bypassedMessage, &groupErrorMessage, &bypassOverlay })
        addChildComponent (child);

    // Added after the messages, whose bounds include the bottom bar. Placed earlier, the bypass
    // button would be covered by the "Bypassed" message and could not be clicked to end the
    // bypass.
    addAndMakeVisible (branding);
    addAndMakeVisible (bypassButton);
}

// Hosts of these formats size the window themselves only through a corner resizer.
void KolvAudioProcessorEditor::setUpResizing (juce::AudioProcessor::WrapperType wrapper)
{
    if (wrapper == juce::AudioProcessor::wrapperType_AudioUnit ||
        wrapper == juce::AudioProcessor::wrapperType_AAX)
        setResizable (false, true);
    else
        setResizable (true, false);

    // The initial size is also the minimum, because the top row uses fixed widths. At 807 pixels
    // the row is 797 wide; with SHOW PHASE on and AUTO off its slots take 726, which leaves 71 for
    // the FFT Order label.
    setResizeLimits (initialWidth, initialHeight, maximumWidth, maximumHeight);
}

void KolvAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (WindowColours::background);
}

void KolvAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &maxDbSlider)
    {
        const auto maxDb = (float) maxDbSlider.getValue();
        // Only the scale is updated here; the analysis thread notices the new MAXDB in its next
        // pass and rebuilds the paths from its last results.
        grid.updateLevelLines (maxDb);
        toolTip.setLevelRange (maxDb);
    }
    else if (slider == &minFreqSlider || slider == &maxFreqSlider)
    {
        applyFrequencyLimits (*slider);
        // setValue has already changed the sliders, only its notifications are late, so this reads
        // the corrected pair.
        passFrequencyRange();
    }
}

void KolvAudioProcessorEditor::applyFrequencyLimits (juce::Slider& moved)
{
    const bool minMoved = &moved == &minFreqSlider;
    auto& other = minMoved ? maxFreqSlider : minFreqSlider;
    // At 48 kHz the limit is 24000: MINFREQ dragged to 6000 with MAXFREQ at 5000 becomes 4999, and
    // MAXFREQ dragged to 4000 with MINFREQ at 5000 becomes 5001. Before the host has set a sample
    // rate it reads as 0, which gives the lowest limit, 22050.
    const auto limited = limitFrequencies ({ minFreqSlider.getValue(), maxFreqSlider.getValue() }, minMoved,
                                           frequencyLimit (processor.getSampleRate()));
    const auto movedValue = minMoved ? limited.minHz : limited.maxHz;
    const auto otherValue = minMoved ? limited.maxHz : limited.minHz;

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
        // There are no curves to show in this mode, so the scope stops polling and the cleared
        // flag keeps the analysis thread from building paths.
        scope.stopTimer();
        processor.analyzer.displayActive.exchange (false);
        generatorMessage.setVisible (true);
    }
    else
    {
        const auto maxDb = (float) maxDbSlider.getValue();
        const bool phaseOn = showPhaseButton.getToggleState();

        // Everything is passed on again, whichever button was clicked, so this branch also serves
        // the first call from the constructor and the return from generator mode.
        grid.setShowPhase (phaseOn);
        passFrequencyRange();
        grid.updateLevelLines (maxDb);
        toolTip.setShowPhase (phaseOn);
        toolTip.setLevelRange (maxDb);

        for (int c = 0; c < AnalyzerScopeComponent::numChannels; ++c)
        {
            scope.phase[(size_t) c].setVisible (phaseOn);
            scope.underlayPhase[(size_t) c].setVisible (phaseOn);
        }

        // Until the next captured period is analysed, the paths from before stay as they are
        // unless the axes have changed meanwhile.
        processor.analyzer.displayActive.exchange (true);
        scope.startTimer (50);
        generatorMessage.setVisible (false);
    }

    underlayLabel.setEnabled (!generatorMode);
    underlaySlider.setEnabled (!generatorMode);

    // Called directly because the window's bounds have not changed, while the layout depends on
    // the toggles: AUTO removes SET AS GEN., generator mode removes the phase, latency and FFT
    // controls, and latency appears only with SHOW PHASE.
    resized();
}

void KolvAudioProcessorEditor::updateGroupMessage()
{
    // Takes the group the processor currently belongs to, not the slider's value. A group of
    // exactly maxInstancesPerGroup is still allowed; the message appears with one more.
    const auto group = processor.currentGroup.load();
    groupErrorMessage.setVisible (processor.sharedState->getMemberCount (group) >
                                  KolvAudioProcessor::maxInstancesPerGroup);
}

void KolvAudioProcessorEditor::timerCallback()
{
    updateGroupMessage();
}
