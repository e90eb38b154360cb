// The window's layout: the bars, the top row of controls and the graph area.
#include "editor/KolvAudioProcessorEditor.h"

namespace
{
/** The layout's sizes in pixels: strips taken from the sides of the window, its bars and rows. */
namespace layout
{
constexpr int topBarHeight = 30;
constexpr int bottomBarHeight = 25;
constexpr int cornerPad = 15; // room for the corner resizer
constexpr int brandingRightMargin = 25;
constexpr int powerButtonWidth = 25;

constexpr int rowInset = 5;    // the top bar's row, inside the bar on every side
constexpr int buttonInset = 3; // a text button inside its slot, left and right
constexpr int gap = 3;
constexpr int groupLabelWidth = 45;
constexpr int smallSliderWidth = 25; // GROUP, UNDERLAY and FFT ORDER
constexpr int underlayLabelWidth = 78;
constexpr int autoSlotWidth = 45;
constexpr int setGenSlotWidth = 85;
constexpr int genOutLabelWidth = 95;
constexpr int genOutSliderWidth = 55;
constexpr int showPhaseSlotWidth = 90;
constexpr int latencyLabelWidth = 55;
constexpr int latencyBoxWidth = 57; // the value box and borders beside two buttons of the row height

constexpr int maxDbStripWidth = 25;
constexpr int maxDbOverhang = 2; // above and below the graph area
constexpr int frequencyStripHeight = 15;
constexpr int frequencySliderWidth = 60;
constexpr int logButtonWidth = 28;
constexpr int logButtonOverhang = 1;
constexpr int messageOverhang = 1;
} // namespace layout
} // namespace

void KolvAudioProcessorEditor::resized()
{
    auto rest = getLocalBounds();
    const auto topBar = rest.removeFromTop (layout::topBarHeight);
    const auto belowTop = rest;
    const auto bottomBar = rest.removeFromBottom (layout::bottomBarHeight);

    layOutBottomBar (bottomBar);
    layOutTopRow (topBar.reduced (layout::rowInset));
    layOutGraphArea (rest);

    const auto messageArea = belowTop.expanded (layout::messageOverhang);
    for (juce::Component* cover : std::initializer_list<juce::Component*>{
             &generatorMessage, &bypassedMessage, &groupErrorMessage, &bypassOverlay })
        cover->setBounds (messageArea);
}

void KolvAudioProcessorEditor::layOutBottomBar (juce::Rectangle<int> bottomBar)
{
    const int cornerPad = resizableCorner != nullptr ? layout::cornerPad : 0;

    branding.rightMargin = layout::brandingRightMargin + cornerPad;
    branding.resized(); // a new margin must apply even when the bounds do not change
    branding.setBounds (bottomBar);

    bottomBar.removeFromRight (cornerPad);
    bypassButton.setBounds (bottomBar.removeFromRight (layout::powerButtonWidth));
}

void KolvAudioProcessorEditor::layOutTopRow (juce::Rectangle<int> row)
{
    const auto slot = [&row] (int width)
    { return row.removeFromLeft (width).reduced (layout::buttonInset, 0); };

    row.removeFromLeft (layout::groupLabelWidth);
    groupSlider.setBounds (row.removeFromLeft (layout::smallSliderWidth));
    row.removeFromLeft (layout::underlayLabelWidth);
    underlaySlider.setBounds (row.removeFromLeft (layout::smallSliderWidth));
    row.removeFromLeft (layout::gap);
    autoButton.setBounds (slot (layout::autoSlotWidth));
    setGenButton.setBounds (autoButton.getToggleState() ? juce::Rectangle<int>()
                                                        : slot (layout::setGenSlotWidth));

    row.removeFromLeft (layout::genOutLabelWidth);
    genOutSlider.setBounds (row.withWidth (juce::jmin (layout::genOutSliderWidth, row.getWidth())));

    if (setGenButton.getToggleState())
    {
        showPhaseButton.setBounds ({});
        latencyControl.setBounds ({});
        fftOrderSlider.setBounds ({});
        return;
    }

    row.removeFromLeft (layout::genOutSliderWidth);
    row.removeFromLeft (layout::gap);
    showPhaseButton.setBounds (slot (layout::showPhaseSlotWidth));

    if (showPhaseButton.getToggleState())
    {
        const auto latencyWidth = 2 * row.getHeight() + layout::latencyBoxWidth;
        row.removeFromLeft (layout::latencyLabelWidth);
        latencyControl.setBounds (row.removeFromLeft (juce::jmin (row.getWidth(), latencyWidth)));
    }
    else
    {
        latencyControl.setBounds ({});
    }

    fftOrderSlider.setBounds (row.removeFromRight (layout::smallSliderWidth));
}

// The frequency controls lie on top of the lowest pixels of the curve display.
void KolvAudioProcessorEditor::layOutGraphArea (juce::Rectangle<int> graph)
{
    const auto levelStrip = graph.removeFromLeft (layout::maxDbStripWidth);
    maxDbSlider.setBounds (levelStrip.expanded (0, layout::maxDbOverhang));
    scope.setBounds (graph);
    toolTip.setBounds (graph);
    grid.setBounds (graph);

    auto frequencyStrip = graph.removeFromBottom (layout::frequencyStripHeight);
    minFreqSlider.setBounds (frequencyStrip.removeFromLeft (layout::frequencySliderWidth));
    maxFreqSlider.setBounds (frequencyStrip.removeFromRight (layout::frequencySliderWidth));
    logFreqButton.setBounds (
        frequencyStrip.removeFromLeft (layout::logButtonWidth).expanded (0, layout::logButtonOverhang));
}
