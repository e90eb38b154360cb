/*
 * Checks how curves given in a unit square reach the screen, first for a single curve component
 * and its own rescaling, then for the scope that copies such curves from the analyser. The scope
 * tests fill the analyser's paths by hand and drive each tick themselves, so no analysis thread or
 * timer decides the outcome. Three things steer a tick: the path lock, which may be busy, the
 * version counter raised with each new set of paths, and the number of channels. Results are read
 * back as path bounds, painted pixels or recorded repaint areas.
 */
#include "EditorTestHelpers.h"
#include "editor/AnalyzerScopeComponent.h"
#include "support/AnalyzerHolder.h"
#include "support/EditorTestAccess.h"
#include "support/ImageSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace
{
// A level line is enough to test scaling: at W x H its bounds become x 0, y times H, width W and
// height 0, so one rectangle checks both axes.
juce::Path unitLine (float y)
{
    juce::Path p;
    p.startNewSubPath (0.0f, y);
    p.lineTo (1.0f, y);
    return p;
}

bool isFinite (juce::Rectangle<float> r)
{
    return std::isfinite (r.getX()) && std::isfinite (r.getY()) && std::isfinite (r.getWidth()) &&
           std::isfinite (r.getHeight());
}

// The tolerance absorbs float rounding from repeated scaling. The text names the failing step,
// since many tests share these four checks.
void expectBounds (const juce::Path& path, juce::Rectangle<float> expected, const char* what)
{
    const auto b = path.getBounds();
    EXPECT_NEAR (b.getX(), expected.getX(), 1.0e-3f) << what;
    EXPECT_NEAR (b.getY(), expected.getY(), 1.0e-3f) << what;
    EXPECT_NEAR (b.getWidth(), expected.getWidth(), 1.0e-3f) << what;
    EXPECT_NEAR (b.getHeight(), expected.getHeight(), 1.0e-3f) << what;
}

/** Holds the analyser's path lock on another thread, as a running analysis pass does. */
class BusyLock
{
public:
    // The lock has to be taken on another thread: a juce::CriticalSection is re-entrant, so the
    // test thread could still enter a lock that it held itself.
    explicit BusyLock (juce::CriticalSection& lockToHold)
        : holder (
              [this, &lockToHold]
              {
                  const juce::ScopedLock sl (lockToHold);
                  held.signal();
                  release.wait();
              })
    {
        // Without this wait the constructor could return before the thread owns the lock, and a
        // tick meant to find it busy might find it free.
        held.wait();
    }

    ~BusyLock()
    {
        // Signal before joining: the thread sleeps on this event while it holds the lock, so a
        // join first would never return.
        release.signal();
        holder.join();
    }

private:
    // Declared before the thread, because members are built in this order and the thread uses both
    // events as soon as it starts.
    juce::WaitableEvent held, release;
    std::thread holder;
};

// The scope is declared last and so destroyed first, while the analyser it refers to is still
// alive; its destructor still writes to the analyser's display flag.
struct ScopeFixture : public ::testing::Test
{
    AnalyzerHolder holder;
    KolvAnalyzer& analyzer = *holder.analyzer;
    AnalyzerScopeComponent scope{ analyzer };

    void SetUp() override
    {
        analyzer.numChannels = 2;
        for (int c = 0; c < 2; ++c)
        {
            // Each kind gets its own height, so a mixed-up copy shows: at 348 pixels they land at
            // y 87, 174, 261 and 348. Both channels share a height.
            analyzer.magnitudePaths[(size_t) c] = unitLine (0.25f);
            analyzer.phasePaths[(size_t) c] = unitLine (0.5f);
            analyzer.underlayMagnitudePaths[(size_t) c] = unitLine (0.75f);
            analyzer.underlayPhasePaths[(size_t) c] = unitLine (1.0f);
        }
        scope.setSize (782, 348);
    }
};
} // namespace

