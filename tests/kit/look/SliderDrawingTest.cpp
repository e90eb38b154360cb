/*
 * Checks how sliders are drawn, at two levels. The geometry tests call free functions and compare
 * their results with numbers worked out by hand. The drawing tests use a fixture that calls the
 * look-and-feel's draw functions directly, paints into an in-memory image and reads single pixels
 * or counts pixels in an area. The fixture's slider only supplies colours, size and style, and
 * these persist from one draw to the next within a test, so a colour must be set before the draw
 * that should show it.
 */
#include "kit/MyColours.h"
#include "kit/MyLookAndFeel.h"
#include "kit/SliderGeometry.h"
#include "support/ImageSampler.h"

#include <gtest/gtest.h>

namespace
{
using qel::MyLookAndFeel;
using S = juce::Slider;

// Must be opaque, because ImageSampler asserts it. Each drawn part gets a colour of its own, so
// one sampled pixel tells which part was painted last at that point.
const auto backdrop = juce::Colours::white;
const auto trackBackground = juce::Colour (0xff808080);
const auto trackValue = juce::Colour (0xff00c000);
const auto thumbColour = juce::Colour (0xffff0000);
const auto highlight = juce::Colour (0xff0000ff);

// Readable text for failure messages, since GoogleTest has no printer for a JUCE point.
juce::String describe (juce::Point<float> p)
{
    return "(" + juce::String (p.x) + ", " + juce::String (p.y) + ")";
}

struct SliderDrawing : ::testing::Test
{
    // The highlight colour is deliberately absent here: the tests that depend on it set it
    // themselves.
    SliderDrawing()
    {
        slider.setColour (S::backgroundColourId, trackBackground);
        slider.setColour (S::trackColourId, trackValue);
        slider.setColour (S::thumbColourId, thumbColour);
        slider.setColour (S::rotarySliderFillColourId, juce::Colours::yellow);
        slider.setColour (S::rotarySliderOutlineColourId, juce::Colours::black);
    }

    // Positions are pixels in the image's coordinates, not slider values. With x = 10 and w = 200,
    // pos 110 is the middle of the track. The slider's size is not set here, so the caller sets it
    // first.
    ImageSampler drawLinear (S::SliderStyle style, int x, int y, int w, int h, float pos, float minPos,
                             float maxPos)
    {
        slider.setSliderStyle (style);
        // The image extends 10 pixels past the right and bottom of the area, so drawing that
        // spills over those edges can be detected.
        ImageSampler sampler (x + w + 10, y + h + 10, backdrop);
        sampler.draw ([&] (juce::Graphics& g)
                      { lookAndFeel.drawLinearSlider (g, x, y, w, h, pos, minPos, maxPos, style, slider); });
        return sampler;
    }

    // Unlike drawLinear, this also sizes the slider, and the image has no margin. The angles are
    // in radians; proportion places the pointer between start (0) and end (1).
    ImageSampler drawRotary (int w, int h, float start, float end, float proportion)
    {
        slider.setSliderStyle (S::Rotary);
        slider.setSize (w, h);
        ImageSampler sampler (w, h, backdrop);
        sampler.draw ([&] (juce::Graphics& g)
                      { lookAndFeel.drawRotarySlider (g, 0, 0, w, h, proportion, start, end, slider); });
        return sampler;
    }

    // Counts matches within 8 per channel, which leaves out most blended edge pixels. The area is
    // not clipped: a point outside the image reads as transparent, so its alpha of 0 cannot match
    // an opaque colour.
    int countNear (const ImageSampler& sampler, juce::Rectangle<int> area, juce::Colour colour) const
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (coloursNear (sampler.at (x, y), colour, 8))
                    ++n;
        return n;
    }

    // Handed the slider on each call and never installed on it, so the slider holds no pointer to
    // it that would need clearing at the end.
    MyLookAndFeel lookAndFeel;
    S slider{ S::LinearHorizontal, S::NoTextBox };
};
} // namespace

