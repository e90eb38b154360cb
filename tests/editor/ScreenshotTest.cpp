/*
 * Takes pictures of the whole editor window in its main states, writes each as a PNG and checks a
 * few pixels and areas for their colours. One measured scene is built before the first test and
 * shared by the rest, so a test that changes a parameter, a flag or the set of instances has to
 * undo it before it ends. xOf and yOfDb turn hertz and decibels into window pixels for these
 * checks.
 */
#include "WindowFixture.h"
#include "support/EditorTestAccess.h"

#include "support/ImageSampler.h"
#include "support/MeasuredWindowScene.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
juce::File outputFile (const char* name)
{
    // The folder is a macro that the build has to define as a string.
    return juce::File (TONVISOR_TEST_OUTPUT_DIR).getChildFile (name);
}

bool exactly (juce::Colour actual, juce::uint32 argb)
{
    return actual.getARGB() == argb;
}

// The graph area of the window at 807 x 403: x 25..807, y 30..378; MAXDB 12 and 20 Hz..20 kHz.
int xOf (double hz)
{
    // The range spans 20000 / 20 = 1000, hence the divisor. 1000 Hz gives 25 + 442 = 467 and 100
    // Hz gives 25 + 182 = 207.
    return 25 + (int) (782.0 * std::log (hz / 20.0) / std::log (1000.0));
}

int yOfDb (double db)
{
    // 24 dB share 348 pixels, 14.5 per dB, and y grows downwards: +6 dB is 30 + 87 = 117 and 0 dB
    // is 204.
    return 30 + (int) std::lround (348.0 * (12.0 - db) / 24.0);
}

class Screenshots : public ::testing::Test
{
protected:
    // Measures once for the whole suite. The outcome is kept, not asserted here, so that a test
    // which needs the curves can check it for itself.
    static void SetUpTestSuite()
    {
        scene = std::make_unique<MeasuredWindowScene>();
        measured = scene->measure();
    }

    // Without the reset the scene would live until static objects are destroyed, after main has
    // returned, which is too late for JUCE components.
    static void TearDownTestSuite() { scene.reset(); }

    // Uses EXPECT because ASSERT works only in functions returning void; the caller also gets the
    // image to check when the size or the file is wrong.
    static juce::Image shoot (const char* fileName)
    {
        auto image = scene->snapshot();
        EXPECT_EQ (image.getWidth(), 807);
        EXPECT_EQ (image.getHeight(), 403);
        EXPECT_TRUE (MeasuredWindowScene::writePng (image, outputFile (fileName))) << fileName;
        return image;
    }

    static inline std::unique_ptr<MeasuredWindowScene> scene;
    static inline bool measured = false;
};

// Inside the graph (x 40 to 239, y 60 to 159) but above y 180, where the tests look for text, so
// under a message it must be plain background.
const juce::Rectangle<int> messageInterior{ 40, 60, 200, 100 };
} // namespace

TEST_F (Screenshots, DisplayModeShowsTheMeasuredPeakAndItsPhase)
{
    ASSERT_TRUE (measured) << "no curve arrived from the two instances";
    auto& window = scene->window();
    const auto parts = partsOf (window);
    ASSERT_FALSE (parts.generatorMessage.isVisible());
    const auto image = shoot ("window-display.png");

    // The peak: +6 dB at 1 kHz, where the magnitude curve is flat; its 2-pixel stroke is exact there.
    const auto peakX = xOf (MeasuredWindowScene::peakHz);
    // With +6 dB at 1 kHz the 7 x 7 search area is centred on (467, 117).
    const auto peakY = yOfDb (MeasuredWindowScene::peakGainDb);
    EXPECT_TRUE (
        anyPixel (image, { peakX - 3, peakY - 3, 7, 7 }, [] (auto c) { return exactly (c, 0xff90ee90); }))
        << "magnitude colour 0xff90ee90 near (" << peakX << ", " << peakY << ")";

    // Far below the peak the filter is transparent: 0 dB, the middle of the graph.
    EXPECT_TRUE (anyPixel (image, { xOf (40.0) - 2, yOfDb (0.0) - 3, 5, 7 },
                           [] (auto c) { return exactly (c, 0xff90ee90); }))
        << "0 dB at 40 Hz";

    // The phase crosses 0 degrees at the peak frequency: the middle of the graph, in 0xffaa66aa.
    EXPECT_TRUE (anyPixel (image, { peakX - 3, yOfDb (0.0) - 3, 7, 7 },
                           [] (auto c) { return coloursNear (c, juce::Colour (0xffaa66aa), 12); }))
        << "phase colour near the middle at 1 kHz";

    // A grid line well away from every curve: 100 Hz at -8.7 dB.
    EXPECT_EQ (image.getPixelAt (xOf (100.0), 330).getARGB(), 0xff505050u) << "grid line colour at 100 Hz";
    EXPECT_EQ (image.getPixelAt (5, 15).getARGB(), 0xff141414u) << "window background";
}

