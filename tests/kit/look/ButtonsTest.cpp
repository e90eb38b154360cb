/*
 * Checks the path and text-only buttons at three levels: where the path is placed, which colour
 * and stroke each state gives, and which pixels painting changes. Placement and state rules are
 * read through a free geometry function and a test access object, while painting goes onto an
 * opaque backdrop that is then sampled. The fixture holds the look-and-feel that supplies the
 * default colours the expected values are built from. Resizing is what fits a path into its
 * button, so the order of setPath and setSize matters throughout.
 */
#include "kit/ButtonGeometry.h"
#include "kit/MyColours.h"
#include "kit/MyLookAndFeel.h"
#include "kit/PathButton.h"
#include "kit/TextOnlyButton.h"
#include "support/ImageSampler.h"
#include "support/MouseDriver.h"
#include "support/PathButtonTestAccess.h"

#include "TonvisorBinaryData.h"

#include <gtest/gtest.h>

namespace
{
namespace Ids = qel::MyColourIds;
using qel::PathButton;
using qel::PathButtonTestAccess;

const juce::Path& pathOf (const PathButton& button)
{
    // The access object is a temporary that ends with this statement, so the returned reference
    // has to refer to the button's own path, and it is of use only while the button lives.
    return PathButtonTestAccess{ button }.path();
}

// Ten units a side with a corner at the origin: an unfitted path is recognised by its bounds (0,
// 0, 10, 10), and the fitted width divided by 10 is the scale.
const juce::String square = "M 0 0 L 10 0 L 10 10 L 0 10 Z";
// Opaque, so a translucent colour painted over it gives a result that can be computed with
// overlaidWith.
const auto backdrop = juce::Colour (0xff000040);
const auto red = juce::Colour (0xffff0000);

juce::String logoPath()
{
    return juce::String::fromUTF8 (TonvisorBinary::varnel_logo_svgpath,
                                   TonvisorBinary::varnel_logo_svgpathSize);
}

::testing::AssertionResult rectanglesNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected,
                                           float tolerance)
{
    // Position and size are each compared, not the right and bottom edges, which may therefore be
    // off by up to twice the tolerance.
    const auto near = [tolerance] (float a, float b) { return std::abs (a - b) <= tolerance; };

    if (near (actual.getX(), expected.getX()) && near (actual.getY(), expected.getY()) &&
        near (actual.getWidth(), expected.getWidth()) && near (actual.getHeight(), expected.getHeight()))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure()
           << actual.toString() << " is not within " << tolerance << " of " << expected.toString();
}

// A mouse release after a press on the button, through JUCE's own click handling.
void click (juce::Button& button)
{
    // JUCE counts a mouse release as a click only if the button was down just before it.
    button.setState (juce::Button::buttonDown);
    // mouseUp is protected in juce::Button but public in juce::Component. The call is virtual, so
    // the button's own handler still runs.
    static_cast<juce::Component&> (button).mouseUp (makeMouseEvent (button, {}));
}

struct KitButtons : ::testing::Test
{
    // Exists before the test body runs and until after it ends, so buttons local to a test never
    // outlive it.
    qel::MyLookAndFeel lookAndFeel;
};

// Exposes the painting with an explicit mouse state.
struct PaintablePathButton : PathButton
{
    PaintablePathButton()
        : PathButton ({})
    {
    }
    using PathButton::paintButton;
};
} // namespace

