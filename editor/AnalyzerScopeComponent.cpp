/*
 * On each timer tick, fetches the analyser's paths into this component's own curves, scales them
 * and repaints only where one changed. The path lock is tried once: with it, and with something
 * new to fetch, the curves are copied; otherwise the ones held are only rescaled. A record of the
 * version and channel count last copied tells the two cases apart, and a change of axis validity
 * forces a new copy. Changed areas are gathered in one list and repainted after the lock is
 * released.
 */
#include "editor/AnalyzerScopeComponent.h"

#include <algorithm>

namespace
{
juce::Colour forChannel (juce::Colour channelZero, int channel)
{
    return channel == 0 ? channelZero : channelZero.withRotatedHue (0.1f);
}

juce::Colour underlayOf (juce::Colour own)
{
    return own.withRotatedHue (0.25f).darker (0.4f).withMultipliedSaturation (0.5f);
}

const juce::Colour baseColour = juce::Colours::lightgreen;
} // namespace

juce::Colour AnalyzerScopeComponent::magnitudeColour (int channel)
{
    return forChannel (baseColour, channel);
}

juce::Colour AnalyzerScopeComponent::phaseColour (int channel)
{
    return forChannel (baseColour.darker (0.4f).withRotatedHue (0.5f), channel);
}

// Derived from channel 0's colour, so that the second channel's hue shift is applied once, here,
// and not twice.
juce::Colour AnalyzerScopeComponent::underlayMagnitudeColour (int channel)
{
    return forChannel (underlayOf (magnitudeColour (0)), channel);
}

juce::Colour AnalyzerScopeComponent::underlayPhaseColour (int channel)
{
    return forChannel (underlayOf (phaseColour (0)), channel);
}

AnalyzerScopeComponent::AnalyzerScopeComponent (KolvAnalyzer& analyzerToShow)
    : analyzer (analyzerToShow)
{
    for (int c = 0; c < numChannels; ++c)
    {
        magnitude[(size_t) c].colour = magnitudeColour (c);
        magnitude[(size_t) c].strokeType.setStrokeThickness (2.0f);
        phase[(size_t) c].colour = phaseColour (c);
        phase[(size_t) c].strokeType.setStrokeThickness (1.0f);
        underlayMagnitude[(size_t) c].colour = underlayMagnitudeColour (c);
        underlayMagnitude[(size_t) c].strokeType.setStrokeThickness (1.5f);
        underlayPhase[(size_t) c].colour = underlayPhaseColour (c);
        underlayPhase[(size_t) c].strokeType.setStrokeThickness (0.75f);
    }

    // Back to front: the own magnitude of channel 0 lies on top of everything.
    addChildComponent (underlayPhase[1]);
    // addChildComponent() leaves the phase curves hidden until something makes them visible; the
    // magnitudes show from the start.
    addChildComponent (underlayPhase[0]);
    addAndMakeVisible (underlayMagnitude[1]);
    addAndMakeVisible (underlayMagnitude[0]);
    addChildComponent (phase[1]);
    addChildComponent (phase[0]);
    addAndMakeVisible (magnitude[1]);
    addAndMakeVisible (magnitude[0]);
}

AnalyzerScopeComponent::~AnalyzerScopeComponent()
{
    stopTimer();
    analyzer.displayActive.store (false);
}

void AnalyzerScopeComponent::resized()
{
    const auto area = getLocalBounds();

    for (auto* curve : { &underlayPhase[1], &underlayPhase[0], &underlayMagnitude[1], &underlayMagnitude[0],
                         &phase[1], &phase[0], &magnitude[1], &magnitude[0] })
        curve->setBounds (area);
}

// Acts only when validity flips: the paths arrive in unit-square coordinates, so another valid
// range needs nothing here.
void AnalyzerScopeComponent::setFrequencyAxis (const FrequencyAxis& axis)
{
    const bool isValid = axis.isValid();

    if (isValid == frequencyRangeValid)
        return;

    frequencyRangeValid = isValid;
    copied = false; // a valid range again needs the curves copied anew

    if (!isValid)
    {
        juce::RectangleList<int> changedArea;

        for (int c = 0; c < numChannels; ++c)
            clearChannel (c, changedArea);

        repaintAreas (changedArea);
    }
}