// The expected widths fit a quarter of the height with a cap of 6: height 16 gives 4, while 40
// would give 10 and 100 would give 25, so both end at 6.
TEST (SliderGeometry, LinearTrackWidthAndPoints)
{
    const struct
    {
        S::SliderStyle style;
        int x, y, w, h;
        float pos, minPos, maxPos;
        float width;
        // start and end bound the whole track, min and knob its value part. A vertical track
        // starts at the bottom, y + h = 10 + 200 = 210. With one value, min equals start; with
        // two, knob is maxPos, and the pos of 0 appears in no expected point.
        juce::Point<float> start, end, min, knob;
        const char* what;
    } cases[] = {
        { S::LinearHorizontal,
          10,
          0,
          200,
          40,
          110,
          0,
          0,
          6,
          { 10, 20 },
          { 210, 20 },
          { 10, 20 },
          { 110, 20 },
          "horizontal: value from the start" },
        { S::LinearHorizontal,
          10,
          0,
          200,
          16,
          110,
          0,
          0,
          4,
          { 10, 8 },
          { 210, 8 },
          { 10, 8 },
          { 110, 8 },
          "height 16: track width 4" },
        { S::LinearHorizontal,
          10,
          0,
          200,
          100,
          110,
          0,
          0,
          6,
          { 10, 50 },
          { 210, 50 },
          { 10, 50 },
          { 110, 50 },
          "height 100: track width capped at 6" },
        { S::LinearVertical,
          0,
          10,
          40,
          200,
          60,
          0,
          0,
          6,
          { 20, 210 },
          { 20, 10 },
          { 20, 210 },
          { 20, 60 },
          "vertical: from the bottom up" },
        { S::ThreeValueVertical,
          5,
          10,
          40,
          200,
          100,
          150,
          50,
          6,
          { 25, 210 },
          { 25, 10 },
          { 20, 150 },
          { 20, 100 },
          "three values: half the width without x, value from the minimum to sliderPos" },
        { S::TwoValueHorizontal,
          10,
          5,
          200,
          40,
          0,
          50,
          150,
          6,
          { 10, 25 },
          { 210, 25 },
          { 50, 20 },
          { 150, 20 },
          "two values: half the height without y, value from minimum to maximum" },
    };

    for (const auto& c : cases)
    {
        // Names only the horizontal styles present in the table, so a row with another horizontal
        // style needs adding here too, or it is computed as vertical.
        const auto horizontal = c.style == S::LinearHorizontal || c.style == S::TwoValueHorizontal;
        const auto t =
            qel::getLinearTrack (c.x, c.y, c.w, c.h, c.pos, c.minPos, c.maxPos, horizontal, c.style);
        // The width allows for float rounding, but the points below are compared exactly, so their
        // expected coordinates must be values a float can hold exactly.
        EXPECT_FLOAT_EQ (t.width, c.width) << c.what;
        EXPECT_EQ (t.start, c.start) << c.what << ": start " << describe (t.start);
        EXPECT_EQ (t.end, c.end) << c.what << ": end " << describe (t.end);
        EXPECT_EQ (t.min, c.min) << c.what << ": min " << describe (t.min);
        EXPECT_EQ (t.knob, c.knob) << c.what << ": knob " << describe (t.knob);
    }
}

