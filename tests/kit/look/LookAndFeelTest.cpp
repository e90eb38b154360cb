/*
 * Checks the kit's look-and-feel from its colour tables and geometry rules down to painted pixels,
 * along with the embedded font and the process-wide default look-and-feel. Constructing a
 * MyLookAndFeel makes it JUCE's default and destroying it hands the default on; components in the
 * fixture tests rely on this, as they are never given a look-and-feel explicitly. The font is
 * checked twice, first as raw bytes through a small table reader and then as a loaded typeface
 * shared by the process. Expected pixel colours are computed by laying the default colours over an
 * opaque backdrop.
 */
#include "kit/ButtonColours.h"
#include "kit/ButtonGeometry.h"
#include "kit/MyColours.h"
#include "kit/MyLookAndFeel.h"
#include "support/ImageSampler.h"

#include "TonvisorBinaryData.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
using qel::MyLookAndFeel;
namespace Ids = qel::MyColourIds;

juce::String hex (juce::Colour c)
{
    return "0x" + c.toString();
}

// The kit's look-and-feel is built first, as the plug-in window does.
struct KitLook : ::testing::Test
{
    MyLookAndFeel lookAndFeel;
};
} // namespace

TEST_F (KitLook, ColourSchemeIsMadeFromThePalette)
{
    using UI = juce::LookAndFeel_V4::ColourScheme;
    // Whole ARGB values are compared, so alpha counts as well: the default text is white at alpha
    // 0xcc, the highlighted text fully opaque white.
    const std::pair<UI::UIColour, juce::uint32> cases[] = {
        { UI::windowBackground, 0xff111111 }, { UI::widgetBackground, 0xff242424 },
        { UI::menuBackground, 0xffb6b6b6 },   { UI::outline, 0xff6e6e6e },
        { UI::defaultText, 0xccffffff },      { UI::defaultFill, 0xffcfcfcf },
        { UI::highlightedText, 0xffffffff },  { UI::highlightedFill, 0xff939393 },
        { UI::menuText, 0xff000000 },
    };

    for (const auto& [which, expected] : cases)
        EXPECT_EQ (lookAndFeel.getCurrentColourScheme().getUIColour (which).getARGB(), expected)
            << "scheme colour " << (int) which;
}

TEST_F (KitLook, GivesEveryKitAndOverriddenJuceColourIdItsDefault)
{
    const std::pair<int, juce::uint32> cases[] = {
        { juce::Slider::textBoxOutlineColourId, 0x00000000 },
        { juce::Slider::rotarySliderFillColourId, 0xffcfcfcf },
        { juce::Slider::rotarySliderOutlineColourId, 0xff6e6e6e },
        { juce::TextButton::buttonColourId, 0x00000000 },
        { juce::TextButton::buttonOnColourId, 0x00000000 },
        { juce::TextButton::textColourOffId, 0xccd4d4d4 },
        { juce::TextButton::textColourOnId, 0xff79e58d },
        { Ids::Button::outlineColourId, 0xccd4d4d4 },
        { Ids::Button::outlineOnColourId, 0xff79e58d },
        { Ids::Button::contentDownOverlayColourId, 0x1a000000 },
        { Ids::Button::contentOverOverlayColourId, 0x4cffffff },
        { Ids::Button::backgroundDownOverlayColourId, 0x00000000 },
        { Ids::Button::backgroundOverOverlayColourId, 0x00000000 },
        { Ids::Button::outlineDownOverlayColourId, 0x1a000000 },
        { Ids::Button::outlineOverOverlayColourId, 0x4cffffff },
        { Ids::PathButton::backgroundColourId, 0x00000000 },
        { Ids::PathButton::backgroundOnColourId, 0x00000000 },
        { Ids::PathButton::pathColourId, 0xccd4d4d4 },
        { Ids::PathButton::pathOnColourId, 0xff79e58d },
        { Ids::hostHighlightColourId, 0x00000000 },
    };

    for (const auto& [id, expected] : cases)
    {
        // Asked first because JUCE answers findColour for an unknown ID with black instead of
        // failing; the assertion then names the missing ID rather than reporting a wrong colour.
        ASSERT_TRUE (lookAndFeel.isColourSpecified (id)) << "ID 0x" << juce::String::toHexString (id);
        EXPECT_EQ (lookAndFeel.findColour (id).getARGB(), expected)
            << "ID 0x" << juce::String::toHexString (id);
    }
}

