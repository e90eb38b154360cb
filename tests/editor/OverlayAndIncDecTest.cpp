/*
 * Tests two small parts of the editor without opening its window: an overlay shown while a flag
 * says that processing has stopped, and a look and feel that draws square buttons. The overlay
 * tests set the flag, call timerCallback themselves and check visibility, message text and
 * opacity. The button test calls drawButtonBackground directly for each state, so it needs no
 * mouse, and compares pixels.
 */
#include "editor/IncDecLookAndFeel.h"
#include "editor/UnexpectedBypassOverlay.h"
#include "support/ImageSampler.h"

#include <gtest/gtest.h>

TEST (UnexpectedBypassOverlay, FollowsTheWatchdogFlagOnEachTick)
{
    // The overlay goes on reading this flag after construction, so the flag is declared first and
    // outlives it.
    std::atomic<bool> notProcessing{ true };
    UnexpectedBypassOverlay overlay (notProcessing);
    EXPECT_TRUE (overlay.isVisible()) << "flag already set when the window opens";
    EXPECT_TRUE (overlay.isTimerRunning());
    EXPECT_EQ (overlay.getTimerInterval(), 33);

    notProcessing = false;
    // Called by hand, because the test runs no message loop and the overlay notices a changed flag
    // only at a tick.
    overlay.timerCallback();
    EXPECT_FALSE (overlay.isVisible()) << "hidden at the next 33 ms tick";

    notProcessing = true;
    overlay.timerCallback();
    EXPECT_TRUE (overlay.isVisible());
}

TEST (UnexpectedBypassOverlay, MessageIsTwelveLinesEachEndingInLineFeed)
{
    const auto message = UnexpectedBypassOverlay::makeMessage();
    EXPECT_FALSE (message.containsChar ('\r'));
    EXPECT_TRUE (message.startsWith ("UNEXPECTED BYPASS!\n\nYour DAW is preventing"));
    EXPECT_TRUE (message.endsWith ("they will probably end up inverted.\n\n"));

    juce::StringArray lines;
    // Twelve line feeds cut the text into 13 tokens; index 12 is the empty rest behind the last
    // one.
    lines.addTokens (message, "\n", "");
    ASSERT_EQ (lines.size(), 13) << "12 lines, the last empty, and nothing after the final line feed";
    for (const int empty : { 1, 5, 8, 11, 12 })
        EXPECT_TRUE (lines[empty].isEmpty()) << "line " << empty + 1;
    EXPECT_EQ (lines[6],
               juce::String ("If possible, disable this feature in your DAW settings, or try to enable input "
                             "monitoring on this track, or put a dummy tone generator in your chain..."));
}

TEST (UnexpectedBypassOverlay, PaintsOpaqueAndStaysSaneWhenNarrow)
{
    std::atomic<bool> notProcessing{ true };
    UnexpectedBypassOverlay overlay (notProcessing);

    for (const int width : { 809, 40 })
    {
        overlay.setSize (width, 375);
        // Red lies under the overlay, so a gap or any transparency would tint the two opposite
        // corners sampled below.
        const auto image = paintToImage (overlay, juce::Colours::red);
        EXPECT_EQ (image.getPixelAt (width - 1, 374).getARGB(), 0xff141414u) << "width " << width;
        EXPECT_EQ (image.getPixelAt (0, 0).getARGB(), 0xff141414u) << "width " << width;
    }
}

TEST (IncDecLookAndFeel, SquareButtonFillsAtRestHoverAndPressed)
{
    IncDecLookAndFeel lookAndFeel;
    lookAndFeel.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff191919));

    juce::TextButton button ("+");
    button.setLookAndFeel (&lookAndFeel);
    // The button has no colour of its own, so findColour asks its look and feel.
    EXPECT_EQ (button.findColour (juce::ComboBox::outlineColourId).getARGB(), 0xff8e989bu) << "frame colour";
    button.setSize (25, 20);

    struct Case
    {
        bool highlighted, down;
        juce::uint32 fill;
    };
    // Pressed wins over hover: with both set, the fill is that of pressed alone.
    for (const auto& c : { Case{ false, false, 0xff191919 }, Case{ true, false, 0xff252525 },
                           Case{ false, true, 0xff474747 }, Case{ true, true, 0xff474747 } })
    {
        juce::Image image (juce::Image::ARGB, 25, 20, true);
        {
            juce::Graphics g (image);
            lookAndFeel.drawButtonBackground (g, button, button.findColour (juce::TextButton::buttonColourId),
                                              c.highlighted, c.down);
        }
        EXPECT_EQ (image.getPixelAt (12, 10).getARGB(), c.fill)
            << "highlighted " << c.highlighted << " down " << c.down;
        EXPECT_EQ (image.getPixelAt (2, 2).getARGB(), c.fill) << "square corner: fill right inside the frame";
        // JUCE draws the 1-pixel frame inside the rectangle (0.5 to 1.5): half of pixel 1 is frame.
        const auto edge = image.getPixelAt (1, 10);
        // For the resting fill, red is halfway between 25 and 142, about 84; the tolerance of 2
        // takes up rounding.
        const auto expected = juce::Colour (c.fill).interpolatedWith (juce::Colour (0xff8e989b), 0.5f);
        EXPECT_NEAR (edge.getRed(), expected.getRed(), 2) << "frame in 0xff8e989b over the fill";
        EXPECT_NEAR (edge.getGreen(), expected.getGreen(), 2);
        EXPECT_NEAR (edge.getBlue(), expected.getBlue(), 2);
    }

    button.setEnabled (false);
    juce::Image image (juce::Image::ARGB, 25, 20, true);
    {
        juce::Graphics g (image);
        lookAndFeel.drawButtonBackground (g, button, juce::Colour (0xff191919), false, false);
    }
    // The image began fully transparent, so the alpha read here is that of the fill: 255 * 0.5
    // rounds to 128.
    EXPECT_EQ (image.getPixelAt (12, 10).getAlpha(), 128) << "disabled: half alpha";

    // JUCE expects that no component still refers to a look and feel when that is destroyed.
    button.setLookAndFeel (nullptr);
}