TEST (SliderGeometry, ThumbShadowIsClippedToTheTrackOutline)
{
    const struct
    {
        juce::Rectangle<int> sliderBounds;
        int w, h;
        float trackWidth;
        bool horizontal;
        // The clip is the track plus half its width at both ends. For the first row 10 - 3 = 7 and
        // 200 + 6 = 206, and across the track 20 - 3 = 17 with height 6. In the last row a width
        // of 1.5 centred in 6 spans 2.25 to 3.75, which touches rows 2 and 3, hence y 2 and height
        // 2.
        juce::Rectangle<int> clip;
        // 3.5 times the track width cut to a whole number, and at least 1: 6 gives 21 and 4 gives
        // 14.
        int radius;
    } cases[] = {
        { { 10, 0, 200, 40 }, 200, 40, 6.0f, true, { 7, 17, 206, 6 }, 21 },
        { { 0, 10, 40, 200 }, 40, 200, 6.0f, false, { 17, 7, 6, 206 }, 21 },
        { { 0, 0, 100, 16 }, 100, 16, 4.0f, true, { -2, 6, 104, 4 }, 14 },
        { { 0, 0, 100, 3 }, 100, 3, 0.75f, true, { 0, 1, 100, 1 }, 1 }, // below 1: twi = e = 0, radius 1
        { { 0, 0, 100, 6 }, 100, 6, 1.5f, true, { 0, 2, 100, 2 }, 3 },  // 3.5 x twi = 3.5: radius 3
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (qel::getThumbShadowClip (c.sliderBounds, c.w, c.h, c.trackWidth, c.horizontal), c.clip)
            << c.sliderBounds.toString();
        EXPECT_EQ (qel::getThumbShadowRadius (c.trackWidth), c.radius) << c.trackWidth;
    }
}

TEST (SliderGeometry, BarRunsFromTheStartEdgeToTheValue)
{
    // The bar is inset by 0.5 only across its direction: 40 high becomes 39, starting at 0.5.
    // Along it, it runs from x = 10 to the value at 110, so 100 wide.
    EXPECT_EQ (qel::getBarArea (10, 0, 200, 40, 110.0f, true),
               juce::Rectangle<float> (10.0f, 0.5f, 100.0f, 39.0f));
    EXPECT_EQ (qel::getBarArea (10, 0, 200, 40, 10.0f, true).getWidth(), 0.0f);
    // A vertical bar grows from the bottom, so it covers 150 to 200 and its top edge is the value.
    EXPECT_EQ (qel::getBarArea (0, 0, 40, 200, 150.0f, false),
               juce::Rectangle<float> (0.5f, 150.0f, 39.0f, 50.0f));
}

TEST (SliderGeometry, RotaryRadiusAndPointer)
{
    const struct
    {
        int w, h;
        // Half the smaller side, halved as an integer, minus 4: 41 gives 20 - 4 = 16, and 7 gives
        // 3 - 4 = -1. The radius is not clamped at zero, so callers must cope with a negative one.
        float r;
    } radii[] = { { 60, 40, 16.0f }, { 7, 9, -1.0f }, { 9, 9, 0.0f }, { 41, 41, 16.0f } };

    for (const auto& c : radii)
        EXPECT_EQ (qel::getRotaryRadius (c.w, c.h), c.r) << c.w << " x " << c.h;

    const auto pi = juce::MathConstants<float>::pi;
    const juce::Point<float> centre (30.0f, 20.0f);
    // Halfway from 1.2 pi to 2.8 pi is 2 pi. Angles run clockwise from the top, so this points
    // straight up.
    const auto a = 1.2f * pi + 0.5f * (2.8f * pi - 1.2f * pi);
    // The pointer is a bare line from 0.5 to 0.9 of the radius, here 8 to 14.4 from the centre, or
    // y 12 up to 5.6. The tolerance absorbs the rounding of sine and cosine at a float multiple of
    // pi.
    const auto up = qel::getRotaryPointer (centre, 16.0f, a).getBounds();
    EXPECT_NEAR (up.getCentreX(), 30.0f, 1.0e-4f) << "at 2 pi the pointer points straight up";
    EXPECT_NEAR (up.getWidth(), 0.0f, 1.0e-4f);
    EXPECT_NEAR (up.getY(), 20.0f - 0.9f * 16.0f, 1.0e-4f);
    EXPECT_NEAR (up.getBottom(), 20.0f - 0.5f * 16.0f, 1.0e-4f);

    const auto right = qel::getRotaryPointer (centre, 16.0f, 0.5f * pi).getBounds();
    EXPECT_NEAR (right.getX(), 30.0f + 8.0f, 1.0e-4f) << "clockwise: a quarter turn points right";
    EXPECT_NEAR (right.getRight(), 30.0f + 14.4f, 1.0e-4f);
    EXPECT_NEAR (right.getCentreY(), 20.0f, 1.0e-4f);
}