TEST_F (KitLook, IsTheProcessDefault)
{
    // Compares addresses: constructing the fixture's member was enough to install it, as nothing
    // here calls setDefaultLookAndFeel.
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &lookAndFeel);
}

//==============================================================================
namespace
{
// Just enough of the TrueType table directory to check what was embedded.
struct FontFile
{
    // Not owned. The readers below use offsets as they are given, so this must point at a complete
    // font file that outlives the struct.
    const unsigned char* bytes;
    size_t size;

    // TrueType stores its numbers big-endian, whatever the byte order of the machine.
    juce::uint32 u32 (size_t at) const { return juce::ByteOrder::bigEndianInt (bytes + at); }
    juce::uint16 u16 (size_t at) const { return juce::ByteOrder::bigEndianShort (bytes + at); }
    int numTables() const { return u16 (4); }

    size_t endOfLastTable() const
    {
        // The directory starts at byte 12 with 16 bytes per table, holding the table's offset at
        // +8 and its length at +12; for i = 1 these are read at 36 and 40. Taking the maximum is
        // necessary because the directory is sorted by tag, so its last entry need not be the last
        // table in the file.
        size_t end = 0;
        for (int i = 0; i < numTables(); ++i)
            end = juce::jmax (end, (size_t) u32 (12 + 16 * (size_t) i + 8) + u32 (12 + 16 * (size_t) i + 12));
        return end;
    }

    size_t tableOffset (const char* tag) const
    {
        for (int i = 0; i < numTables(); ++i)
            if (std::memcmp (bytes + 12 + 16 * (size_t) i, tag, 4) == 0)
                return u32 (12 + 16 * (size_t) i + 8);
        // Zero can mean "not found" because the file header sits there, so no table can start at
        // it.
        return 0;
    }

    juce::String windowsName (int nameId) const
    {
        // The name table has its record count at +2 and the start of its string storage at +4,
        // followed from +6 by records of 12 bytes. String offsets inside the records are relative
        // to that storage, not to the file.
        const auto table = tableOffset ("name");
        const auto strings = table + u16 (table + 4);

        for (int i = 0; i < u16 (table + 2); ++i)
        {
            const auto record = table + 6 + 12 * (size_t) i;
            // Platform 3 is Windows, whose names are stored as big-endian UTF-16. The first record
            // with the wanted name ID is used, whatever its language.
            if (u16 (record) == 3 && u16 (record + 6) == nameId)
            {
                juce::String name;
                // The length is in bytes, so the loop steps by two: "Book" has length 8 and takes
                // four passes.
                for (size_t c = 0; c < u16 (record + 8); c += 2)
                    name += (juce::juce_wchar) u16 (strings + u16 (record + 10) + c);
                return name;
            }
        }
        return {};
    }
};
} // namespace

TEST (EmbeddedTypeface, DataIsTheFontFileFollowedByTwoZeroBytes)
{
    const FontFile font{ reinterpret_cast<const unsigned char*> (TonvisorBinary::DejaVuSans_ttf),
                         (size_t) TonvisorBinary::DejaVuSans_ttfSize };

    EXPECT_EQ (font.u32 (0), 0x00010000u) << "TrueType outlines";
    EXPECT_EQ (font.windowsName (1), "DejaVu Sans");
    EXPECT_EQ (font.windowsName (2), "Book");
    EXPECT_EQ (font.windowsName (5), "Version 2.37");
    // The glyph count follows the 4-byte version at the start of the maxp table.
    EXPECT_EQ (font.u16 (font.tableOffset ("maxp") + 4), 6253) << "glyph count";
    EXPECT_EQ (font.endOfLastTable(), font.size) << "the last table ends at the file's end";

    // The declared size covers the font alone, so these two indices just past it read the zero
    // bytes that follow.
    EXPECT_EQ (font.bytes[font.size], 0);
    EXPECT_EQ (font.bytes[font.size + 1], 0);
    EXPECT_EQ (qel::getEmbeddedTypefaceDataSize(), font.size + 2) << "the creation covers the two zero bytes";
}

