#include "EditorTestHelpers.h"
#include "editor/AnalyzerToolTip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
/** A read-out over the graph area at the window's initial size, with the window's ranges. */
struct ReadOut
{
    AnalyzerToolTip tip;

    ReadOut (float minHz, float maxHz, float maxDb, bool logAxis, bool phase, int width = 782,
             int height = 348)
    {
        tip.setSize (width, height);
        tip.minFreq = minHz;
        tip.maxFreq = maxHz;
        tip.freqRatio = maxHz / minHz;
        tip.perPixelRatio = std::pow (tip.freqRatio, 1.0f / (float) (width - 1));
        tip.minDb = -maxDb;
        tip.maxDb = maxDb;
        tip.logFreq = logAxis;
        tip.showPhase = phase;
    }

    juce::String textAt (int x, int y)
    {
        tip.updateText (makeMouseEvent (tip, { x, y }));
        return tip.text;
    }
};

bool hasDisplay()
{
    return std::getenv ("DISPLAY") != nullptr;
}
} // namespace

TEST (ReadOutText, TableOfPositionsAndRanges)
{
    struct Case
    {
        const char* name;
        float minHz, maxHz, maxDb;
        bool logAxis, phase;
        int width, height, x, y;
        const char* expected;
    };
    const Case cases[] = {
        { "log, x 0 reads MINFREQ; top edge", 20, 20000, 12, true, true, 782, 348, 0, 0,
          "20 Hz, 12.0 dB, 180 deg." },
        { "linear, x 0 reads MINFREQ", 20, 20000, 12, false, false, 782, 348, 0, 0, "20 Hz, 12.0 dB" },
        { "linear, middle column reads the mean", 20, 20000, 12, false, false, 782, 348, 391, 0,
          "10010 Hz, 12.0 dB" },
        { "log, last column reads MAXFREQ", 100, 10000, 12, true, false, 101, 348, 100, 174,
          "10000 Hz, 0.0 dB" },
        { "middle row of an even height: 0.0 dB and 0 deg.", 20, 20000, 12, true, true, 782, 348, 0, 174,
          "20 Hz, 0.0 dB, 0 deg." },
        { "just below the middle reads -0.0 dB", 20, 20000, 6, false, false, 782, 10000, 0, 5001,
          "20 Hz, -0.0 dB" },
        { "bottom row", 20, 20000, 12, true, true, 782, 348, 0, 348, "20 Hz, -12.0 dB, -180 deg." },
        { "frequency truncates toward zero: 999.9 reads 999", 0.9f, 1000.9f, 12, false, false, 1000, 348, 999,
          0, "999 Hz, 12.0 dB" },
        { "phase truncates toward zero: -44.9 reads -44", 20, 20000, 12, false, true, 782, 3600, 0, 2249,
          "20 Hz, -3.0 dB, -44 deg." },
        { "SHOW PHASE off ends after dB", 20, 20000, 60, true, false, 782, 348, 0, 87, "20 Hz, 30.0 dB" },
    };

    for (const auto& c : cases)
    {
        ReadOut readOut (c.minHz, c.maxHz, c.maxDb, c.logAxis, c.phase, c.width, c.height);
        EXPECT_EQ (readOut.textAt (c.x, c.y), juce::String (c.expected)) << c.name;
        EXPECT_EQ (readOut.tip.mouseX, c.x);
        EXPECT_EQ (readOut.tip.mouseY, c.y);
    }
}

TEST (ReadOutText, RangeChangeLeavesTheTextUntilThePointerMoves)
{
    ReadOut readOut (20, 20000, 12, true, false);
    const auto before = readOut.textAt (0, 0);
    readOut.tip.maxDb = 24.0f;
    readOut.tip.minDb = -24.0f;
    EXPECT_EQ (readOut.tip.text, before);
    EXPECT_EQ (readOut.textAt (0, 0), juce::String ("20 Hz, 24.0 dB"));
}

TEST (ReadOutPaint, CrossHairAndBoxAtTopCentre)
{
    ReadOut readOut (20, 20000, 12, true, true);
    readOut.textAt (100, 200);

    EXPECT_EQ (paintToImage (readOut.tip).getPixelAt (100, 300).getARGB(), 0xff000000u)
        << "not hovering: nothing";

    readOut.tip.isHovering = true;
    const auto image = paintToImage (readOut.tip, juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (100, 300).getARGB(), 0xff808080u) << "vertical line at x 100";
    EXPECT_EQ (image.getPixelAt (600, 200).getARGB(), 0xff808080u) << "horizontal line at y 200";
    EXPECT_EQ (image.getPixelAt (286, 0).getARGB(), 0xff808080u) << "box frame from x 286";
    EXPECT_EQ (image.getPixelAt (288, 2).getARGB(), 0xff000000u) << "box inside is black";
    EXPECT_EQ (image.getPixelAt (100, 10).getARGB(), 0xff808080u) << "cross-hair outside the box";
}

TEST (ReadOutPaint, ReversedRangeDrawsNothing)
{
    ReadOut readOut (30000, 22050, 12, true, true);
    readOut.textAt (100, 200);
    readOut.tip.isHovering = true;
    const auto image = paintToImage (readOut.tip, juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (100, 300).getARGB(), 0xffffffffu);
    EXPECT_EQ (image.getPixelAt (391, 10).getARGB(), 0xffffffffu);
}