//==============================================================================
TEST_F (SliderDrawing, ThumbShadowShowsOnlyInsideTheTrack)
{
    slider.setSize (220, 40);
    const auto sampler = drawLinear (S::LinearHorizontal, 10, 0, 200, 40, 110.0f, 10.0f, 210.0f);

    EXPECT_TRUE (coloursNear (sampler.at (110, 20), thumbColour, 1)) << "thumb at the value";
    EXPECT_TRUE (coloursNear (sampler.at (60, 20), trackValue, 1)) << "value track before it";
    EXPECT_TRUE (coloursNear (sampler.at (200, 20), trackBackground, 1))
        << "background track, far from the shadow";
    // x = 124 is 14 pixels from the thumb's centre, within the shadow radius of 21 for a track 6
    // wide; x = 200 is 90 away. Both lie on the background track, so only the shadow can make them
    // differ.
    EXPECT_LT (sampler.at (124, 20).getBrightness(), sampler.at (200, 20).getBrightness() - 0.02f)
        << "the shadow darkens the track next to the thumb";
    // A shadow of radius 21 around y = 20 would reach both strips if it were not clipped to the
    // track, rows 17 to 22.
    EXPECT_EQ (sampler.countChangedPixels ({ 90, 0, 40, 10 }), 0) << "and nothing above the thumb";
    EXPECT_EQ (sampler.countChangedPixels ({ 90, 30, 40, 10 }), 0) << "or below it";
}

TEST_F (SliderDrawing, HighlightRingsTheThumbOnlyWhileItsAlphaIsNotZero)
{
    slider.setSize (220, 40);
    // The cast picks the 8-bit overload of withAlpha; a plain 0 would be ambiguous with the float
    // one.
    slider.setColour (qel::MyColourIds::hostHighlightColourId, highlight.withAlpha ((juce::uint8) 0));
    const auto plain = drawLinear (S::LinearHorizontal, 10, 0, 200, 40, 110.0f, 10.0f, 210.0f);
    EXPECT_TRUE (coloursNear (plain.at (117, 20), thumbColour, 1));

    slider.setColour (qel::MyColourIds::hostHighlightColourId, highlight);
    const auto ringed = drawLinear (S::LinearHorizontal, 10, 0, 200, 40, 110.0f, 10.0f, 210.0f);
    EXPECT_TRUE (coloursNear (ringed.at (117, 20), highlight, 8)) << "ring of thickness 3 at radius 8";
    EXPECT_TRUE (coloursNear (ringed.at (110, 20), thumbColour, 1)) << "thumb inside it";
}

TEST_F (SliderDrawing, TwoValueSliderHasPointersButNoThumb)
{
    slider.setSize (220, 40);
    const auto two = drawLinear (S::TwoValueHorizontal, 10, 0, 200, 40, 100.0f, 50.0f, 150.0f);
    // Rows 11 to 18 lie above the maximum's pointer, which is looked for from row 20 down, so only
    // a round thumb could put its colour here.
    EXPECT_EQ (countNear (two, { 141, 11, 18, 8 }, thumbColour), 0) << "no thumb at the maximum";
    EXPECT_GT (countNear (two, { 44, 8, 12, 12 }, thumbColour), 20) << "pointer at the minimum";
    EXPECT_GT (countNear (two, { 144, 20, 12, 12 }, thumbColour), 20) << "pointer at the maximum";
    EXPECT_TRUE (coloursNear (two.at (100, 20), trackValue, 1)) << "value between the two";

    const auto three = drawLinear (S::ThreeValueHorizontal, 10, 0, 200, 40, 100.0f, 50.0f, 150.0f);
    // Row 13 is above the track's rows 17 to 22, so this colour must come from the thumb and not
    // from the value track.
    EXPECT_TRUE (coloursNear (three.at (100, 13), thumbColour, 1)) << "three values: a thumb at sliderPos";
    // Here the value runs from the minimum at 50 to sliderPos at 100. x = 130 is past it and
    // beyond the shadow's 21 pixels.
    EXPECT_TRUE (coloursNear (three.at (130, 20), trackBackground, 8))
        << "between sliderPos and the maximum lies background";
}