TEST_F (Screenshots, GeneratorModeShowsTheGeneratorMessage)
{
    // The generator instance's own window: AUTO made it the generator, its timer set SETGEN.
    pumpMessages (60);
    ASSERT_TRUE (scene->generatorInstance().apvts.getRawParameterValue (ParamIds::setGen)->load() > 0.5f);
    // createEditor hands over ownership, so the unique_ptr destroys this window at the end of the
    // test, before the suite's scene and its processor go.
    std::unique_ptr<KolvAudioProcessorEditor> window (
        dynamic_cast<KolvAudioProcessorEditor*> (scene->generatorInstance().createEditor()));
    EXPECT_TRUE (partsOf (*window).generatorMessage.isVisible());
    EXPECT_FALSE (AnalyzerScopeComponentTestAccess::isTimerRunning (partsOf (*window).scope));

    const auto image = MeasuredWindowScene::snapshotOf (*window);
    EXPECT_TRUE (MeasuredWindowScene::writePng (image, outputFile ("window-generator.png")));
    EXPECT_FALSE (anyPixel (image, messageInterior, [] (auto c) { return !exactly (c, 0xff141414); }))
        << "message background 0xff141414 covers the graph";
    EXPECT_TRUE (anyPixel (image, { 200, 180, 400, 60 }, [] (auto c) { return c.getBrightness() > 0.6f; }))
        << "message text";
}

TEST_F (Screenshots, GroupMessageInRed)
{
    auto& window = scene->window();
    const auto parts = partsOf (window);
    {
        // A third instance in the group that the measuring one uses brings up the message at the
        // next tick. Its destruction at the closing brace lets the tick after the block clear the
        // message again, so the block must end before that call.
        KolvAudioProcessor third;
        TwoInstanceHarness::setParameter (third, ParamIds::group,
                                          (float) scene->measuringInstance().currentGroup.load());
        parts.timerCallback();
        ASSERT_TRUE (parts.groupErrorMessage.isVisible());

        const auto image = shoot ("window-group-message.png");
        EXPECT_FALSE (anyPixel (image, messageInterior, [] (auto c) { return !exactly (c, 0xff141414); }));
        EXPECT_TRUE (anyPixel (image, { 200, 180, 400, 60 },
                               [] (auto c)
                               { return c.getRed() > 200 && c.getGreen() < 60 && c.getBlue() < 60; }))
            << "red text 0xffff0000";
        EXPECT_EQ (image.getPixelAt (5, 15).getARGB(), 0xff141414u) << "top bar stays usable";
    }
    parts.timerCallback();
    EXPECT_FALSE (parts.groupErrorMessage.isVisible());
}

TEST_F (Screenshots, BypassMessageAndPowerButtonInTheOnColour)
{
    auto& window = scene->window();
    const auto parts = partsOf (window);
    TwoInstanceHarness::setParameter (scene->measuringInstance(), ParamIds::bypass, 1.0f);
    // The test calls no tick first: the message has to follow the parameter change by itself.
    ASSERT_TRUE (parts.bypassedMessage.isVisible());

    const auto image = shoot ("window-bypassed.png");
    EXPECT_FALSE (anyPixel (image, messageInterior, [] (auto c) { return !exactly (c, 0xff141414); }));
    EXPECT_TRUE (anyPixel (image, parts.bypassButton.getBounds(),
                           [] (auto c) { return coloursNear (c, qel::MyColours::alert, 40); }))
        << "power symbol in the on colour 0xffe5798c";

    TwoInstanceHarness::setParameter (scene->measuringInstance(), ParamIds::bypass, 0.0f);
    EXPECT_FALSE (parts.bypassedMessage.isVisible());
}

TEST_F (Screenshots, OverlayWhileTheHostStopsProcessing)
{
    auto& window = scene->window();
    const auto parts = partsOf (window);
    // Sets the flag by hand instead of waiting for the watchdog; the overlay picks it up at the
    // tick below. The last two lines of the test put both back.
    scene->measuringInstance().processCallManager.notProcessing = true;
    parts.bypassOverlay.timerCallback();
    ASSERT_TRUE (parts.bypassOverlay.isVisible());

    const auto image = shoot ("window-overlay.png");
    EXPECT_EQ (image.getPixelAt (10, 40).getARGB(), 0xff141414u) << "overlay background";
    EXPECT_TRUE (anyPixel (image, { 300, 30, 200, 200 }, [] (auto c) { return c.getBrightness() > 0.6f; }))
        << "white message text";
    // The bar's 0xff191919 differs from the overlay's 0xff141414, so it could not be found if the
    // overlay lay over the bar.
    EXPECT_TRUE (
        anyPixel (image, parts.branding.getBounds(), [] (auto c) { return c.getARGB() == 0xff191919u; }))
        << "branding bar stays above the overlay";

    scene->measuringInstance().processCallManager.notProcessing = false;
    parts.bypassOverlay.timerCallback();
}
