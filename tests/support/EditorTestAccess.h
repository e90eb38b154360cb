/*
 * Gives tests direct access to the editor window, curve display, read-out and grid, so they can
 * inspect parts and run timer ticks without waiting for real time. Apart from the stateless struct
 * for the curve display, each struct binds references to members of a live component when it is
 * built. Nothing is copied, so later changes in the component show through. An access object, or a
 * reference taken from it, must not be used after its component is gone.
 */
#pragma once

#include "editor/AnalyzerGridComponent.h"
#include "editor/AnalyzerScopeComponent.h"
#include "editor/AnalyzerToolTip.h"
#include "editor/KolvAudioProcessorEditor.h"

/** The window's parts and its group-size tick, for layout and behaviour tests and benchmarks. */
struct KolvAudioProcessorEditorTestAccess
{
    /* Binds every reference by the member's own name, so renaming or removing a part of the window
       stops the build here and not in each test. */
    explicit KolvAudioProcessorEditorTestAccess (KolvAudioProcessorEditor& w)
        : lookAndFeel (w.lookAndFeel)
        , incDecLookAndFeel (w.incDecLookAndFeel)
        , groupSlider (w.groupSlider)
        , underlaySlider (w.underlaySlider)
        , genOutSlider (w.genOutSlider)
        , fftOrderSlider (w.fftOrderSlider)
        , minFreqSlider (w.minFreqSlider)
        , maxFreqSlider (w.maxFreqSlider)
        , latencyControl (w.latencyControl)
        , maxDbSlider (w.maxDbSlider)
        , autoButton (w.autoButton)
        , setGenButton (w.setGenButton)
        , showPhaseButton (w.showPhaseButton)
        , logFreqButton (w.logFreqButton)
        , underlayLabel (w.underlayLabel)
        , latencyLabel (w.latencyLabel)
        , generatorMessage (w.generatorMessage)
        , groupErrorMessage (w.groupErrorMessage)
        , bypassedMessage (w.bypassedMessage)
        , bypassButton (w.bypassButton)
        , branding (w.branding)
        , scope (w.scope)
        , grid (w.grid)
        , toolTip (w.toolTip)
        , bypassOverlay (w.bypassOverlay)
        , window (w)
    {
    }

    /* Runs one tick synchronously on the caller's thread; no message loop is needed. It can be
       const because constness does not extend through the window reference. */
    void timerCallback() const { window.timerCallback(); }
    int getTimerInterval() const { return window.getTimerInterval(); }

    /* These are aliases of the window's parts: changing one changes the window itself, and a copy
       of this struct refers to the same window. */
    qel::MyLookAndFeel& lookAndFeel;
    IncDecLookAndFeel& incDecLookAndFeel;
    qel::TextBoxSlider& groupSlider;
    qel::TextBoxSlider& underlaySlider;
    qel::TextBoxSlider& genOutSlider;
    qel::TextBoxSlider& fftOrderSlider;
    qel::TextBoxSlider& minFreqSlider;
    qel::TextBoxSlider& maxFreqSlider;
    qel::TextBoxSliderWithButtons& latencyControl;
    LevelRangeSlider& maxDbSlider;
    juce::TextButton& autoButton;
    juce::TextButton& setGenButton;
    juce::TextButton& showPhaseButton;
    juce::TextButton& logFreqButton;
    juce::Label& underlayLabel;
    juce::Label& latencyLabel;
    juce::Label& generatorMessage;
    juce::Label& groupErrorMessage;
    juce::Label& bypassedMessage;
    qel::OnOffPathButton& bypassButton;
    qel::BrandingPrefab& branding;
    AnalyzerScopeComponent& scope;
    AnalyzerGridComponent& grid;
    AnalyzerToolTip& toolTip;
    UnexpectedBypassOverlay& bypassOverlay;
    KolvAudioProcessorEditor& window;
};

/* Returning by value is cheap, and chains such as partsOf (w).scope stay valid after the temporary
   is gone, because the reference names the window's own component. */
inline KolvAudioProcessorEditorTestAccess partsOf (KolvAudioProcessorEditor& window)
{
    return KolvAudioProcessorEditorTestAccess (window);
}

/** The curve display's copy tick, driven directly, whether its timer runs and whether it has a
    frequency range to draw on. */
struct AnalyzerScopeComponentTestAccess
{
    /* Copies curves at once, whether or not the timer is running, so a test can tell what one tick
       does apart from whether ticks are scheduled. */
    static void tick (AnalyzerScopeComponent& scope) { scope.timerCallback(); }
    static bool isTimerRunning (const AnalyzerScopeComponent& scope) { return scope.isTimerRunning(); }
    static bool isFrequencyRangeValid (const AnalyzerScopeComponent& scope)
    {
        return scope.frequencyRangeValid;
    }
};

/** The read-out's fields and its 40 ms repaint tick. */
struct AnalyzerToolTipTestAccess
{
    /* Binds to the live fields, so a test can read what the component computed or plant values
       before it calls timerCallback. */
    explicit AnalyzerToolTipTestAccess (AnalyzerToolTip& t)
        : mouseY (t.mouseY)
        , mouseX (t.mouseX)
        , isHovering (t.isHovering)
        , logFreq (t.logFreq)
        , minFreq (t.minFreq)
        , freqRatio (t.freqRatio)
        , minDb (t.minDb)
        , maxDb (t.maxDb)
        , perPixelRatio (t.perPixelRatio)
        , text (t.text)
        , tip (t)
    {
    }

    /* One tick on demand, independent of the timer and of the 40 ms between its ticks. */
    void timerCallback() const { tip.timerCallback(); }

    /* Writing through these references changes the read-out's state without going through any of
       its methods, so a test must keep related fields, such as minFreq and freqRatio, consistent
       itself. */
    int& mouseY;
    int& mouseX;
    bool& isHovering;
    bool& logFreq;
    float& minFreq;
    float& freqRatio;
    float& minDb;
    float& maxDb;
    float& perPixelRatio;
    juce::String& text;
    AnalyzerToolTip& tip;
};

inline AnalyzerToolTipTestAccess fieldsOf (AnalyzerToolTip& tip)
{
    return AnalyzerToolTipTestAccess (tip);
}

/** The grid's lines and whether its frequency range has a scale. */
struct AnalyzerGridComponentTestAccess
{
    /* Takes the grid as const: tests read the lines but cannot alter them. */
    explicit AnalyzerGridComponentTestAccess (const AnalyzerGridComponent& g)
        : freqLines (g.freqLines)
        , levelLines (g.levelLines)
        , grid (g)
    {
    }

    bool hasValidFrequencyRange() const { return grid.hasValidFrequencyRange(); }

    /* The vector references follow the grid when it rebuilds its lines, but a reference to a
       single line may dangle after a rebuild, so fetch it again. */
    const std::vector<GridLine>& freqLines;
    const std::vector<GridLine>& levelLines;
    const AnalyzerGridComponent& grid;
};

inline AnalyzerGridComponentTestAccess linesOf (const AnalyzerGridComponent& grid)
{
    return AnalyzerGridComponentTestAccess (grid);
}
