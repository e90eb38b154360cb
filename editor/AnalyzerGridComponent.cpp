/*
 * Turns a frequency axis and a level range into lists of grid lines, each placed both as a
 * fraction of the component and as a pixel, and paints them with their labels. The update methods
 * rebuild one list for the current size, while a resize only recomputes pixels from the fractions.
 * Both raise linesVersion, one of the values paint() compares to decide whether the label images
 * still fit. Images are matched to labels by running index alone, so drawing and reusing them must
 * visit the same labels in the same order.
 */
#include "editor/AnalyzerGridComponent.h"

#include <cmath>

const juce::Colour AnalyzerGridComponent::lineColour{ 0xff505050 };
const juce::Colour AnalyzerGridComponent::levelLabelColour = juce::Colours::lightgreen.darker (0.4f);
const juce::Colour AnalyzerGridComponent::degreeLabelColour = levelLabelColour.withRotatedHue (0.5f);

AnalyzerGridComponent::AnalyzerGridComponent() = default;

AnalyzerGridComponent::~AnalyzerGridComponent() = default;

// Cuts the last three digits from four digits on: 900 stays "900", 1000 gives "1k" and 20000
// "20k". Nothing is rounded (1500 would read "1k"), so the callers pass only whole thousands
// there.
juce::String AnalyzerGridComponent::formatFrequencyLabel (int hz)
{
    const juce::String digits (hz);

    if (digits.length() < 4)
        return digits;

    return digits.dropLastCharacters (3) + "k";
}

void AnalyzerGridComponent::updateFrequencyLines (const FrequencyAxis& axis)
{
    freqLines.clear();
    frequencyRangeValid = axis.isValid();

    if (frequencyRangeValid)
    {
        if (axis.logAxis)
            addLogFrequencyLines (axis);
        else
            addLinearFrequencyLines (axis);
    }

    ++linesVersion;
    repaint();
}

void AnalyzerGridComponent::addLogFrequencyLines (const FrequencyAxis& axis)
{
    const auto minHz = axis.minHz;
    const auto width = (float) getWidth();
    const auto s = 1.0f / std::log (axis.ratio());

    for (const auto f : logFrequencies)
    {
        if (minHz > (float) f || (float) f > axis.maxHz)
            continue;

        GridLine line;
        // Equal ratios get equal distances: with minHz 20 and a ratio of 1000, 200 Hz lands at log
        // 10 / log 1000, a third of the width.
        line.norm = std::log ((float) f / minHz) * s;
        line.pixel = width * line.norm;

        if (f == 100 || f == 1000 || f == 10000)
            line.label = formatFrequencyLabel (f);

        freqLines.push_back (std::move (line));
    }
}

void AnalyzerGridComponent::addLinearFrequencyLines (const FrequencyAxis& axis)
{
    const auto minHz = axis.minHz;
    const auto width = (float) getWidth();
    const auto span = axis.maxHz - minHz;
    const int step = span > 30000.0f ? 5000 : 1000;
    const auto i = (int) minHz;
    const auto scale = 1.0f / span;

    // Starts at the first multiple of step above i, not on it: 20 Hz with step 1000 gives 1000 -
    // 20 + 20 = 1000, while 2000 Hz gives 3000, so a range starting on a multiple gets no line at
    // its left edge.
    for (int f = step - (i % step) + i; (float) f <= axis.maxHz; f += step)
    {
        GridLine line;
        line.norm = ((float) f - minHz) * scale;
        line.pixel = width * line.norm;

        if (f % 5000 == 0)
            line.label = formatFrequencyLabel (f);

        freqLines.push_back (std::move (line));
    }
}

void AnalyzerGridComponent::updateLevelLines (float maxDb)
{
    levelLines.clear();
    const auto height = (float) getHeight();

    // t runs in single precision: it hits 0.5 exactly at the sixth step and stays just below 1
    // at the twelfth, which is what puts the bottom line in.
    float t = 0.0f;

    // Each step is a twelfth of the height, or a sixth of maxDb: with maxDb 12 the second line
    // reads 10 dB and 150 degrees, and the bottom one -12 dB and -180 degrees.
    do
    {
        GridLine line;

        if (t != 0.5f)
        {
            line.label = juce::String (std::lround (maxDb - t * 2.0f * maxDb)) + " dB";
            line.secondLabel = juce::String (std::lround (180.0f - t * 360.0f)) +
                               juce::String (juce::CharPointer_UTF8 ("\xc2\xb0"));
        }

        line.norm = t;
        line.pixel = height * t;
        levelLines.push_back (std::move (line));
        t += 0.083333336f;
    } while (t <= 1.0f);

    ++linesVersion;
    repaint();
}

