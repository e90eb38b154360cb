/*
 * Turns the pointer position into frequency, level and phase and draws it as a cross-hair with a
 * text box. Accepted mouse events store the position and rebuild the text, while the timer does
 * the repainting, so a move shows at the next tick. The logarithmic read-out uses a ratio computed
 * in resized, so freqRatio must be set before that call, and a later change needs another one.
 */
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

bool AnalyzerToolTip::hasValidFrequencyRange() const noexcept
{
    return std::isfinite (minFreq) && std::isfinite (maxFreq) && minFreq > 0.0f && minFreq < maxFreq &&
           std::isfinite (perPixelRatio);
}

void AnalyzerToolTip::mouseMove (const juce::MouseEvent& e)
{
    // A queued event that the pointer has already left behind would show a stale position.
    const auto eventPosition = e.getScreenPosition();
    const auto pointerPosition =
        juce::Desktop::getInstance().getMainMouseSource().getScreenPosition().roundToInt();

    if (eventPosition != pointerPosition)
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
    if (!isHovering || !hasValidFrequencyRange())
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
    // The logarithmic read-out divides by width - 1.
    if (getWidth() >= 2)
        perPixelRatio = std::pow (freqRatio, 1.0f / (float) (getWidth() - 1));
}

void AnalyzerToolTip::timerCallback()
{
    repaint();
}