TEST (SpectrumComponent, RescalesFromUnitSquareAndKeepsLastGoodScaleThroughZeroSize)
{
    SpectrumComponent curve;
    curve.path = unitLine (0.5f);
    curve.setSize (100, 40);
    expectBounds (curve.path, { 0.0f, 20.0f, 100.0f, 0.0f }, "unit line at 100 x 40: y 20, width 100");

    // Sizes with a zero side must neither collapse the path nor divide by zero afterwards.
    for (const auto size : { juce::Point<int> (0, 40), juce::Point<int> (100, 0), juce::Point<int> (0, 0) })
    {
        curve.setSize (size.x, size.y);
        EXPECT_TRUE (isFinite (curve.path.getBounds()));
        // The last usable size has to stay: the path is still in 100 x 40 pixels, and a stored 0
        // would be the divisor of the next rescale.
        EXPECT_EQ (curve.lastWidth, 100);
        EXPECT_EQ (curve.lastHeight, 40);
    }

    // Scaled from the kept 100 x 40: y 20 x 10 / 40 = 5 and width 100 x 200 / 100 = 200.
    curve.setSize (200, 10);
    expectBounds (curve.path, { 0.0f, 5.0f, 200.0f, 0.0f }, "after zero sizes, 200 x 10: y 5, width 200");
}

TEST (SpectrumComponent, PathWithNonFinitePointsIsDropped)
{
    SpectrumComponent curve;
    curve.path.startNewSubPath (0.0f, 0.5f);
    // One infinite point spoils the whole path: it is emptied on resize rather than scaled.
    curve.path.lineTo (std::numeric_limits<float>::infinity(), 0.5f);
    curve.setSize (100, 40);
    EXPECT_TRUE (curve.path.isEmpty());
}

TEST (SpectrumComponent, PaintsWhatThePathHoldsNowAfterEveryChange)
{
    SpectrumComponent curve;
    curve.colour = juce::Colours::white;
    curve.setSize (100, 40);

    // Going back to the first height would expose a drawing kept from an earlier round.
    for (const float y : { 0.25f, 0.75f, 0.25f })
    {
        curve.path = unitLine (y);
        // Marks the new path as unit-sized. With 100 x 40 left in place the scale would be 1, and
        // the line would stay within the top pixel.
        curve.lastWidth = curve.lastHeight = 1;
        curve.rescalePath();
        const auto image = paintToImage (curve);
        const auto row = (int) (40.0f * y); // the 2-pixel stroke covers the rows either side of y
        EXPECT_EQ (image.getPixelAt (50, row).getARGB(), 0xffffffffu) << "curve at y " << y;
        EXPECT_EQ (image.getPixelAt (50, 40 - row).getARGB(), 0xff000000u) << "nothing at the other y";
    }

    // The line is at y 10, so 6 pixels cover 7 to 13 and reach row 12, which the 2-pixel stroke (9
    // to 11) leaves black. No resize comes between, so the new thickness must take effect by
    // itself.
    curve.strokeType.setStrokeThickness (6.0f);
    EXPECT_EQ (paintToImage (curve).getPixelAt (50, 12).getARGB(), 0xffffffffu) << "a thicker stroke";

    curve.path.clear();
    EXPECT_EQ (paintToImage (curve).getPixelAt (50, 10).getARGB(), 0xff000000u) << "an empty path";
}

TEST (CurveColours, FollowTheDerivationFromLightGreen)
{
    struct Case
    {
        const char* kind;
        juce::Colour (*colour) (int);
        juce::uint32 channel0, channel1, alternative0, alternative1;
    };
    const Case cases[] = {
        { "magnitude", &AnalyzerScopeComponent::magnitudeColour, 0xff90ee90, 0xff90eec8, 0xff90ee90,
          0xff90eec8 },
        { "phase", &AnalyzerScopeComponent::phaseColour, 0xffaa66aa, 0xffaa6681, 0xffaa66aa, 0xffaa6681 },
        { "underlay magnitude", &AnalyzerScopeComponent::underlayMagnitudeColour, 0xff8899aa, 0xff8b88aa,
          0xff8899aa, 0xff8b88aa },
        { "underlay phase", &AnalyzerScopeComponent::underlayPhaseColour, 0xff796d61, 0xff777961, 0xff796d60,
          0xff767960 },
    };

    for (const auto& c : cases)
    {
        const auto c0 = c.colour (0).getARGB();
        const auto c1 = c.colour (1).getARGB();
        // Both channels must match the same pair. For the underlay phase, 0xff796d61 with
        // 0xff777961 passes, but 0xff796d61 with 0xff767960 does not.
        EXPECT_TRUE ((c0 == c.channel0 && c1 == c.channel1) || (c0 == c.alternative0 && c1 == c.alternative1))
            << c.kind << ": got " << juce::String::toHexString (c0) << ", " << juce::String::toHexString (c1);
    }
}

