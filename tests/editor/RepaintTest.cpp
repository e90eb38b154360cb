#include "EditorTestHelpers.h"
#include "WindowFixture.h"
#include "support/EditorTestAccess.h"

#include "support/MeasuredWindowScene.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

// The window's timers run for real here: the read-out's 40 ms, the curve display's 50 ms, the
// overlay's 33 ms, the window's 50 ms, the processor's 16 ms and the branding bar's.

TEST (WindowRepaint, AnOpenWindowWithNothingNewDrawsNothing)
{
    WindowUnderTest w;
    auto& window = w.openWindow();
    RepaintRecorder recorder (window);
    pumpMessages (700); // nothing processes: the watchdog's overlay comes up within 500 ms
    ASSERT_TRUE (partsOf (window).bypassOverlay.isVisible());

    recorder.areas.clear();
    pumpMessages (500);
    EXPECT_TRUE (recorder.areas.isEmpty()) << "repainted: " << recorder.areas.getBounds().toString();
}

TEST (WindowRepaint, ASteadyMeasurementDrawsNothingAfterItsFirstCurves)
{
    MeasuredWindowScene scene;
    ASSERT_TRUE (scene.measure());
    RepaintRecorder recorder (scene.window());

    // More periods of the same response: the analysis builds the same paths again.
    for (int i = 0; i < 4; ++i)
    {
        scene.harness.run (8192, { 512 });
        pumpMessages (60);
    }

    recorder.areas.clear();

    for (int i = 0; i < 4; ++i)
    {
        scene.harness.run (8192, { 512 });
        pumpMessages (60);
    }

    EXPECT_TRUE (recorder.areas.isEmpty()) << "repainted: " << recorder.areas.getBounds().toString();
}

TEST (WindowRepaint, ANewResponseRepaintsTheGraphOnly)
{
    MeasuredWindowScene scene;
    ASSERT_TRUE (scene.measure());
    RepaintRecorder recorder (scene.window());

    scene.harness.setProcessing (TwoInstanceHarness::biquad (
        ReferenceBiquad (ReferenceBiquad::Type::peak, MeasuredWindowScene::sampleRate, 300.0, 1.0, -6.0)));
    recorder.areas.clear();

    for (int i = 0; i < 8 && recorder.areas.isEmpty(); ++i)
    {
        scene.harness.run (8192, { 512 });
        pumpMessages (60);
    }

    ASSERT_FALSE (recorder.areas.isEmpty()) << "the new curves were drawn";
    EXPECT_TRUE (partsOf (scene.window()).scope.getBounds().contains (recorder.areas.getBounds()))
        << "repainted " << recorder.areas.getBounds().toString() << ", beyond the graph";
}