// Bad font data crashes JUCE's Linux font code rather than failing, so the embedded data must load.
TEST (EmbeddedTypeface, LoadsAsDejaVuSansBookOncePerProcess)
{
    const auto font = qel::getEmbeddedTypeface();
    const auto typeface = font.getTypefacePtr();
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "DejaVu Sans");
    EXPECT_EQ (typeface->getStyle(), "Book");
    EXPECT_EQ (font.getHeight(), juce::Font().getHeight()) << "JUCE's default height";
    // Compares pointers, not names: a second call must hand out the same object rather than load
    // the font again.
    EXPECT_EQ (qel::getEmbeddedTypeface().getTypefacePtr(), typeface) << "one typeface for the process";

    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, "Hz", 0.0f, 0.0f);
    ASSERT_EQ (glyphs.getNumGlyphs(), 2);
    EXPECT_GT (glyphs.getBoundingBox (0, 2, true).getWidth(), 0.0f) << "the glyphs have outlines";
}

// Run alone (as ctest runs each test), the threads race for the first creation; run it under ThreadSanitizer.
TEST (EmbeddedTypeface, ConcurrentFirstCallersShareOneTypeface)
{
    constexpr int numThreads = 8;
    // Each thread writes only its own slot, so no lock is needed. The pointers are only compared,
    // never dereferenced, and a slot left unset stays null and fails the comparison.
    std::array<juce::Typeface*, numThreads> seen{};
    std::vector<std::thread> threads;
    std::atomic<bool> go{ false };

    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back (
            [&, i]
            {
                // Holds each thread until all have been started, so that the first calls overlap
                // as far as possible instead of running one after another.
                while (!go.load())
                    std::this_thread::yield();
                seen[(size_t) i] = qel::getEmbeddedTypeface().getTypefacePtr().get();
            });

    go = true;
    // The joins must come before seen is read, as they make the threads' writes visible here.
    for (auto& t : threads)
        t.join();

    const auto* expected = qel::getEmbeddedTypeface().getTypefacePtr().get();
    // Without this, a typeface that failed to load would give null everywhere and the comparisons
    // below would still pass.
    ASSERT_NE (expected, nullptr);
    for (const auto* typeface : seen)
        EXPECT_EQ (typeface, expected);
}

TEST_F (KitLook, EveryFontResolvesToTheEmbeddedTypeface)
{
    const auto embedded = qel::getEmbeddedTypeface().getTypefacePtr();
    // Size, style and family name all vary here and must not matter: bold, italic, a named family
    // and the monospaced default have to give the very same typeface object.
    const juce::Font fonts[] = {
        juce::Font (12.0f),
        juce::Font (30.0f, juce::Font::bold | juce::Font::italic),
        juce::Font ("Courier New", 10.0f, juce::Font::plain),
        juce::Font (juce::Font::getDefaultMonospacedFontName(), 10.0f, juce::Font::bold),
    };

    for (const auto& font : fonts)
        EXPECT_EQ (lookAndFeel.getTypefaceForFont (font), embedded) << font.getTypefaceName();

    // Through JUCE's own resolution too: the kit look-and-feel is the default and holds the sans-serif.
    EXPECT_EQ (juce::Font (13.0f).getTypefacePtr()->getName(), "DejaVu Sans");
}

//==============================================================================
TEST (ButtonGeometry, TextAreaInsetsAndConnectedEdges)
{
    // The vertical inset y is 0.3 of the height, rounded and capped at 4, and c is half the
    // shorter side. A free edge is inset by c / y and a connected one by c / 2y, in whole numbers:
    // for 40 x 20 connected on the left, 10 / 8 = 1 and 10 / 4 = 2 leave 40 - 3 = 37. At height 1,
    // y rounds to 0 and the divisor is held at 1.
    const struct
    {
        int width, height;
        bool left, right;
        juce::Rectangle<int> expected;
    } cases[] = {
        { 39, 20, false, false, { 2, 4, 35, 12 } }, // y = 4, c = 10, l = r = 10 / 4
        { 40, 20, true, false, { 1, 4, 37, 12 } },  // connected left: l = 10 / 8
        { 40, 20, true, true, { 1, 4, 38, 12 } },
        { 40, 1, false, false, { 0, 0, 40, 1 } },    // y = 0: both divisors are 1
        { 40, 5, false, false, { 1, 2, 38, 1 } },    // 1.5 rounds to 2, c = 2
        { 100, 40, false, false, { 5, 4, 90, 32 } }, // y capped at 4, c = 20
        { 2, 3, false, false, { 1, 1, 0, 1 } },      // no width left: nothing is drawn
    };

    for (const auto& c : cases)
        EXPECT_EQ (qel::getButtonTextArea (c.width, c.height, c.left, c.right), c.expected)
            << c.width << " x " << c.height << (c.left ? " left" : "") << (c.right ? " right" : "");
}