TEST_F (ScopeFixture, StartsWithPhaseHiddenAndTimerStopped)
{
    EXPECT_FALSE (AnalyzerScopeComponentTestAccess::isTimerRunning (scope));
    for (int c = 0; c < 2; ++c)
    {
        EXPECT_TRUE (scope.magnitude[(size_t) c].isVisible());
        EXPECT_TRUE (scope.underlayMagnitude[(size_t) c].isVisible());
        EXPECT_FALSE (scope.phase[(size_t) c].isVisible());
        EXPECT_FALSE (scope.underlayPhase[(size_t) c].isVisible());
    }
    // The own magnitude of channel 0 lies on top of all others.
    EXPECT_EQ (scope.getIndexOfChildComponent (&scope.magnitude[0]), 7);
    // Children with a higher index are drawn later, so index 0 is the bottom and 7 the top of the
    // eight curves.
    EXPECT_EQ (scope.getIndexOfChildComponent (&scope.underlayPhase[1]), 0);
}

TEST_F (ScopeFixture, CopiesAndScalesAllFourKindsWhenTheLockIsFree)
{
    AnalyzerScopeComponentTestAccess::tick (scope);

    // In the same order as the curves array below; the index k ties the two together.
    const float ys[] = { 0.25f, 0.5f, 0.75f, 1.0f };
    for (int c = 0; c < 2; ++c)
    {
        const SpectrumComponent* curves[] = { &scope.magnitude[(size_t) c], &scope.phase[(size_t) c],
                                              &scope.underlayMagnitude[(size_t) c],
                                              &scope.underlayPhase[(size_t) c] };
        for (int k = 0; k < 4; ++k)
            expectBounds (curves[k]->path, { 0.0f, 348.0f * ys[k], 782.0f, 0.0f },
                          "copied and scaled to 782 x 348");
    }

    // The analyser's own paths stay in the unit square.
    expectBounds (analyzer.magnitudePaths[0], { 0.0f, 0.25f, 1.0f, 0.0f }, "source untouched");
}

TEST_F (ScopeFixture, KeepsItsCurvesWhileTheLockIsBusyAndStillFollowsResizes)
{
    AnalyzerScopeComponentTestAccess::tick (scope);
    analyzer.magnitudePaths[0] = unitLine (0.9f); // a newer curve the display cannot reach yet
    ++analyzer.pathsVersion;                      // counted as the analysis thread counts its changes

    {
        const BusyLock busy (analyzer.pathLock);
        // The lock is released only when this block ends, so a tick that waited for it would hang
        // here. It has to try the lock and move on.
        AnalyzerScopeComponentTestAccess::tick (scope);
        expectBounds (scope.magnitude[0].path, { 0.0f, 87.0f, 782.0f, 0.0f },
                      "busy: last copy kept (y 0.25 x 348)");

        // The kept copy is scaled from its own pixel size, not from the analyser: 87 x 200 / 348 =
        // 50.
        scope.setSize (400, 200);
        AnalyzerScopeComponentTestAccess::tick (scope);
        expectBounds (scope.magnitude[0].path, { 0.0f, 50.0f, 400.0f, 0.0f },
                      "busy: last copy rescaled to 400 x 200");
    }

    // The version was raised before the busy ticks, so they must not have marked it as seen, or
    // this tick would skip the newer curve.
    AnalyzerScopeComponentTestAccess::tick (scope);
    expectBounds (scope.magnitude[0].path, { 0.0f, 180.0f, 400.0f, 0.0f },
                  "free again: newer curve (y 0.9 x 200)");
}

TEST_F (ScopeFixture, ChannelsThatAreNotAnalysedShowNoCurve)
{
    for (const int channels : { 1, 0 })
    {
        // The version counter is left alone here, so in the second round the tick has to notice
        // the drop from 1 to 0 channels by itself.
        analyzer.numChannels = channels;
        AnalyzerScopeComponentTestAccess::tick (scope);

        for (int c = 0; c < 2; ++c)
        {
            const bool expectEmpty = c >= channels;
            EXPECT_EQ (scope.magnitude[(size_t) c].path.isEmpty(), expectEmpty)
                << channels << " channels, ch " << c;
            EXPECT_EQ (scope.phase[(size_t) c].path.isEmpty(), expectEmpty)
                << channels << " channels, ch " << c;
            EXPECT_EQ (scope.underlayMagnitude[(size_t) c].path.isEmpty(), expectEmpty);
            EXPECT_EQ (scope.underlayPhase[(size_t) c].path.isEmpty(), expectEmpty);
        }
    }
}

