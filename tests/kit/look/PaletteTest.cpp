/*
 * Pins the kit's colour constants and colour IDs to literal values, so that a shifted shade or a
 * renumbered ID fails here. The two palette tests pass rows of name, computed colour and expected
 * ARGB to expectColours, which compares whole 32-bit values with no tolerance. The ID test has its
 * own table because IDs are integers, and then checks how paired IDs are spaced. Nothing is drawn,
 * and the tests share no state.
 */
#include "kit/MyColours.h"

#include <gtest/gtest.h>

namespace
{
struct ColourCase
{
    const char* name;
    juce::Colour actual;
    juce::uint32 expected;
};

// EXPECT_EQ is not fatal, so one run reports each wrong row, and the name in the message tells
// which one it was.
void expectColours (const std::vector<ColourCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (c.actual.getARGB(), c.expected)
            << c.name << ": 0x" << c.actual.toString() << ", expected 0x"
            << juce::String::toHexString (c.expected);
}
} // namespace

TEST (Palette, NamedColoursHoldTheirExactValues)
{
    using namespace qel::MyColours;
    // The blends can be worked out per channel from 0x11 (17) and 0xff (255). Panel is 17 + 0.08 x
    // 238 = 36.04, so 0x24; textOpaque is 17 + 0.8 x 238 = 207.4, so 0xcf.
    expectColours ({ { "background", background, 0xff111111 },
                     { "foreground", foreground, 0xffffffff },
                     { "onState", onState, 0xff79e58d },
                     { "alert", alert, 0xffe5798c },
                     { "panel (foreground at 0.08 over background)", panel, 0xff242424 },
                     { "text (foreground at alpha 0.8)", text, 0xccffffff },
                     { "textOpaque (text over background)", textOpaque, 0xffcfcfcf },
                     { "transparent", transparent, 0x00000000 } });
    EXPECT_EQ (backgroundArgb, background.getARGB());
}

// The values the look-and-feel's defaults are made of, and what the drawing composites from them.
TEST (Palette, DerivedColoursFollowJuceArithmetic)
{
    using namespace qel::MyColours;
    const auto offText = text.darker (0.2f);
    const auto overOverlay = juce::Colours::white.withAlpha (0.3f);
    const auto downOverlay = juce::Colours::black.withAlpha (0.1f);

    // darker() divides each colour channel by 1 + amount and drops the fraction: 255 / 1.2 = 212.5
    // gives 0xd4, and 207 / 1.4 = 147.9 gives 0x93. Rounding instead would miss the second by one.
    expectColours ({
        { "text darkened by 0.2 keeps its alpha", offText, 0xccd4d4d4 },
        { "white at 0.3: 76.5 rounds to the even 0x4c", overOverlay, 0x4cffffff },
        { "black at 0.1: 25.5 rounds to 0x1a", downOverlay, 0x1a000000 },
        { "off text under the over overlay", offText.overlaidWith (overOverlay), 0xdce3e3e3 },
        { "on text under the down overlay", onState.overlaidWith (downOverlay), 0xff6ccc7e },
        { "anything over a transparent fill is the overlay itself", transparent.overlaidWith (transparent),
          0x00000000 },
        { "white darkened by 0.4 (menu background)", juce::Colours::white.darker (0.4f), 0xffb6b6b6 },
        { "textOpaque darkened by 0.4 (highlighted fill)", textOpaque.darker (0.4f), 0xff939393 },
        { "disabled on-state outline: 127.5 rounds to 128", onState.withMultipliedAlpha (0.5f), 0x8079e58d },
    });
}

TEST (ColourIds, HoldTheirValuesAndPairOnStateWithOffStatePlusOne)
{
    using Button = qel::MyColourIds::Button;
    using Path = qel::MyColourIds::PathButton;

    const struct
    {
        const char* name;
        int id;
        juce::uint32 expected;
    } ids[] = {
        { "outlineColourId", Button::outlineColourId, 0xf0000000 },
        { "outlineOnColourId", Button::outlineOnColourId, 0xf0000001 },
        { "contentDownOverlayColourId", Button::contentDownOverlayColourId, 0xf0000002 },
        { "contentOverOverlayColourId", Button::contentOverOverlayColourId, 0xf0000003 },
        { "backgroundDownOverlayColourId", Button::backgroundDownOverlayColourId, 0xf0000004 },
        { "backgroundOverOverlayColourId", Button::backgroundOverOverlayColourId, 0xf0000005 },
        { "outlineDownOverlayColourId", Button::outlineDownOverlayColourId, 0xf0000006 },
        { "outlineOverOverlayColourId", Button::outlineOverOverlayColourId, 0xf0000007 },
        { "PathButton::backgroundColourId", Path::backgroundColourId, 0xf0000100 },
        { "PathButton::backgroundOnColourId", Path::backgroundOnColourId, 0xf0000101 },
        { "PathButton::pathColourId", Path::pathColourId, 0xf0000102 },
        { "PathButton::pathOnColourId", Path::pathOnColourId, 0xf0000103 },
        { "hostHighlightColourId", qel::MyColourIds::hostHighlightColourId, 0xfffffff0 },
    };

    // These IDs have the top bit set and are negative as int, so the cast is needed to compare
    // them with the unsigned literals.
    for (const auto& c : ids)
        EXPECT_EQ ((juce::uint32) c.id, c.expected) << c.name;

    // An on-state ID must directly follow its off-state ID, as 0xf0000103 follows 0xf0000102. The
    // overlay IDs have no such partner and stay out of this list.
    const std::pair<int, int> toggles[] = {
        { Button::outlineColourId, Button::outlineOnColourId },
        { Path::backgroundColourId, Path::backgroundOnColourId },
        { Path::pathColourId, Path::pathOnColourId },
    };

    for (const auto& [off, on] : toggles)
        EXPECT_EQ (on, off + 1) << "off-state ID 0x" << juce::String::toHexString (off);
}