TEST (PathButtonLayout, MarginIsThirtyPercentOfTheShorterSideCappedAtSixButAtLeastTheStroke)
{
    // The margin comes off both sides: for 100 x 30, 30 percent of 30 is 9, capped at 6, which
    // leaves 100 - 12 = 88 by 30 - 12 = 18. The last case shows that the cap is applied without
    // looking at the stroke, even when the stroke is wider than 6.
    const struct
    {
        int width, height;
        float stroke;
        juce::Rectangle<float> expected;
        const char* why;
    } cases[] = {
        { 100, 30, 1.25f, { 6.0f, 6.0f, 88.0f, 18.0f }, "m0 = 9 > 6: m = 6" },
        { 40, 20, 1.25f, { 6.0f, 6.0f, 28.0f, 8.0f }, "m0 = 6 is not above 6: m = max (6, 1.25)" },
        { 10, 10, 1.25f, { 3.0f, 3.0f, 4.0f, 4.0f }, "m = 3" },
        { 4, 4, 1.5f, { 1.5f, 1.5f, 1.0f, 1.0f }, "m0 = 1.2 is below the stroke: m = 1.5" },
        { 2, 2, 1.25f, { 1.25f, 1.25f, 0.0f, 0.0f }, "no room left: width and height held at 0" },
        { 25, 25, 8.0f, { 6.0f, 6.0f, 13.0f, 13.0f }, "m0 = 7.5 > 6: m = 6, not the stroke's 8" },
    };

    for (const auto& c : cases)
        EXPECT_TRUE (rectanglesNear (qel::getPathArea (c.width, c.height, c.stroke), c.expected, 1.0e-5f))
            << c.why;
}

TEST_F (KitButtons, PathIsFittedCentredWithoutDistortionAndRefitsAfterResizingBackAndForth)
{
    PathButton button ({});
    // The path must be set before the size, since it is the resize that fits it. Here the scale is
    // 18 / 10 = 1.8 and the left edge is 6 + (88 - 18) / 2 = 41.
    button.setPath (square);
    button.setSize (100, 30);
    EXPECT_TRUE (rectanglesNear (pathOf (button).getBounds(), { 41.0f, 6.0f, 18.0f, 18.0f }, 1.0e-4f))
        << "an 18-pixel square centred in (6, 6, 88, 18)";

    for (const auto& svg : { square, logoPath() })
    {
        PathButton direct ({});
        direct.setPath (svg);
        direct.setSize (100, 30);

        PathButton resized ({});
        resized.setPath (svg);
        resized.setSize (100, 30);
        // The area is 38 x 38 here, so the square grows to 38. It keeps that size through the 2 x
        // 2 step and must then shrink to 18 again, with no trace of the sizes in between.
        resized.setSize (50, 50);
        resized.setSize (2, 2); // too small to fit: left where it was
        resized.setSize (100, 30);
        // The tolerance is wider than for a single fit, because repeated scaling adds up rounding
        // errors.
        EXPECT_TRUE (rectanglesNear (pathOf (resized).getBounds(), pathOf (direct).getBounds(), 1.0e-3f));
    }
}

TEST_F (KitButtons, DegenerateSizeAndLateSetPathLeaveThePathAtItsOwnCoordinates)
{
    PathButton tiny ({});
    tiny.setPath (square);
    tiny.setSize (2, 2);
    // The margin of 1.25 on each side leaves no area in 2 x 2, so no fitting takes place and the
    // bounds can be compared exactly.
    EXPECT_EQ (pathOf (tiny).getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 10.0f, 10.0f));

    PathButton late ({});
    late.setSize (100, 30);
    late.setPath (square);
    EXPECT_EQ (pathOf (late).getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 10.0f, 10.0f))
        << "not refitted until the next resize";
    // One pixel taller, because JUCE reports a resize only when the size really changes. The area
    // is now 88 x 19, so the square becomes 19 wide.
    late.setSize (100, 31);
    EXPECT_GT (pathOf (late).getBounds().getWidth(), 10.0f);
}

