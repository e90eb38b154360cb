#include "editor/AnalyzerToolTip.h"

#include <cmath>

AnalyzerToolTip::AnalyzerToolTip()
{
    // A tick every 40 ms gives about 25 repaints a second.
    startTimer (40);
}

AnalyzerToolTip::~AnalyzerToolTip()
{
    stopTimer();
}

void AnalyzerToolTip::setFrequencyAxis (const FrequencyAxis& axis)
{
    minFreq = axis.minHz;
    maxFreq = axis.maxHz;
    logFreq = axis.logAxis;
    freqRatio = axis.ratio();
    updatePerPixelRatio();
}

void AnalyzerToolTip::setLevelRange (float newMaxDb)
{
    minDb = -newMaxDb;
    maxDb = newMaxDb;
}

void AnalyzerToolTip::setShowPhase (bool shouldShowPhase)
{
    showPhase = shouldShowPhase;
}

bool AnalyzerToolTip::hasValidFrequencyRange() const noexcept
{
    return FrequencyAxis{ minFreq, maxFreq, logFreq }.isValid() && std::isfinite (perPixelRatio);
}

void AnalyzerToolTip::mouseMove (const juce::MouseEvent& e)
{
    // A queued event that the pointer has already left behind would show a stale position. The two
    // are compared in this component's own pixels: under a host's scale factor the event's whole
    // screen pixel is rounded from its unscaled position and can miss the pointer's by one.
    const auto pointerPosition =
        getLocalPoint (nullptr, juce::Desktop::getInstance().getMainMouseSource().getScreenPosition());

    if (pointerPosition.roundToInt() != e.getPosition())
        return;

    isHovering = true;
    updateText (e);
}

void AnalyzerToolTip::mouseExit (const juce::MouseEvent&)
{
    isHovering = false;
}

void AnalyzerToolTip::mouseDrag (const juce::MouseEvent& e)
{
    // Drag events keep coming after the pointer leaves the component, so the bounds are tested
    // here; positions on the left or top edge count as outside.
    if (0 < e.x && e.x < getWidth() && 0 < e.y && e.y < getHeight())
        mouseMove (e);
    else
        isHovering = false;
}

void AnalyzerToolTip::updateText (const juce::MouseEvent& e)
{
    mouseY = e.y;
    mouseX = e.x;

    const auto width = (float) juce::jmax (1, getWidth());
    const auto height = (float) juce::jmax (1, getHeight());

    // With minFreq 20, freqRatio 1000 and a width of 301, pixel 100 reads 20 * 1000^(100/300) =
    // 200 Hz.
    const auto frequency = logFreq ? minFreq * (float) std::pow ((double) perPixelRatio, (double) mouseX)
                                   : minFreq + ((maxFreq - minFreq) * (float) mouseX) / width;
    const auto level = maxDb + ((minDb - maxDb) * (float) mouseY) / height;

    text = juce::String ((int) frequency) + " Hz, " + juce::String (level, 1) + " dB";

    if (showPhase)
    {
        // At a height of 360 with the default limits, y = 90 reads 90 degrees.
        const auto phase = (int) (maxPhase + ((minPhase - maxPhase) * (float) mouseY) / height);
        text << ", " << phase << " deg.";
    }
}

void AnalyzerToolTip::paint (juce::Graphics& g)
{
    const auto drawing = currentDrawing();

    // Painted ahead of the tick (for another component's repaint): where this paint and the last
    // tick's differ, pieces of either may now be on screen, so the next tick repaints both.
    if (!(drawing == onScreen))
    {
        for (const auto& d : { drawing, onScreen })
        {
            strayPieces.add (d.row());
            strayPieces.add (d.column());
            strayPieces.add (d.box());
        }
    }

    if (!drawing.visible)
        return;

    const auto width = getWidth();
    const auto height = getHeight();

    g.setColour (juce::Colour (0xff808080));

    if (width > 0)
        g.drawHorizontalLine (mouseY, 0.0f, (float) width);

    if (height > 0)
        g.drawVerticalLine (mouseX, 0.0f, (float) height);

    const auto bx = width / 2 - 100;
    const juce::Rectangle<int> box (bx - 5, 0, 210, 20);

    g.setColour (juce::Colour (0xff000000));
    g.fillRect (box);
    g.setColour (juce::Colour (0xff808080));
    g.drawRect (box.toFloat(), 1.0f);
    g.setColour (juce::Colour (0xffd3d3d3));
    g.drawText (text, bx, 5, 200, 10, juce::Justification::centred, false);
}

void AnalyzerToolTip::resized()
{
    updatePerPixelRatio();
}

void AnalyzerToolTip::updatePerPixelRatio()
{
    // The logarithmic read-out divides by width - 1.
    if (getWidth() >= 2)
        perPixelRatio = FrequencyAxis::perPixelRatio (freqRatio, getWidth());
}

AnalyzerToolTip::Drawing AnalyzerToolTip::currentDrawing() const
{
    Drawing d;
    d.visible = isHovering && hasValidFrequencyRange();

    if (d.visible)
    {
        d.x = mouseX;
        d.y = mouseY;
        d.width = getWidth();
        d.height = getHeight();
        d.text = text;
    }

    return d;
}

juce::Rectangle<int> AnalyzerToolTip::Drawing::row() const
{
    return visible && width > 0 ? juce::Rectangle<int> (0, y, width, 1) : juce::Rectangle<int>();
}

juce::Rectangle<int> AnalyzerToolTip::Drawing::column() const
{
    return visible && height > 0 ? juce::Rectangle<int> (x, 0, 1, height) : juce::Rectangle<int>();
}

juce::Rectangle<int> AnalyzerToolTip::Drawing::box() const
{
    // The text stands taller than its 10-pixel line; a margin keeps its anti-aliased edges inside.
    return visible ? juce::Rectangle<int> (width / 2 - 105, 0, 210, 20).expanded (2) : juce::Rectangle<int>();
}

void AnalyzerToolTip::repaintDifference (const Drawing& before, const Drawing& after)
{
    const auto both = [this] (juce::Rectangle<int> a, juce::Rectangle<int> b)
    {
        repaint (a);
        repaint (b);
    };

    if (before.row() != after.row())
        both (before.row(), after.row());

    if (before.column() != after.column())
        both (before.column(), after.column());

    if (before.box() != after.box() || before.text != after.text)
        both (before.box(), after.box());
}

void AnalyzerToolTip::timerCallback()
{
    const auto drawing = currentDrawing();
    repaintDifference (onScreen, drawing);

    for (const auto& piece : strayPieces)
        repaint (piece);

    strayPieces.clear();
    onScreen = drawing;
}
