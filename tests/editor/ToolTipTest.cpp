/*
 * Checks the read-out that follows the mouse over the graph: the text it derives from a pixel, the
 * cross-hair and box it paints, the areas it repaints and the mouse events it accepts. The tests
 * before the last two use made-up events and set isHovering by hand where they need it, so they do
 * not depend on where the pointer is. The last two move the desktop's real pointer and skip
 * themselves without a display. The final one runs a whole editor at several host scales and must
 * keep its processor fed with blocks while it waits.
 */
#include "EditorTestHelpers.h"
#include "RealPointer.h"
#include "WindowFixture.h"
#include "editor/AnalyzerToolTip.h"
#include "support/EditorTestAccess.h"
#include "support/ImageSampler.h"
#include "support/MouseDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
/** A read-out over the graph area at the window's initial size, with the window's ranges. */
struct ReadOut
{
    AnalyzerToolTip tip;

    // The width shapes the numbers: the linear axis divides x by the width, the logarithmic one by
    // the width less one, so that its last column reads exactly MAXFREQ.
    ReadOut (float minHz, float maxHz, float maxDb, bool logAxis, bool phase, int width = 782,
             int height = 348)
    {
        tip.setSize (width, height);
        tip.setFrequencyAxis ({ minHz, maxHz, logAxis });
        tip.setLevelRange (maxDb);
        tip.setShowPhase (phase);
    }

    // Goes straight to updateText, past the comparison with the real pointer that mouseMove makes,
    // so every position yields text. It stores text and position but leaves isHovering as it was.
    juce::String textAt (int x, int y)
    {
        tip.updateText (makeMouseEvent (tip, { x, y }));
        return fieldsOf (tip).text;
    }
};

// Tests only that the variable exists, so an empty value counts as a display too.
bool hasDisplay()
{
    return std::getenv ("DISPLAY") != nullptr;
}
} // namespace

TEST (ReadOutText, TableOfPositionsAndRanges)
{
    // One pointer position with one set of ranges. Level and phase fall linearly with y: maxDb - 2
    // * maxDb * y / height and 180 - 360 * y / height.
    struct Case
    {
        const char* name;
        float minHz, maxHz, maxDb;
        bool logAxis, phase;
        int width, height, x, y;
        const char* expected;
    };
    // Linear column 391 of 782 gives 20 + 19980 / 2 = 10010 Hz, and column 999 of 1000 gives 0.9 +
    // 999 = 999.9, cut to 999. Row 5001 of 10000 gives 6 - 12 * 0.5001 = -0.0012 dB, which keeps
    // its sign as -0.0. Row 2249 of 3600 gives 180 - 224.9 = -44.9 degrees, cut to -44, while its
    // level of about -2.99 dB is rounded to -3.0.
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
        EXPECT_EQ (fieldsOf (readOut.tip).mouseX, c.x);
        EXPECT_EQ (fieldsOf (readOut.tip).mouseY, c.y);
    }
}

TEST (ReadOutText, RangeChangeLeavesTheTextUntilThePointerMoves)
{
    ReadOut readOut (20, 20000, 12, true, false);
    const auto before = readOut.textAt (0, 0);
    // A new range alone must not rewrite the text: it goes on reading 12.0 dB until the next
    // updateText, here at the same pixel.
    readOut.tip.setLevelRange (24.0f);
    EXPECT_EQ (fieldsOf (readOut.tip).text, before);
    EXPECT_EQ (readOut.textAt (0, 0), juce::String ("20 Hz, 24.0 dB"));
}

TEST (ReadOutPaint, CrossHairAndBoxAtTopCentre)
{
    ReadOut readOut (20, 20000, 12, true, true);
    readOut.textAt (100, 200);

    EXPECT_EQ (paintToImage (readOut.tip).getPixelAt (100, 300).getARGB(), 0xff000000u)
        << "not hovering: nothing";

    fieldsOf (readOut.tip).isHovering = true;
    // Painted over white, so that the black filling of the box differs from untouched pixels. The
    // box is centred on column 391 and starts 105 pixels to its left; its frame has the
    // cross-hair's grey, so the filling is read two pixels further in.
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
    // With hovering forced on, only the reversed range can keep the picture blank. The two pixels
    // below would otherwise lie on the vertical line and in the box.
    fieldsOf (readOut.tip).isHovering = true;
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
        // Set again for each point, since the drag before has cleared it. The points cover all
        // four edges and two places beyond them.
        fieldsOf (readOut.tip).isHovering = true;
        readOut.tip.mouseDrag (makeMouseEvent (readOut.tip, p));
        EXPECT_FALSE (fieldsOf (readOut.tip).isHovering) << p.toString();
    }

    fieldsOf (readOut.tip).isHovering = true;
    // An exit hides the read-out whatever position it carries; (10, 10) lies well inside.
    readOut.tip.mouseExit (makeMouseEvent (readOut.tip, { 10, 10 }));
    EXPECT_FALSE (fieldsOf (readOut.tip).isHovering);
}