TEST_F (KitLook, TextButtonFontIsSixTenthsOfTheHeightUncapped)
{
    juce::TextButton button;
    // JUCE's own look-and-feel caps this font height at 16, so the heights 30 and 100 are the ones
    // that show there is no cap here.
    const std::pair<int, float> cases[] = { { 20, 12.0f }, { 30, 18.0f }, { 100, 60.0f }, { 1, 0.6f } };

    for (const auto& [height, expected] : cases)
        EXPECT_FLOAT_EQ (lookAndFeel.getTextButtonFont (button, height).getHeight(), expected) << height;
}

TEST (ButtonGeometry, OutlineThicknessAndAreas)
{
    EXPECT_EQ (qel::getButtonOutlineThickness (false, false), 1.25f);
    EXPECT_EQ (qel::getButtonOutlineThickness (true, false), 1.5f);
    EXPECT_EQ (qel::getButtonOutlineThickness (false, true), 1.5f);
    // Both states together thicken the outline once, not twice.
    EXPECT_EQ (qel::getButtonOutlineThickness (true, true), 1.5f);

    // A stroke is centred on its path, so the area is inset by half the thickness, 1.25 / 2 =
    // 0.625, which puts the outer edge of the line on the button's bounds. The size shrinks by the
    // full 1.25, to 38.75 x 18.75.
    EXPECT_EQ (qel::getButtonOutlineArea (40, 20, 1.25f),
               juce::Rectangle<float> (0.625f, 0.625f, 38.75f, 18.75f));
    // 1 - 1.5 would be negative, so width and height are held at 0.
    EXPECT_EQ (qel::getButtonOutlineArea (1, 1, 1.5f), juce::Rectangle<float> (0.75f, 0.75f, 0.0f, 0.0f));

    EXPECT_EQ (qel::getHostHighlightArea (40, 20), juce::Rectangle<float> (1.0f, 1.0f, 38.0f, 18.0f));
    EXPECT_EQ (qel::getHostHighlightArea (1, 1), juce::Rectangle<float> (1.0f, 1.0f, 0.0f, 0.0f));
}

TEST (ButtonGeometry, OnlyCornersBetweenTwoFreeEdgesAreRounded)
{
    // A corner is rounded only if both edges that meet there are free. With left and top
    // connected, top-left loses both, top-right loses the top and bottom-left loses the left, so
    // only bottom-right stays round.
    const struct
    {
        bool left, right, top, bottom;
        bool topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        { false, false, false, false, true, true, true, true },
        { true, false, true, false, false, false, false, true },
        { true, false, false, false, false, true, false, true },
        { false, true, false, false, true, false, true, false },
        { false, false, false, true, true, true, false, false },
        { true, true, true, true, false, false, false, false },
    };

    for (const auto& c : cases)
    {
        const auto r = qel::getRoundedCorners (c.left, c.right, c.top, c.bottom);
        EXPECT_EQ (r.topLeft, c.topLeft);
        EXPECT_EQ (r.topRight, c.topRight);
        EXPECT_EQ (r.bottomLeft, c.bottomLeft);
        EXPECT_EQ (r.bottomRight, c.bottomRight);
    }
}

TEST_F (KitLook, ButtonColoursByToggleEnablementAndMouseState)
{
    // Text and outline have separate colour IDs that happen to share their defaults, so the two
    // columns are equal but each is computed by its own function. For "on, down", the black
    // overlay of alpha 0x1a scales red by 229 / 256: 0x79 = 121 becomes 108 = 0x6c.
    const struct
    {
        bool on, enabled, over, down;
        juce::uint32 text, outline;
        const char* what;
    } cases[] = {
        { false, true, false, false, 0xccd4d4d4, 0xccd4d4d4, "off" },
        { false, true, true, false, 0xdce3e3e3, 0xdce3e3e3, "off, mouse over" },
        { true, true, false, false, 0xff79e58d, 0xff79e58d, "on" },
        { true, true, false, true, 0xff6ccc7e, 0xff6ccc7e, "on, down" },
        { true, true, true, true, 0xff6ccc7e, 0xff6ccc7e, "on, down and over: the down overlay only" },
        { true, false, false, false, 0x8079e58d, 0x8079e58d, "on, disabled: half alpha, 127.5 to 128" },
    };

    for (const auto& c : cases)
    {
        juce::TextButton button;
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setEnabled (c.enabled);
        EXPECT_EQ (qel::getButtonTextColour (button, c.over, c.down).getARGB(), c.text) << c.what;
        EXPECT_EQ (qel::getButtonOutlineColour (button, c.over, c.down).getARGB(), c.outline) << c.what;
    }

    juce::TextButton button;
    // Both mouse flags are set, but the default background overlay for the down state is fully
    // transparent, so pressing must not tint an empty fill.
    EXPECT_EQ (qel::getButtonFillColour (button, qel::MyColours::transparent, true, true).getARGB(), 0u)
        << "a transparent fill under the transparent down overlay stays transparent";
}