TEST_F (SliderDrawing, BarFillsToTheValueAndFramesOnlyTheFilledPart)
{
    slider.setSize (220, 40);
    slider.setColour (qel::MyColourIds::hostHighlightColourId, highlight);

    // The position equals x, so the bar has zero width. The highlight is already set, which makes
    // this show that the frame is withheld as well as the fill.
    const auto empty = drawLinear (S::LinearBar, 10, 0, 200, 40, 10.0f, 0.0f, 0.0f);
    EXPECT_EQ (empty.countChangedPixels(), 0) << "at the start edge nothing is drawn, not even the frame";

    const auto half = drawLinear (S::LinearBar, 10, 0, 200, 40, 110.0f, 0.0f, 0.0f);
    EXPECT_TRUE (coloursNear (half.at (60, 20), trackValue, 1));
    // The frame covers columns 10 and 11 on the left and 108 and 109 on the right; both checks
    // read its inner column.
    EXPECT_TRUE (coloursNear (half.at (11, 20), highlight, 1)) << "frame of thickness 2 inside the bar";
    EXPECT_TRUE (coloursNear (half.at (108, 20), highlight, 1));
    // Reaches the image's right and bottom edges, so the margin outside the slider is covered as
    // well.
    EXPECT_EQ (half.countChangedPixels ({ 111, 0, 109, 50 }), 0) << "nothing past the value";
}

TEST_F (SliderDrawing, RotaryKnobPointerAndHighlight)
{
    const auto pi = juce::MathConstants<float>::pi;
    const auto knob = drawRotary (60, 40, 1.2f * pi, 2.8f * pi, 0.5f);
    // The centre is (30, 20), so row 9 is 11 above it, inside the pointer's span of 8 to 14.4.
    EXPECT_TRUE (coloursNear (knob.at (30, 9), juce::Colours::black, 8)) << "pointer straight up at 2 pi";
    EXPECT_TRUE (coloursNear (knob.at (30, 30), juce::Colours::yellow, 1)) << "fill below the centre";
    EXPECT_TRUE (coloursNear (knob.at (44, 20), juce::Colours::yellow, 1)) << "no ring without the highlight";
    // The knob's left edge is at 30 - 16 = 14, so an arc around it would show in these columns.
    EXPECT_EQ (knob.countChangedPixels ({ 0, 0, 12, 40 }), 0) << "no arc around the knob (r = 16)";

    slider.setColour (qel::MyColourIds::hostHighlightColourId, highlight);
    const auto ringed = drawRotary (60, 40, 1.2f * pi, 2.8f * pi, 0.5f);
    // The ring covers radii 14 to 16, and this pixel starts 14 right of the centre, where the draw
    // without highlight showed the fill.
    EXPECT_TRUE (coloursNear (ringed.at (44, 20), highlight, 1)) << "ring of thickness 2 at radius 15";

    // The highlight is still set, so the ring must be skipped too when the radius is negative.
    EXPECT_EQ (drawRotary (7, 9, 0.0f, pi, 0.5f).countChangedPixels(), 0) << "r = -1: nothing is drawn";
}