TEST_F (KitButtons, PathColourAndStrokeByState)
{
    // The overlay is blended into the path colour, alpha included: over 0xcc the 0x4c overlay
    // gives 255 - (51 x 179 >> 8) = 220, which is 0xdc. When the button is both down and over, the
    // down overlay alone applies and the thickness is 1.25 x 1.2 = 1.5, not multiplied twice.
    const struct
    {
        bool on, enabled, over, down;
        juce::uint32 colour;
        float thickness;
        const char* what;
    } cases[] = {
        { false, true, false, false, 0xccd4d4d4, 1.25f, "off" },
        { false, true, true, false, 0xdce3e3e3, 1.5f, "off, over: over overlay, 1.25 x 1.2" },
        { true, true, false, false, 0xff79e58d, 1.25f, "on" },
        { true, true, false, true, 0xff6ccc7e, 1.5f, "on, down: down overlay" },
        { true, true, true, true, 0xff6ccc7e, 1.5f, "down and over: down only, thickened once" },
        { true, false, false, false, 0x8079e58d, 1.25f, "on, disabled: alpha 127.5 to 128" },
    };

    for (const auto& c : cases)
    {
        PathButton button ({});
        button.setToggleState (c.on, juce::dontSendNotification);
        button.setEnabled (c.enabled);
        const PathButtonTestAccess access{ button };
        EXPECT_EQ (access.pathColour (c.over, c.down).getARGB(), c.colour) << c.what;
        EXPECT_FLOAT_EQ (access.pathStroke (c.over, c.down).getStrokeThickness(), c.thickness) << c.what;
    }
}

TEST_F (KitButtons, PathColourFollowsOwnColoursParentsAndTheOwnersStroke)
{
    juce::Component parent;
    PathButton button ({});
    const PathButtonTestAccess access{ button };
    parent.addAndMakeVisible (button);
    // JUCE treats a component as disabled when a parent is, so the button's own flag stays
    // untouched here.
    parent.setEnabled (false);
    EXPECT_EQ (access.pathColour (false, false).getARGB(), 0x66d4d4d4u)
        << "disabled through its parent: 204 / 2";

    parent.setEnabled (true);
    button.setColour (PathButton::pathColourId, qel::MyColours::transparent);
    EXPECT_EQ (access.pathColour (true, false).getARGB(), 0x4cffffffu)
        << "over a transparent path: the overlay";

    // The state changes only the thickness, 1.5 x 1.2 = 1.8; the joint and end styles the owner
    // chose must survive the thickening.
    button.strokeType =
        juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    const auto stroke = access.pathStroke (false, true);
    EXPECT_FLOAT_EQ (stroke.getStrokeThickness(), 1.8f);
    EXPECT_EQ (stroke.getJointStyle(), juce::PathStrokeType::mitered);
    EXPECT_EQ (stroke.getEndStyle(), juce::PathStrokeType::butt);
}

TEST_F (KitButtons, PaintStrokesThePathInTheStateColourAndNeverFillsIt)
{
    PaintablePathButton button;
    button.setPath (square);
    button.strokeType.setStrokeThickness (4.0f); // covers whole pixels either side of the edge at x = 6
    // The margin is 6, so the square's left edge is at x = 6 and the 4.0 stroke covers x = 4 to 8.
    // Column 5 is wholly inside it, while column 2 lies between the path and the button's outline.
    button.setSize (100, 100);
    button.setColour (PathButton::pathOnColourId, red);

    ImageSampler off (100, 100, backdrop);
    off.draw ([&] (juce::Graphics& g) { button.paintButton (g, false, false); });
    EXPECT_TRUE (coloursNear (off.at (5, 50), backdrop.overlaidWith (juce::Colour (0xccd4d4d4)), 2));
    EXPECT_TRUE (coloursNear (off.at (50, 50), backdrop, 0)) << "not filled";
    EXPECT_TRUE (coloursNear (off.at (2, 50), backdrop, 0)) << "1.25 thick: the outline stays on column 0";

    button.setToggleState (true, juce::dontSendNotification);
    ImageSampler on (100, 100, backdrop);
    on.draw ([&] (juce::Graphics& g) { button.paintButton (g, false, false); });
    EXPECT_TRUE (coloursNear (on.at (5, 50), red, 1));

    ImageSampler down (100, 100, backdrop);
    down.draw ([&] (juce::Graphics& g) { button.paintButton (g, true, true); });
    EXPECT_TRUE (coloursNear (down.at (5, 50), red.overlaidWith (juce::Colour (0x1a000000)), 2));
    // Half of 4.0 x 1.2 = 4.8 reaches left to 6 - 2.4 = 3.6, so column 3 is partly covered. The
    // unthickened stroke ends at exactly 4.
    EXPECT_GT (down.countChangedPixels ({ 3, 40, 1, 20 }), 0) << "the 4.8 stroke reaches column 3";
    EXPECT_EQ (on.countChangedPixels ({ 3, 40, 1, 20 }), 0) << "the 4.0 stroke does not";
}

