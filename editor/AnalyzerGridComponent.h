#pragma once

#include "engine/CurveAxes.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

/** One line of the grid: a frequency line (position along the width) or a level line (along the
    height). */
struct GridLine
{
    float norm = 0.0f;
    float pixel = 0.0f;
    juce::String label;
    juce::String secondLabel;
};

/** The frequency and level grid behind the curves. Message thread only; lines and labels are
    built (and allocated) only when a range changes, and each label's text is drawn into a small
    image of its own once per size, range and phase setting: a repaint of the curves over the grid
    fills its 1-pixel lines and copies those images, and draws no text. */
class AnalyzerGridComponent : public juce::Component
{
public:
    AnalyzerGridComponent();
    ~AnalyzerGridComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Rebuilds the frequency lines. An axis without a valid range has no scale: the grid then
        draws no frequency lines until a valid one comes, and its level lines as always. */
    void updateFrequencyLines (const FrequencyAxis& axis);
    void updateFrequencyLines (float minHz, float maxHz, bool logAxis)
    {
        updateFrequencyLines (FrequencyAxis{ minHz, maxHz, logAxis });
    }
    void updateLevelLines (float maxDb);

    static juce::String formatFrequencyLabel (int hz);

    /** Whether the level lines carry degree labels too; takes effect at the next paint. */
    void setShowPhase (bool shouldShowPhase) noexcept { showPhase = shouldShowPhase; }

    static const juce::Colour lineColour;
    static const juce::Colour levelLabelColour;
    static const juce::Colour degreeLabelColour;

private:
    friend struct AnalyzerGridComponentTestAccess;

    std::vector<GridLine> freqLines;
    std::vector<GridLine> levelLines;
    bool showPhase = false;
    const std::array<int, 36> logFrequencies{ 10,    20,    30,    40,    50,    60,    70,    80,    90,
                                              100,   200,   300,   400,   500,   600,   700,   800,   900,
                                              1000,  2000,  3000,  4000,  5000,  6000,  7000,  8000,  9000,
                                              10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000 };

    bool hasValidFrequencyRange() const noexcept { return frequencyRangeValid; }

    /** What the labels' images were drawn for: they are drawn again when the lines, showPhase,
        the size or the physical scale of the screen differ. */
    struct Drawing
    {
        juce::uint32 linesVersion = 0;
        bool showPhase = false;
        int width = 0, height = 0;
        float scale = 0.0f;

        bool operator== (const Drawing& other) const noexcept
        {
            return linesVersion == other.linesVersion && showPhase == other.showPhase &&
                   width == other.width && height == other.height && scale == other.scale;
        }
    };

    /** One label's text, drawn at the physical scale over the area it covers. */
    struct LabelImage
    {
        juce::Rectangle<int> area;
        juce::Image image;
    };

    void addLogFrequencyLines (const FrequencyAxis& axis);
    void addLinearFrequencyLines (const FrequencyAxis& axis);

    /** Draws the lines and copies each label's image over them, line by line as text would be
        drawn there; with drawingLabels, the images are drawn anew first. */
    void paintGrid (juce::Graphics& g, bool drawingLabels, float scale);
    void paintLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> textArea,
                     juce::Justification justification, juce::Colour colour, bool drawingLabels, float scale,
                     size_t& next);

    bool frequencyRangeValid = true;
    juce::uint32 linesVersion = 0;
    std::vector<LabelImage> labelImages;
    Drawing labelsHold;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyzerGridComponent)
};