TEST_F (KitLook, ThumbRadiusIsHalfTheCrossExtentCappedAt18)
{
    using S = juce::Slider;
    // The cross extent is the height for horizontal styles and the width for vertical ones; the
    // rotary case uses the width too. Halving drops the fraction, so 15 gives 7 and 25 gives 12,
    // while 60 would give 30 and is capped at 18.
    const struct
    {
        S::SliderStyle style;
        int width, height, expected;
    } cases[] = {
        { S::LinearVertical, 60, 200, 18 },
        { S::LinearHorizontal, 200, 15, 7 },
        { S::LinearBar, 200, 30, 15 },
        { S::TwoValueHorizontal, 200, 21, 10 },
        { S::ThreeValueHorizontal, 200, 50, 18 },
        { S::LinearBarVertical, 25, 200, 12 },
        { S::Rotary, 25, 60, 12 },
    };

    for (const auto& c : cases)
    {
        juce::Slider slider (c.style, juce::Slider::NoTextBox);
        slider.setSize (c.width, c.height);
        EXPECT_EQ (lookAndFeel.getSliderThumbRadius (slider), c.expected)
            << "style " << (int) c.style << ", " << c.width << " x " << c.height;
    }
}

TEST_F (KitLook, SliderTextBoxMaySqueezeToHalfWidth)
{
    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::TextBoxLeft);
    // createSliderTextBox returns a new label that belongs to the caller, hence the unique_ptr.
    std::unique_ptr<juce::Label> label (lookAndFeel.createSliderTextBox (slider));
    ASSERT_NE (label, nullptr);
    EXPECT_EQ (label->getMinimumHorizontalScale(), 0.5f);
}

//==============================================================================
namespace
{
const auto backdrop = juce::Colour (0xff000040);
const auto red = juce::Colour (0xffff0000);
} // namespace

TEST_F (KitLook, HostHighlightDrawsARingOnlyWhileItsAlphaIsNotZero)
{
    juce::TextButton button;
    button.setSize (40, 20);
    // The default outline is translucent, so what lands in the image is its blend with the
    // backdrop.
    const auto outline = backdrop.overlaidWith (juce::Colour (0xccd4d4d4));

    ImageSampler plain (40, 20, backdrop);
    plain.paint (button);
    EXPECT_TRUE (coloursNear (plain.at (0, 10), outline, 2)) << "the 1.25 outline covers column 0";
    EXPECT_TRUE (coloursNear (plain.at (20, 10), backdrop, 0)) << "no fill inside";

    // Red is set but alpha is zero, so a comparison of the whole colour with 0 would wrongly see a
    // highlight; only the alpha may decide.
    button.setColour (Ids::hostHighlightColourId, juce::Colour (0x00ff0000));
    ImageSampler clearHighlight (40, 20, backdrop);
    clearHighlight.paint (button);
    // Column 1 is where a ring would be painted, so equality with the plain button shows that none
    // was.
    EXPECT_EQ (clearHighlight.at (1, 10), plain.at (1, 10)) << "alpha 0 with other bits set is no highlight";

    button.setColour (Ids::hostHighlightColourId, red);
    ImageSampler highlighted (40, 20, backdrop);
    highlighted.paint (button);
    // A line of thickness 2 centred on the edges of (1, 1, 38, 18) covers columns 0, 1, 38 and 39
    // and rows 0, 1, 18 and 19. It therefore also hides the normal outline, which lies on the
    // outermost pixels.
    const juce::Point<int> ring[] = { { 0, 10 }, { 1, 10 }, { 38, 10 }, { 39, 10 },
                                      { 20, 0 }, { 20, 1 }, { 20, 19 } };

    for (const auto& p : ring)
        EXPECT_TRUE (coloursNear (highlighted.at (p.x, p.y), red, 2))
            << "ring of thickness 2 on (1, 1, 38, 18) at " << p.toString();

    EXPECT_TRUE (coloursNear (highlighted.at (3, 10), backdrop, 0)) << "nothing inside the ring";
}