TEST_F (ScopeFixture, ReversedFrequencyRangeDrawsNoCurves)
{
    AnalyzerScopeComponentTestAccess::tick (scope);
    // Equal ends leave no width to map frequencies onto. The curve goes at once, without a tick,
    // and the next tick must not bring it back.
    scope.setFrequencyAxis ({ 1000.0f, 1000.0f, true });
    EXPECT_TRUE (scope.magnitude[0].path.isEmpty());

    AnalyzerScopeComponentTestAccess::tick (scope);
    EXPECT_TRUE (scope.magnitude[0].path.isEmpty());
    EXPECT_TRUE (scope.phase[1].path.isEmpty());

    scope.setFrequencyAxis ({ 20.0f, 20000.0f, true });
    // The paths have not changed since the first tick, so the new axis alone must cause a fresh
    // copy.
    AnalyzerScopeComponentTestAccess::tick (scope);
    EXPECT_FALSE (scope.magnitude[0].path.isEmpty());
}

TEST_F (ScopeFixture, DrawsTheMagnitudeCurveInItsColour)
{
    AnalyzerScopeComponentTestAccess::tick (scope);
    // Both channels' magnitudes lie at y 87, so the colour checked below also shows that channel 0
    // is painted over channel 1.
    const auto image = paintToImage (scope);
    // A 2-pixel stroke along y = 87 covers rows 86 and 87 fully.
    EXPECT_EQ (image.getPixelAt (400, 86).getARGB(), 0xff90ee90u);
    // Row 200 lies between the magnitudes at 87 and their underlays at 261; the phase curves at
    // 174 are hidden.
    EXPECT_EQ (image.getPixelAt (400, 200).getARGB(), 0xff000000u) << "nothing away from the curves";
}

TEST_F (ScopeFixture, DestructionClearsTheDisplayFlag)
{
    analyzer.displayActive = true;
    {
        AnalyzerScopeComponent second (analyzer);
    }
    EXPECT_FALSE (analyzer.displayActive.load());
}

TEST_F (ScopeFixture, RepaintsOnlyCurvesThatChangedAndNothingOnAQuietTick)
{
    RepaintRecorder recorder (scope);
    AnalyzerScopeComponentTestAccess::tick (scope);
    EXPECT_FALSE (recorder.areas.isEmpty()) << "the first copy draws the curves";

    // Emptied before each step, so that the areas seen afterwards come from that step alone.
    recorder.areas.clear();
    AnalyzerScopeComponentTestAccess::tick (scope);
    EXPECT_TRUE (recorder.areas.isEmpty()) << "no new paths: nothing drawn";

    // Channel 0's magnitude moves from y 0.25 (87 px) to 0.3 (104.4 px); the other curves stay.
    {
        const juce::ScopedLock sl (analyzer.pathLock);
        analyzer.magnitudePaths[0] = unitLine (0.3f);
        ++analyzer.pathsVersion;
    }
    AnalyzerScopeComponentTestAccess::tick (scope);
    const auto area = recorder.areas.getBounds();
    EXPECT_TRUE (recorder.areas.containsPoint ({ 400, 87 })) << "where the curve was";
    EXPECT_TRUE (recorder.areas.containsPoint ({ 400, 104 })) << "where it is";
    EXPECT_GE (area.getY(), 87 - 10) << "within the 2-pixel stroke's joints and edges";
    EXPECT_LE (area.getBottom(), 105 + 10);
    // 261 is 0.75 x 348, the underlay magnitude. A repaint of the whole scope would include it.
    EXPECT_FALSE (recorder.areas.containsPoint ({ 400, 261 })) << "the underlay curve did not change";

    recorder.areas.clear();
    {
        const BusyLock busy (analyzer.pathLock);
        AnalyzerScopeComponentTestAccess::tick (scope);
    }
    EXPECT_TRUE (recorder.areas.isEmpty()) << "lock busy: the curves stay as they were";

    analyzer.numChannels = 1;
    AnalyzerScopeComponentTestAccess::tick (scope);
    // Channel 1 still had its curve at 87, as only channel 0 moved to 104.4; erasing it must
    // repaint that row.
    EXPECT_TRUE (recorder.areas.containsPoint ({ 400, 87 })) << "channel 1's magnitude goes";
    recorder.areas.clear();
    AnalyzerScopeComponentTestAccess::tick (scope);
    EXPECT_TRUE (recorder.areas.isEmpty()) << "and stays gone without drawing again";
}