TEST (ReadOutHover, DragOntoTheEdgeOrBeyondHides)
{
    ReadOut readOut (20, 20000, 12, false, false);

    // Only 0 < x < width and 0 < y < height count as inside.
    for (const auto& p :
         { juce::Point<int> (0, 100), juce::Point<int> (782, 100), juce::Point<int> (100, 0),
           juce::Point<int> (100, 348), juce::Point<int> (-5, 100), juce::Point<int> (100, 400) })
    {
        readOut.tip.isHovering = true;
        readOut.tip.mouseDrag (makeMouseEvent (readOut.tip, p));
        EXPECT_FALSE (readOut.tip.isHovering) << p.toString();
    }

    readOut.tip.isHovering = true;
    readOut.tip.mouseExit (makeMouseEvent (readOut.tip, { 10, 10 }));
    EXPECT_FALSE (readOut.tip.isHovering);
}

TEST (ReadOutRepaint, TicksRepaintOnlyTheLinesAndBoxThatChanged)
{
    ReadOut readOut (20, 20000, 12, false, false);
    RepaintRecorder recorder (readOut.tip);
    auto tick = [&readOut] { ((juce::Timer&) readOut.tip).timerCallback(); }; // the private 40 ms timer
    auto move = [&readOut] (int x, int y)
    {
        readOut.tip.isHovering = true;
        readOut.tip.updateText (makeMouseEvent (readOut.tip, { x, y }));
    };

    tick();
    EXPECT_TRUE (recorder.areas.isEmpty()) << "not hovering: nothing to draw";

    move (100, 200);
    tick();
    const auto& areas = recorder.areas;
    EXPECT_TRUE (areas.containsPoint ({ 600, 200 }) && areas.containsPoint ({ 100, 300 }) &&
                 areas.containsPoint ({ 391, 10 }))
        << "the new row, column and box";
    EXPECT_FALSE (areas.containsPoint ({ 600, 300 })) << "nothing else";

    recorder.areas.clear();
    tick();
    EXPECT_TRUE (areas.isEmpty()) << "nothing new: nothing drawn";

    move (120, 200);
    tick();
    EXPECT_TRUE (areas.containsPoint ({ 100, 300 }) && areas.containsPoint ({ 120, 300 }))
        << "old and new column";
    EXPECT_TRUE (areas.containsPoint ({ 391, 10 })) << "the box, whose text changed";
    EXPECT_FALSE (areas.containsPoint ({ 600, 200 })) << "the row stayed";

    recorder.areas.clear();
    readOut.tip.mouseExit (makeMouseEvent (readOut.tip, { 120, 200 }));
    tick();
    EXPECT_TRUE (areas.containsPoint ({ 600, 200 }) && areas.containsPoint ({ 120, 300 }) &&
                 areas.containsPoint ({ 391, 10 }))
        << "hidden: row, column and box go";

    // A paint between two ticks (for a repaint of the curves) can draw a state no tick saw.
    move (100, 200);
    tick();
    move (300, 100);
    paintToImage (readOut.tip);
    move (500, 50);
    recorder.areas.clear();
    tick();
    EXPECT_TRUE (areas.containsPoint ({ 300, 250 }) && areas.containsPoint ({ 700, 100 }))
        << "the pieces of the state painted in between";
    EXPECT_TRUE (areas.containsPoint ({ 100, 250 }) && areas.containsPoint ({ 500, 250 }));
}

// Needs the real pointer: the read-out accepts only events that sit where the pointer is now.
TEST (ReadOutHover, AcceptsOnlyEventsAtThePointersCurrentPosition)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X display for the mouse pointer";

    ReadOut readOut (20, 20000, 12, false, false);
    readOut.tip.setTopLeftPosition (100, 100); // top level: local + (100, 100) is the screen position

    auto pointer = juce::Desktop::getInstance().getMainMouseSource();
    pointer.setScreenPosition ({ 491.0f, 100.0f });
    ASSERT_EQ (pointer.getScreenPosition().roundToInt(), juce::Point<int> (491, 100))
        << "pointer did not move";

    readOut.tip.mouseMove (makeMouseEvent (readOut.tip, { 50, 50 }));
    EXPECT_FALSE (readOut.tip.isHovering) << "stale event left behind by the pointer";
    EXPECT_EQ (readOut.tip.text, juce::String ("--Hz, --dB, --"));

    readOut.tip.mouseMove (makeMouseEvent (readOut.tip, { 391, 0 }));
    EXPECT_TRUE (readOut.tip.isHovering);
    EXPECT_EQ (readOut.tip.text, juce::String ("10010 Hz, 12.0 dB"));

    readOut.tip.mouseDrag (makeMouseEvent (readOut.tip, { 200, 100 }));
    EXPECT_TRUE (readOut.tip.isHovering) << "a drag inside that the pointer left behind changes nothing";
    EXPECT_EQ (readOut.tip.text, juce::String ("10010 Hz, 12.0 dB"));

    pointer.setScreenPosition ({ 300.0f, 200.0f });
    readOut.tip.mouseDrag (makeMouseEvent (readOut.tip, { 200, 100 }));
    EXPECT_EQ (readOut.tip.mouseX, 200);
    EXPECT_EQ (readOut.tip.mouseY, 100);
}