void AnalyzerGridComponent::resized()
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();

    for (auto& line : freqLines)
        line.pixel = width * line.norm;

    for (auto& line : levelLines)
        line.pixel = height * line.norm;

    ++linesVersion;
}

void AnalyzerGridComponent::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const Drawing wanted{ linesVersion, showPhase, getWidth(), getHeight(), scale };
    const bool drawingLabels = !(labelsHold == wanted);

    // paintLabel() appends, so the old images must go first or the index would find them again.
    if (drawingLabels)
        labelImages.clear();

    paintGrid (g, drawingLabels, scale);
    labelsHold = wanted;
}

void AnalyzerGridComponent::paintGrid (juce::Graphics& g, bool drawingLabels, float scale)
{
    const auto width = getWidth();
    const auto height = getHeight();
    size_t next = 0;

    g.setColour (lineColour);

    for (const auto& line : freqLines)
    {
        const auto x = (int) line.pixel;

        if (height > 0)
            g.drawVerticalLine (x, 0.0f, (float) height);

        if (line.label.isNotEmpty())
            paintLabel (g, line.label, { x + 1, height - 12, 100, 10 }, juce::Justification::left, lineColour,
                        drawingLabels, scale, next);
    }

    for (const auto& line : levelLines)
    {
        const auto y = (int) line.pixel;
        const bool upperHalf = line.norm < 0.5f;
        // Labels hang below their line in the upper half and stand above it in the lower, which
        // keeps the top and bottom ones inside the component.
        const auto textY = upperHalf ? y + 3 : y - 11;

        g.setColour (lineColour);

        if (width > 0)
            g.drawHorizontalLine (y, 0.0f, (float) width);

        if (line.label.isNotEmpty())
            paintLabel (g, line.label, { upperHalf ? 6 : 1, textY, 100, 10 }, juce::Justification::left,
                        levelLabelColour, drawingLabels, scale, next);

        if (showPhase && line.secondLabel.isNotEmpty())
            paintLabel (g, line.secondLabel, { width - 101, textY, 100, 10 }, juce::Justification::right,
                        degreeLabelColour, drawingLabels, scale, next);
    }
}

void AnalyzerGridComponent::paintLabel (juce::Graphics& g, const juce::String& text,
                                        juce::Rectangle<int> textArea, juce::Justification justification,
                                        juce::Colour colour, bool drawingLabels, float scale, size_t& next)
{
    if (drawingLabels)
    {
        // The text stands 2 pixels above and below its 10-pixel line (it is not clipped to it),
        // and its edges reach a little further.
        LabelImage label;
        // A text area of 100 by 10 becomes 104 by 18, which at a scale of 1.5 makes an image of
        // 156 by 27 pixels.
        label.area = textArea.expanded (2, 4);
        label.image = juce::Image (
            juce::Image::ARGB, juce::jmax (1, juce::roundToInt ((float) label.area.getWidth() * scale)),
            juce::jmax (1, juce::roundToInt ((float) label.area.getHeight() * scale)), true);
        juce::Graphics labelGraphics (label.image);
        // Scale first, then origin: the shift is then in unscaled units, and the text can be drawn
        // at its component coordinates.
        labelGraphics.addTransform (juce::AffineTransform::scale (scale));
        labelGraphics.setOrigin (-label.area.getPosition());
        labelGraphics.setColour (colour);
        labelGraphics.drawText (text, textArea, justification, true);
        labelImages.push_back (std::move (label));
    }

    if (next >= labelImages.size())
        return;

    // An image is drawn at the current colour's opacity: the lines' colour, set here, is opaque.
    const auto& label = labelImages[next++];

    // At equal sizes the image is copied as it is. Otherwise it is fitted back to its area, 156 to
    // 104 units at a scale of 1.5, and the context's own scaling brings it back to about one image
    // pixel per physical pixel.
    if (label.image.getWidth() == label.area.getWidth() && label.image.getHeight() == label.area.getHeight())
        g.drawImageAt (label.image, label.area.getX(), label.area.getY());
    else
        g.drawImageTransformed (
            label.image,
            juce::AffineTransform::scale ((float) label.area.getWidth() / (float) label.image.getWidth(),
                                          (float) label.area.getHeight() / (float) label.image.getHeight())
                .translated (label.area.getPosition().toFloat()));
}