TEST (ReadOutRepaint, TicksRepaintOnlyTheLinesAndBoxThatChanged)
{
    ReadOut readOut (20, 20000, 12, false, false);
    RepaintRecorder recorder (readOut.tip);
    auto tick = [&readOut] { fieldsOf (readOut.tip).timerCallback(); }; // the private 40 ms timer
    auto move = [&readOut] (int x, int y)
    {
        fieldsOf (readOut.tip).isHovering = true;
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

    // Only x changes, so row 200 is already right on screen and must be left out, while column 100
    // has to be wiped and column 120 drawn.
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
    // This tick knows column 100 and row 200. The paint below then draws column 300 and row 100,
    // and the pointer moves on to (500, 50) before the next tick.
    tick();
    move (300, 100);
    paintToImage (readOut.tip);
    move (500, 50);
    recorder.areas.clear();
    tick();
    // If the tick compared only with the tick before it, column 300 and row 100 would stay on
    // screen after the pointer had gone.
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
    // With the tip's corner at (100, 100) this is local (391, 0), the middle column of the top
    // row.
    pointer.setScreenPosition ({ 491.0f, 100.0f });
    ASSERT_EQ (pointer.getScreenPosition().roundToInt(), juce::Point<int> (491, 100))
        << "pointer did not move";

    // The pointer is not at (50, 50), so the event is refused and the text keeps its initial
    // dashes.
    readOut.tip.mouseMove (makeMouseEvent (readOut.tip, { 50, 50 }));
    EXPECT_FALSE (fieldsOf (readOut.tip).isHovering) << "stale event left behind by the pointer";
    EXPECT_EQ (fieldsOf (readOut.tip).text, juce::String ("--Hz, --dB, --"));

    // A move is accepted on row 0, although a drag onto row 0 would hide the read-out.
    readOut.tip.mouseMove (makeMouseEvent (readOut.tip, { 391, 0 }));
    EXPECT_TRUE (fieldsOf (readOut.tip).isHovering);
    EXPECT_EQ (fieldsOf (readOut.tip).text, juce::String ("10010 Hz, 12.0 dB"));

    // The position is inside, so the drag does not hide the read-out, and the pointer is
    // elsewhere, so it does not update it either.
    readOut.tip.mouseDrag (makeMouseEvent (readOut.tip, { 200, 100 }));
    EXPECT_TRUE (fieldsOf (readOut.tip).isHovering)
        << "a drag inside that the pointer left behind changes nothing";
    EXPECT_EQ (fieldsOf (readOut.tip).text, juce::String ("10010 Hz, 12.0 dB"));

    pointer.setScreenPosition ({ 300.0f, 200.0f });
    readOut.tip.mouseDrag (makeMouseEvent (readOut.tip, { 200, 100 }));
    EXPECT_EQ (fieldsOf (readOut.tip).mouseX, 200);
    EXPECT_EQ (fieldsOf (readOut.tip).mouseY, 100);
}

// Needs the real pointer. A host's scale factor reaches the window as a transform that JUCE's VST3
// wrapper puts on the editor; the pointer moves one screen pixel at a time, as a hand moves it.
TEST (ReadOutHover, AcceptsEveryMoveOfTheRealPointerAtHostScales)
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs an X display for the mouse pointer";

    // Tells when a move has arrived. JUCE calls a component's own mouseMove before its listeners,
    // so once the count rises the read-out has already dealt with the event.
    struct MoveCounter : juce::MouseListener
    {
        void mouseMove (const juce::MouseEvent&) override { ++moves; }
        int moves = 0;
    };

    for (const float scale : { 1.0f, 1.25f, 1.5f, 2.0f })
    {
        SCOPED_TRACE ("scale " + std::to_string (scale));
        WindowUnderTest w;
        w.set (ParamIds::autoOrder, 0.0f); // a lone instance without AUTO measures: no generator message
        w.set (ParamIds::setGen, 0.0f);
        w.processor->setRateAndBufferSizeDetails (48000.0, 512);
        w.processor->prepareToPlay (48000.0, 512);
        auto& window = w.openWindow();
        juce::Component host; // holds the editor as the wrapper's component does
        host.addAndMakeVisible (window);
        window.setScaleFactor (scale);
        // Must come after setScaleFactor, because getBoundsInParent includes the window's
        // transform: at scale 2 the host becomes 1614 x 806.
        host.setBounds (window.getBoundsInParent());
        host.setTopLeftPosition (50, 50);
        host.addToDesktop (juce::ComponentPeer::windowIsTemporary); // no window manager moves it
        host.setVisible (true);

        // The host goes on processing, or the watchdog's overlay would cover the graph.
        const auto pumpWhileProcessing = [&w] (int milliseconds)
        {
            for (int t = 0; t < milliseconds; t += 10)
            {
                juce::AudioBuffer<float> block (2, 512);
                juce::MidiBuffer midi;
                block.clear();
                w.processor->processBlock (block, midi);
                pumpMessages (10);
            }
        };
        pumpWhileProcessing (300);

        auto& tip = partsOf (window).toolTip;
        MoveCounter counter;
        tip.addMouseListener (&counter, false);
        RealPointer pointer;
        ASSERT_TRUE (pointer.isAvailable());
        // (125, 130) in the window is (100, 100) in the tip, whose corner is at (25, 30). At scale
        // 2, with the host at (50, 50), the start is (300, 310) on screen.
        const auto start =
            (host.getScreenPosition().toFloat() + juce::Point<float> (125.0f, 130.0f) * scale).roundToInt();

        // The pointer enters the graph first, so that every move below is a move within it.
        for (const auto& p : { start - juce::Point<int> (2, 0), start - juce::Point<int> (1, 0) })
        {
            pointer.moveTo (p);
            pumpWhileProcessing (150);
        }

        int arrived = 0, accepted = 0;

        for (int i = 0; i < 40; ++i)
        {
            // x grows by one screen pixel on each step and y on every third, so no position
            // repeats and each step can cause a move event.
            const auto at = start + juce::Point<int> (i, i / 3);
            const auto before = counter.moves;
            pointer.moveTo (at);

            for (int wait = 0; wait < 100 && counter.moves == before; ++wait)
                pumpWhileProcessing (10);

            if (counter.moves == before)
                continue;

            // Where the window manager has put the window by now.
            ++arrived;
            // Goes back from the screen to the tip's coordinates. At scale 2, screen (300, 310)
            // less the host's (50, 50) is (250, 260), halved (125, 130), and less the tip's corner
            // (100, 100).
            const auto expected =
                ((at.toFloat() - host.getScreenPosition().toFloat()) / scale - tip.getPosition().toFloat())
                    .roundToInt();

            if (fieldsOf (tip).isHovering && fieldsOf (tip).mouseX == expected.x &&
                fieldsOf (tip).mouseY == expected.y)
                ++accepted;
            else
                ADD_FAILURE() << "move " << i << " to " << at.toString() << ": read-out at ("
                              << fieldsOf (tip).mouseX << ", " << fieldsOf (tip).mouseY << "), pointer over "
                              << expected.toString();
        }

        EXPECT_EQ (arrived, 40) << "moves the X server delivered";
        EXPECT_EQ (accepted, arrived) << "genuine moves the read-out accepted";

        // An event that the pointer has left behind is still refused.
        const juce::Point<int> shown (fieldsOf (tip).mouseX, fieldsOf (tip).mouseY);
        tip.mouseMove (makeMouseEvent (tip, shown - juce::Point<int> (5, 3)));
        EXPECT_EQ (juce::Point<int> (fieldsOf (tip).mouseX, fieldsOf (tip).mouseY), shown)
            << "stale event refused";

        // w owns the window, so the tip outlives the counter and must forget it first. The host
        // only borrows the window as a child.
        tip.removeMouseListener (&counter);
        host.removeFromDesktop();
        host.removeChildComponent (&window);
    }
}
