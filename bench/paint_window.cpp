// Paint time of the whole plug-in window with two channels of magnitude, phase and underlay
// curves, against filling the same image with one colour, both measured here in the same run.

#include "editor/KolvAudioProcessorEditor.h"
#include "editor/WindowColours.h"
#include "engine/KolvAudioProcessor.h"
#include "support/EditorTestAccess.h"

#include "BestOfBatches.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
// Takes the best of five batch means and turns seconds into milliseconds: with 50 calls per batch,
// work runs 250 times and a batch mean of 0.002 s comes out as 2.0.
template <typename Work>
double millisecondsPerCall (int callsPerBatch, Work&& work)
{
    return bestSecondsPerCall (5, callsPerBatch, work) * 1.0e3;
}

/** A curve of about a thousand points in the unit square, as the analyser builds them. */
juce::Path makeCurve (float centre, float swing, float cycles)
{
    juce::Path path;
    constexpr int points = 1000;

    // The end is inclusive, so x reaches exactly 1 and the curve has 1001 points joined by 1000
    // segments.
    for (int i = 0; i <= points; ++i)
    {
        const auto x = (float) i / (float) points;
        const auto y = centre + swing * std::sin (x * cycles * juce::MathConstants<float>::twoPi);

        // The first point has to open the sub-path; a lineTo on an empty path would draw from the
        // origin.
        if (i == 0)
            path.startNewSubPath (x, y);
        else
            path.lineTo (x, y);
    }

    return path;
}

void fillCurves (KolvAnalyzer& analyzer)
{
    // Held until the function returns, so code that takes the same lock sees the channel count and
    // all eight paths change together.
    const juce::ScopedLock sl (analyzer.pathLock);
    analyzer.numChannels = 2;

    for (size_t c = 0; c < 2; ++c)
    {
        // Keeps the two channels' curves from coinciding: the magnitude centres are 0.5 and 0.55,
        // the phase centres 0.5 and 0.45. Centre plus or minus swing must stay within 0 to 1; the
        // widest, phase, spans 0.1 to 0.9 and 0.05 to 0.85.
        const auto shift = 0.05f * (float) c;
        analyzer.magnitudePaths[c] = makeCurve (0.5f + shift, 0.2f, 3.0f);
        analyzer.phasePaths[c] = makeCurve (0.5f - shift, 0.4f, 7.0f);
        analyzer.underlayMagnitudePaths[c] = makeCurve (0.4f + shift, 0.1f, 2.0f);
        analyzer.underlayPhasePaths[c] = makeCurve (0.6f - shift, 0.3f, 5.0f);
    }
}

void measure (KolvAudioProcessorEditor& window, int width, int height, int framesPerBatch)
{
    window.setSize (width, height);
    AnalyzerScopeComponentTestAccess::tick (partsOf (window).scope); // copy the curves at this size

    juce::Image image (juce::Image::ARGB, width, height, true);

    const auto paintMs = millisecondsPerCall (framesPerBatch,
                                              [&]
                                              {
                                                  // A new context for each frame, here and in the fill
                                                  // below, so its set-up cost is part of both figures.
                                                  juce::Graphics g (image);
                                                  // Paints the window and its children synchronously
                                                  // into the image, so no desktop window is needed;
                                                  // true ignores the component's own alpha.
                                                  window.paintEntireComponent (g, true);
                                              });

    const auto fillMs = millisecondsPerCall (framesPerBatch,
                                             [&]
                                             {
                                                 juce::Graphics g (image);
                                                 g.fillAll (WindowColours::background);
                                             });

    // A named string, because the pointers from toRawUTF8 are valid only while it lives.
    const auto size = juce::String (width) + "x" + juce::String (height);
    std::printf ("paint_window_%s_ms: %.3f\n", size.toRawUTF8(), paintMs);
    std::printf ("fill_%s_ms: %.3f\n", size.toRawUTF8(), fillMs);
    std::printf ("paint_to_fill_ratio_%s: %.1f\n", size.toRawUTF8(), paintMs / fillMs);
}
} // namespace

int main()
{
    juce::ScopedJuceInitialiser_GUI juce;

    {
        // This scope destroys the window before the processor it belongs to, and both before
        // deleteAll runs.
        KolvAudioProcessor processor;
        auto* showPhase = processor.apvts.getParameter ("SHOWPHASE");
        showPhase->setValueNotifyingHost (1.0f);
        fillCurves (processor.analyzer);

        std::unique_ptr<KolvAudioProcessorEditor> window (
            dynamic_cast<KolvAudioProcessorEditor*> (processor.createEditor()));
        partsOf (*window).scope.stopTimer(); // the benchmark copies the curves itself

        // The large size has about 25 times the pixels, so it gets 5 frames per batch instead of
        // 50.
        measure (*window, 807, 403, 50);
        measure (*window, 3840, 2160, 5);
        std::printf ("target_807x403_ms: 5.0\n");
    }

    juce::DeletedAtShutdown::deleteAll();
    return 0;
}