TEST_F (KitButtons, OnOffPathButtonTogglesOnEveryClickAndDrawsNoOutline)
{
    qel::OnOffPathButton button (square, juce::Colours::green, red);
    button.setSize (100, 100);

    EXPECT_EQ (button.getName(), juce::String());
    EXPECT_EQ (button.findColour (PathButton::pathColourId), juce::Colours::green);
    EXPECT_EQ (button.findColour (PathButton::pathOnColourId), red);
    EXPECT_FLOAT_EQ (button.strokeType.getStrokeThickness(), 1.25f);

    for (const auto id : { Ids::Button::outlineColourId, Ids::Button::outlineOnColourId,
                           Ids::Button::outlineDownOverlayColourId, Ids::Button::outlineOverOverlayColourId })
    {
        // The look-and-feel has visible defaults for outlines, so the colour must be set on the
        // button itself; a transparent result of findColour alone would not show where it came
        // from.
        EXPECT_TRUE (button.isColourSpecified (id));
        EXPECT_EQ (button.findColour (id).getARGB(), 0u);
    }

    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    const bool expected[] = { true, false, true };

    for (const auto state : expected)
    {
        click (button);
        EXPECT_EQ (button.getToggleState(), state);
    }

    EXPECT_EQ (clicks, 3);

    // On, with the mouse over it: the path, tinted, and no outline around it.
    button.strokeType.setStrokeThickness (4.0f);
    // paint reads the mouse state from the button, unlike the direct paintButton calls, so it has
    // to be set here. The third click left the toggle on.
    button.setState (juce::Button::buttonOver);
    ImageSampler sampler (100, 100, backdrop);
    sampler.paint (button);
    // The thickened path begins at 3.6, so a change in the first three rows or columns could only
    // come from an outline.
    EXPECT_EQ (sampler.countChangedPixels ({ 0, 0, 100, 3 }), 0) << "no outline along the top";
    EXPECT_EQ (sampler.countChangedPixels ({ 0, 0, 3, 100 }), 0) << "nor down the left";
    EXPECT_TRUE (coloursNear (sampler.at (5, 50), red.overlaidWith (juce::Colour (0x4cffffff)), 2))
        << "path in the on colour under the over overlay, got 0x" << sampler.at (5, 50).toString();
}

TEST_F (KitButtons, TextOnlyButtonPaintsItsTextButNeverABackground)
{
    qel::TextOnlyButton button;
    button.setSize (80, 20);
    EXPECT_EQ (button.getName(), juce::String());
    EXPECT_EQ (button.findColour (Ids::Button::outlineDownOverlayColourId).getARGB(), 0u);
    EXPECT_EQ (button.findColour (Ids::Button::outlineOverOverlayColourId).getARGB(), 0u);

    // Backgrounds and host highlight are set to a strong colour, so that any of them being painted
    // would show up in the pixel counts.
    button.setColour (juce::TextButton::buttonColourId, red);
    button.setColour (juce::TextButton::buttonOnColourId, red);
    button.setColour (Ids::hostHighlightColourId, red);

    for (const auto on : { false, true })
    {
        button.setToggleState (on, juce::dontSendNotification);
        button.setButtonText ({});
        ImageSampler empty (80, 20, backdrop);
        empty.paint (button);
        EXPECT_EQ (empty.countChangedPixels(), 0) << "nothing at all without text, toggle " << (int) on;

        button.setButtonText ("Tonvisor");
        ImageSampler text (80, 20, backdrop);
        text.paint (button);
        const auto textArea = qel::getButtonTextArea (80, 20, false, false);
        EXPECT_GT (text.countChangedPixels (textArea), 20) << "the text is drawn";
        // Equal counts for the whole image and for the text area mean that no pixel outside the
        // area changed.
        EXPECT_EQ (text.countChangedPixels(), text.countChangedPixels (textArea)) << "only inside its area";
    }
}
