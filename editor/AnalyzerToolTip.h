#pragma once

#include "engine/CurveAxes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The cross-hair read-out over the graph: frequency, level and phase under the pointer. Message
    thread only; the text is rebuilt (and allocated) only on accepted pointer moves, and the read-out
    repaints only the lines and box that changed. */
class AnalyzerToolTip : public juce::Component, private juce::Timer
{
public:
    AnalyzerToolTip();
    ~AnalyzerToolTip() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Stores the event's position and rebuilds the text from it. */
    void updateText (const juce::MouseEvent& e);

    /** The frequency axis to read; the text shows it from the next accepted pointer move on. */
    void setFrequencyAxis (const FrequencyAxis& axis);

    /** The levels at the top and bottom edges: +maxDb and -maxDb. */
    void setLevelRange (float maxDb);

    /** Whether the text ends with the phase. */
    void setShowPhase (bool shouldShowPhase);

    /** An axis without a valid range has no meaningful read-out: nothing is drawn while it holds. */
    bool hasValidFrequencyRange() const noexcept;

private:
    friend struct AnalyzerToolTipTestAccess;

    int mouseY = 0;
    int mouseX = 0;
    bool isHovering = false;
    bool showPhase = false;
    bool logFreq = true;
    float minFreq = 0.0f;
    float maxFreq = 0.0f;
    float freqRatio = 0.0f;
    float minDb = 0.0f;
    float maxDb = 0.0f;
    float minPhase = -180.0f;
    float maxPhase = 180.0f;
    float perPixelRatio = 0.0f;
    juce::String text{ "--Hz, --dB, --" };

    /** What the read-out puts on screen, and where. */
    struct Drawing
    {
        bool visible = false;
        int x = 0, y = 0, width = 0, height = 0;
        juce::String text;

        bool operator== (const Drawing& other) const noexcept
        {
            return visible == other.visible && x == other.x && y == other.y && width == other.width &&
                   height == other.height && text == other.text;
        }

        juce::Rectangle<int> row() const;
        juce::Rectangle<int> column() const;
        juce::Rectangle<int> box() const;
    };

    void updatePerPixelRatio();
    Drawing currentDrawing() const;

    /** Repaints what tells the two drawings apart, in both. */
    void repaintDifference (const Drawing& before, const Drawing& after);

    /** Repaints the 40 ms tick's changes only: a tick that finds nothing new draws nothing. */
    void timerCallback() override;

    // What the last tick put on screen; a paint of anything else in between (another component's
    // repaint can paint this one too) leaves pieces that the next tick must repaint.
    Drawing onScreen;
    juce::RectangleList<int> strayPieces;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyzerToolTip)
};