TEST_F (KitLook, ConnectedButtonIsSquareOnItsConnectedCorners)
{
    juce::TextButton button;
    button.setSize (40, 20);
    // Leaves bottom-right as the one corner between two free edges, so it alone is rounded and its
    // outermost pixel keeps the backdrop.
    button.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnTop);

    ImageSampler sampler (40, 20, backdrop);
    sampler.paint (button);
    const auto outline = backdrop.overlaidWith (juce::Colour (0xccd4d4d4));
    EXPECT_TRUE (coloursNear (sampler.at (0, 0), outline, 2))
        << "square top-left: " << hex (sampler.at (0, 0));
    EXPECT_TRUE (coloursNear (sampler.at (39, 0), outline, 2)) << "square top-right";
    EXPECT_TRUE (coloursNear (sampler.at (0, 19), outline, 2)) << "square bottom-left";
    EXPECT_TRUE (coloursNear (sampler.at (39, 19), backdrop, 0)) << "rounded bottom-right leaves its corner";
}

TEST_F (KitLook, LabelDrawsItsOutlineOnlyInAVisibleColour)
{
    juce::Label label;
    label.setSize (40, 20);

    ImageSampler hidden (40, 20, backdrop);
    hidden.paint (label);
    // Makes sure the label paints nothing by default, so that the pixels counted further down can
    // only come from the outline colour.
    EXPECT_EQ (hidden.countChangedPixels(), 0) << "transparent background and outline, no text";

    label.setColour (juce::Label::outlineColourId, red);
    ImageSampler shown (40, 20, backdrop);
    shown.paint (label);
    // A line this thin covers a pixel only in part, so the test asks whether the column changed
    // rather than for an exact colour. The rows chosen stay clear of the corners.
    EXPECT_GT (shown.countChangedPixels ({ 0, 8, 1, 4 }), 0) << "a 0.5 outline touches the left column";
    EXPECT_EQ (shown.countChangedPixels ({ 2, 2, 36, 16 }), 0) << "and nothing inside";
}

//==============================================================================
// Two plug-in windows, each with its own kit look-and-feel: the one closing must not leave the other on
// JUCE's own look, whose unknown colour IDs read as opaque black.
TEST (KitLookRegistry, ClosingTheLaterWindowHandsTheDefaultToTheOneStillOpen)
{
    // Held by pointer so that each look-and-feel can be destroyed at a chosen moment, in an order
    // that local variables would not allow.
    auto first = std::make_unique<MyLookAndFeel>();
    auto second = std::make_unique<MyLookAndFeel>();
    // The one constructed last becomes the default, even while an earlier one is still alive.
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), second.get());

    second.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), first.get());

    // Has no look-and-feel of its own and no parent, so it looks its colours up in the current
    // default. Finding the kit's outline colour proves that the handover gives a working
    // look-and-feel, not just the right address.
    juce::TextButton stillOpen;
    stillOpen.setSize (40, 20);
    EXPECT_EQ (stillOpen.findColour (Ids::Button::outlineColourId).getARGB(), 0xccd4d4d4u);

    ImageSampler sampler (40, 20, backdrop);
    sampler.paint (stillOpen);
    EXPECT_TRUE (coloursNear (sampler.at (0, 10), backdrop.overlaidWith (juce::Colour (0xccd4d4d4)), 2))
        << "the open window keeps the kit outline, got " << hex (sampler.at (0, 10));

    first.reset();
    // The reference is valid even now, because JUCE creates its own default on demand. The cast
    // gives null for any look-and-feel that is not the kit's.
    EXPECT_EQ (dynamic_cast<MyLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr)
        << "with no kit look-and-feel left, JUCE's own is the default";
}

TEST (KitLookRegistry, ClosingAnEarlierWindowLeavesTheLaterDefault)
{
    auto first = std::make_unique<MyLookAndFeel>();
    auto second = std::make_unique<MyLookAndFeel>();
    auto third = std::make_unique<MyLookAndFeel>();

    // This one is not the default at the moment, so destroying it must not trigger a handover.
    first.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), third.get());

    // The default has to go to the one still alive. The first was constructed earliest but is
    // already destroyed, so it must have been forgotten by now.
    third.reset();
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), second.get()) << "the only one left";

    second.reset();
    EXPECT_EQ (dynamic_cast<MyLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}