void AnalyzerScopeComponent::timerCallback()
{
    juce::RectangleList<int> changedArea;

    if (!frequencyRangeValid)
    {
        for (int c = 0; c < numChannels; ++c)
            clearChannel (c, changedArea);

        repaintAreas (changedArea);

        return;
    }

    const bool locked = analyzer.pathLock.tryEnter();
    const int channels = std::min (analyzer.numChannels.load(), numChannels);
    // pathsVersion is read only with the lock held, as the && stops first without it. A missed
    // lock leaves the record alone, so the next tick that gets the lock still sees the difference
    // and copies.
    const bool copying =
        locked && (!copied || analyzer.pathsVersion != copiedVersion || channels != copiedChannels);
    int channel = 0;

    for (; channel < channels; ++channel)
        updateChannel (channel, copying, changedArea);

    // Recorded before the lock is given up, so the version belongs to the paths just copied.
    if (copying)
    {
        copied = true;
        copiedVersion = analyzer.pathsVersion;
        copiedChannels = channels;
    }

    if (locked)
        analyzer.pathLock.exit();

    for (; channel < numChannels; ++channel)
        clearChannel (channel, changedArea);

    // A tick that finds nothing new draws nothing.
    repaintAreas (changedArea);
}

void AnalyzerScopeComponent::updateChannel (int channel, bool copying, juce::RectangleList<int>& changedArea)
{
    const auto c = (size_t) channel;
    const std::array<std::pair<SpectrumComponent*, const juce::Path*>, 4> curves{
        { { &magnitude[c], &analyzer.magnitudePaths[c] },
          { &phase[c], &analyzer.phasePaths[c] },
          { &underlayMagnitude[c], &analyzer.underlayMagnitudePaths[c] },
          { &underlayPhase[c], &analyzer.underlayPhasePaths[c] } }
    };

    for (auto& [curve, source] : curves)
    {
        if (copying)
            copyCurve (*curve, *source, changedArea);
        else
            curve->rescalePath();
    }
}

void AnalyzerScopeComponent::copyCurve (SpectrumComponent& curve, const juce::Path& source,
                                        juce::RectangleList<int>& changedArea)
{
    // Taken before the swap, while the curve still holds its old path; afterwards the old place
    // would be lost and its stroke could stay on screen.
    const auto before = drawnArea (curve);
    previousPath.swapWithPath (curve.path);
    curve.path = source;
    // The copied path is in unit-square coordinates, so the size it is scaled from goes back to 1
    // by 1. Scaling precedes the comparison because previousPath is already scaled.
    curve.lastWidth = 1;
    curve.lastHeight = 1;
    curve.rescalePath();

    // The analyser counts a pass that changed any of its paths; repaint only those that differ.
    if (curve.path != previousPath)
    {
        changedArea.add (before);
        changedArea.add (drawnArea (curve));
    }
}

juce::Rectangle<int> AnalyzerScopeComponent::drawnArea (const SpectrumComponent& curve)
{
    if (!curve.isVisible() || curve.path.isEmpty())
        return {};

    // A mitred joint reaches about three thicknesses beyond its point; a pixel more for the edge.
    const auto margin = 4.0f * curve.strokeType.getStrokeThickness() + 1.0f;
    // A 2-pixel magnitude stroke gets a margin of 9, a 1-pixel phase stroke 5. Adding the curve's
    // position moves the area into this component's coordinates, where repaint() expects it.
    return curve.path.getBounds().expanded (margin).getSmallestIntegerContainer() + curve.getPosition();
}

// Notes each area before emptying the path, since an empty path has none. Called again on emptied
// curves, it adds nothing to repaint.
void AnalyzerScopeComponent::clearChannel (int channel, juce::RectangleList<int>& changedArea)
{
    const auto c = (size_t) channel;

    for (auto* curve : { &magnitude[c], &phase[c], &underlayMagnitude[c], &underlayPhase[c] })
    {
        changedArea.add (drawnArea (*curve));
        curve->path.clear();
    }
}

// Repaints rectangle by rectangle; one bounding box would take in the space between them too.
void AnalyzerScopeComponent::repaintAreas (const juce::RectangleList<int>& areas)
{
    for (const auto& area : areas)
        repaint (area);
}
