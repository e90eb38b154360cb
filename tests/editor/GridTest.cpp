/*
 * Checks the analyzer grid at two levels: the lists of frequency and level lines it builds, read
 * through linesOf, and the pixels it paints. A line carries a norm from 0 to 1 along its axis, a
 * pixel that is norm times the width or height, and its label texts. Typically a test sizes the
 * component, feeds it ranges through the update methods and then inspects the result. The helpers
 * build expected lists, turn norms back into hertz and tell label ink from grey lines by colour.
 */
#include "editor/AnalyzerGridComponent.h"
#include "support/EditorTestAccess.h"
#include "support/ImageSampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
std::vector<int> frequenciesOf (const AnalyzerGridComponent& grid, float minHz, float maxHz, bool logAxis)
{
    // Recovers each line's frequency from its position, through the axis mapping.
    std::vector<int> result;
    for (const auto& line : linesOf (grid).freqLines)
    {
        // A norm of 1/3 on the log axis from 20 Hz to 20 kHz gives 20 * 1000^(1/3) = 200 Hz; the
        // linear axis gives 6680 Hz.
        const double f = logAxis ? minHz * std::pow ((double) maxHz / minHz, (double) line.norm)
                                 : minHz + (double) line.norm * (maxHz - minHz);
        // Norms are floats, so a recovered 1000 Hz can come out slightly off; rounding makes the
        // lists comparable with ==.
        result.push_back ((int) std::lround (f));
    }
    return result;
}

// Collects one label per line, empty ones included, so an index in the result is the index of the
// line. With second set it reads the other label, which holds the degrees on level lines.
juce::StringArray labelsOf (const std::vector<GridLine>& lines, bool second = false)
{
    juce::StringArray labels;
    for (const auto& line : lines)
        labels.add (second ? line.secondLabel : line.label);
    return labels;
}

// The last value is included when a step lands on it: range (20, 90, 10) has 8 entries. The step
// must be positive, or the loop would not end.
std::vector<int> range (int first, int last, int step)
{
    std::vector<int> v;
    for (int f = first; f <= last; f += step)
        v.push_back (f);
    return v;
}

std::vector<int> concat (std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert (v.end(), p.begin(), p.end());
    return v;
}

// Anti-aliased glyphs rarely cover a pixel fully: the label colours are told apart by hue.
bool greenish (juce::Colour c)
{
    // Half-covered 0xff66aa66 on black is about (51, 85, 51) and passes with a lead of 34; the
    // grey lines have no lead at all.
    return c.getGreen() > c.getRed() + 30 && c.getGreen() > c.getBlue() + 30;
}

// The same margin for 0xffaa66aa, where red and blue must both lead green, so the green dB labels
// cannot match.
bool purplish (juce::Colour c)
{
    return c.getRed() > c.getGreen() + 30 && c.getBlue() > c.getGreen() + 30;
}
} // namespace

TEST (GridLabels, FrequencyLabelDropsThreeDigitsForThousands)
{
    // 1500 gives 1k, not 2k, so the thousands are cut, not rounded. Below 1000, negative input
    // included, the number is printed as it is.
    const std::pair<int, const char*> cases[] = { { 100, "100" }, { 999, "999" },   { 1000, "1k" },
                                                  { 1500, "1k" }, { 10000, "10k" }, { 45000, "45k" },
                                                  { -50, "-50" } };
    for (const auto& [hz, text] : cases)
        EXPECT_EQ (AnalyzerGridComponent::formatFrequencyLabel (hz), juce::String (text)) << hz;
}

TEST (GridFrequencyLines, LineSetsOnBothAxes)
{
    struct Case
    {
        const char* name;
        float minHz, maxHz;
        bool logAxis;
        // Hertz in ascending order, as the grid must list its lines; labelled is the part of them
        // that carries text.
        std::vector<int> frequencies;
        std::vector<int> labelled;
    };
    // The log axis has lines at 1 to 9 times each power of ten: 8 + 9 + 9 + 2 = 28 from 20 Hz to
    // 20 kHz. The linear axis steps by 1 kHz with a label every 5 kHz. Once the span exceeds 30
    // kHz it steps by 5 kHz and labels each line: 48000 - 20 = 47980 does, 30100 - 100 = 30000
    // does not. There a line on the lower end is left out, while one on the upper end is kept.
    const Case cases[] = {
        { "log 20 Hz..20 kHz: 28 lines",
          20.0f,
          20000.0f,
          true,
          concat ({ range (20, 90, 10), range (100, 900, 100), range (1000, 9000, 1000), { 10000, 20000 } }),
          { 100, 1000, 10000 } },
        { "log 10 Hz..96 kHz: all 36",
          10.0f,
          96000.0f,
          true,
          concat ({ range (10, 90, 10), range (100, 900, 100), range (1000, 9000, 1000),
                    range (10000, 90000, 10000) }),
          { 100, 1000, 10000 } },
        { "linear 20 Hz..20 kHz: step 1 kHz",
          20.0f,
          20000.0f,
          false,
          range (1000, 20000, 1000),
          { 5000, 10000, 15000, 20000 } },
        { "linear 20 Hz..48 kHz: step 5 kHz", 20.0f, 48000.0f, false, range (5000, 45000, 5000),
          range (5000, 45000, 5000) },
        { "linear from exactly 1 kHz starts at 2 kHz",
          1000.0f,
          20000.0f,
          false,
          range (2000, 20000, 1000),
          { 5000, 10000, 15000, 20000 } },
        { "linear 19001..19999 Hz: none", 19001.0f, 19999.0f, false, {}, {} },
        { "linear span exactly 30 kHz keeps 1 kHz step", 100.0f, 30100.0f, false, range (1000, 30000, 1000),
          range (5000, 30000, 5000) },
    };

    for (const auto& c : cases)
    {
        AnalyzerGridComponent grid;
        grid.setSize (782, 348);
        grid.updateFrequencyLines (c.minHz, c.maxHz, c.logAxis);

        EXPECT_EQ (frequenciesOf (grid, c.minHz, c.maxHz, c.logAxis), c.frequencies) << c.name;

        std::vector<int> labelled;
        for (size_t i = 0; i < linesOf (grid).freqLines.size(); ++i)
            if (linesOf (grid).freqLines[i].label.isNotEmpty())
            {
                labelled.push_back (c.frequencies[i]);
                EXPECT_EQ (linesOf (grid).freqLines[i].label,
                           AnalyzerGridComponent::formatFrequencyLabel (c.frequencies[i]));
            }
        EXPECT_EQ (labelled, c.labelled) << c.name;

        for (const auto& line : linesOf (grid).freqLines)
            EXPECT_FLOAT_EQ (line.pixel, 782.0f * line.norm) << c.name;
    }
}

TEST (GridFrequencyLines, EndsOfTheRangeLieOnTheEdges)
{
    // No size is set, since only norms are checked. On the log axis 90 kHz has the norm log (9000)
    // / log (9000) = 1, give or take float rounding.
    AnalyzerGridComponent grid;
    grid.updateFrequencyLines (10.0f, 90000.0f, true);
    EXPECT_FLOAT_EQ (linesOf (grid).freqLines.front().norm, 0.0f) << "10 Hz line on the left edge";
    EXPECT_TRUE (linesOf (grid).freqLines.front().label.isEmpty());
    EXPECT_NEAR (linesOf (grid).freqLines.back().norm, 1.0f, 1.0e-6f) << "90 kHz line on the right edge";
}

TEST (GridLevelLines, ThirteenLinesWithDecibelAndDegreeLabels)
{
    // juce::String takes a plain char pointer as ASCII, so the UTF-8 bytes have to go through
    // CharPointer_UTF8.
    const juce::String deg (juce::CharPointer_UTF8 ("\xc2\xb0"));
    struct Case
    {
        float maxDb;
        juce::StringArray db;
    };
    // The step is MAXDB / 6, so 13 lines run from +MAXDB to -MAXDB: 12 gives 2 dB, 60 gives 10 dB.
    // The seventh line, at zero, has no text.
    const Case cases[] = {
        { 12.0f,
          { "12 dB", "10 dB", "8 dB", "6 dB", "4 dB", "2 dB", "", "-2 dB", "-4 dB", "-6 dB", "-8 dB",
            "-10 dB", "-12 dB" } },
        { 6.0f,
          { "6 dB", "5 dB", "4 dB", "3 dB", "2 dB", "1 dB", "", "-1 dB", "-2 dB", "-3 dB", "-4 dB", "-5 dB",
            "-6 dB" } },
        { 60.0f,
          { "60 dB", "50 dB", "40 dB", "30 dB", "20 dB", "10 dB", "", "-10 dB", "-20 dB", "-30 dB", "-40 dB",
            "-50 dB", "-60 dB" } },
    };
    juce::StringArray degrees;
    // Degrees fall by 30 per line and do not depend on MAXDB, so one list serves all three cases.
    for (const auto* d :
         { "180", "150", "120", "90", "60", "30", "", "-30", "-60", "-90", "-120", "-150", "-180" })
        degrees.add (juce::String (d).isEmpty() ? juce::String() : juce::String (d) + deg);

    for (const auto& c : cases)
    {
        AnalyzerGridComponent grid;
        grid.setSize (782, 348);
        grid.updateLevelLines (c.maxDb);

        // A wrong count ends the test here, because the loop below indexes 13 lines.
        ASSERT_EQ (linesOf (grid).levelLines.size(), 13u) << "MAXDB " << c.maxDb;
        EXPECT_EQ (labelsOf (linesOf (grid).levelLines), c.db) << "MAXDB " << c.maxDb;
        EXPECT_EQ (labelsOf (linesOf (grid).levelLines, true), degrees) << "MAXDB " << c.maxDb;

        for (size_t k = 0; k < 13; ++k)
            EXPECT_NEAR (linesOf (grid).levelLines[k].pixel, 348.0f * (float) k / 12.0f, 1.0e-3f)
                << "line " << k << " at k/12";
    }
}

TEST (GridResize, KeepsLinesAndRecomputesPixels)
{
    // Changes the size without giving the ranges again. freqLines[5] is 70 Hz with a norm of about
    // 0.181, so its x goes from about 142 to about 181.
    AnalyzerGridComponent grid;
    grid.setSize (782, 348);
    grid.updateFrequencyLines (20.0f, 20000.0f, true);
    grid.updateLevelLines (12.0f);
    const auto norm = linesOf (grid).freqLines[5].norm;

    grid.setSize (1000, 600);
    ASSERT_EQ (linesOf (grid).freqLines.size(), 28u);
    EXPECT_FLOAT_EQ (linesOf (grid).freqLines[5].norm, norm);
    EXPECT_FLOAT_EQ (linesOf (grid).freqLines[5].pixel, 1000.0f * norm);
    EXPECT_FLOAT_EQ (linesOf (grid).levelLines[12].pixel, 600.0f * linesOf (grid).levelLines[12].norm);
}

TEST (GridPaint, LinesAndLabelsInTheirColours)
{
    AnalyzerGridComponent grid;
    grid.setSize (782, 348);
    grid.setShowPhase (true);
    grid.updateFrequencyLines (20.0f, 20000.0f, true);
    grid.updateLevelLines (12.0f);

    const auto image = paintToImage (grid);
    const auto x1k = (int) linesOf (grid).freqLines[18].pixel; // 1000 Hz
    EXPECT_EQ (image.getPixelAt (x1k, 100).getARGB(), 0xff505050u) << "1 kHz line, colour 0xff505050";
    EXPECT_EQ (image.getPixelAt (300, 29).getARGB(), 0xff505050u) << "12 dB / 150 deg line at y 29";
    // x 300 lies between the 200 Hz line (about x 261) and the 300 Hz line (about x 307), so
    // nothing but the level line touches this column here, and that line is one pixel thick.
    EXPECT_EQ (image.getPixelAt (300, 30).getARGB(), 0xff000000u) << "no background painted";

    EXPECT_TRUE (anyPixel (image, { 6, 0, 40, 20 }, greenish)) << "dB label of the top line in 0xff66aa66";
    EXPECT_TRUE (anyPixel (image, { 740, 0, 41, 20 }, purplish))
        << "degree label of the top line in 0xffaa66aa";

    // The switch alone has to remove the labels, without new ranges. A grey line left in that area
    // has no hue and does not count.
    grid.setShowPhase (false);
    const auto withoutPhase = paintToImage (grid);
    EXPECT_FALSE (anyPixel (withoutPhase, { 740, 0, 41, 20 }, purplish))
        << "SHOW PHASE off: no degree labels";
}

TEST (GridInvalidRange, MinimumAtOrAboveMaximumDrawsLevelLinesButNoFrequencyLines)
{
    // An empty range and a reversed one, each on both axes. With equal ends a norm would need a
    // division by zero, on the log axis by log (1).
    for (const auto& [minHz, maxHz] : { std::pair{ 1000.0f, 1000.0f }, std::pair{ 30000.0f, 22050.0f } })
        for (const bool logAxis : { true, false })
        {
            AnalyzerGridComponent grid;
            grid.setSize (782, 348);
            grid.setShowPhase (true);
            grid.updateLevelLines (12.0f);
            grid.updateFrequencyLines (minHz, maxHz, logAxis);
            EXPECT_TRUE (linesOf (grid).freqLines.empty());
            EXPECT_FALSE (linesOf (grid).hasValidFrequencyRange());

            const auto image = paintToImage (grid);
            // Hides the helper function of the same name for the rest of this block; it only names
            // the case in messages.
            const auto range = juce::String (minHz) + ".." + juce::String (maxHz);

            // Level lines every 29 pixels (348 / 12), each with its dB and degree labels.
            ASSERT_EQ (linesOf (grid).levelLines.size(), 13u);
            for (const auto& line : linesOf (grid).levelLines)
                EXPECT_EQ (image.getPixelAt (400, (int) line.pixel).getARGB(), 0xff505050u)
                    << range << ", level line at y " << line.pixel;

            const auto notBlack = [] (juce::Colour c) { return c.getARGB() != 0xff000000u; };
            // Rows 32 to 43 start below the level line at y 29 and end above the one at y 58, so
            // what is not black there is label text.
            EXPECT_TRUE (anyPixel (image, { 6, 32, 40, 12 }, notBlack))
                << range << ", dB label of the 10 dB line";
            EXPECT_TRUE (anyPixel (image, { 730, 32, 51, 12 }, notBlack))
                << range << ", degree label of the 150 deg line";

            // Between two level lines, away from the labels: no frequency line anywhere.
            EXPECT_FALSE (anyPixel (image, { 0, 50, 782, 4 }, notBlack)) << range << ", no frequency line";
            // Rows 330 to 345 lie between the level lines at y 319 and 348, and x 110 to 669
            // leaves out the dB and degree labels at both sides.
            EXPECT_FALSE (anyPixel (image, { 110, 330, 560, 16 }, notBlack))
                << range << ", no frequency label";
        }
}

TEST (GridPaint, ARepaintCopiesTheLabelsAndDrawsNoText)
{
    // Counts the glyphs sent to the software renderer and still draws them, so the picture is the
    // same as without counting.
    struct GlyphCounter : juce::LowLevelGraphicsSoftwareRenderer
    {
        using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

        void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
        {
            ++glyphs;
            juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
        }

        int glyphs = 0;
    };

    AnalyzerGridComponent grid;
    grid.setSize (782, 348);
    grid.setShowPhase (true);
    grid.updateFrequencyLines (20.0f, 20000.0f, true);
    grid.updateLevelLines (12.0f);

    // A first paint, a second with nothing changed (setSize to the same size does nothing), then
    // one after a resize. The label text has to be ready before each paint, since a glyph drawn
    // through this context would be counted.
    for (const int height : { 348, 348, 500 })
    {
        grid.setSize (782, height);
        juce::Image image (juce::Image::ARGB, 782, height, true);
        GlyphCounter context (image);
        juce::Graphics g (context);
        g.fillAll (juce::Colours::black);
        grid.paintEntireComponent (g, true);

        EXPECT_EQ (context.glyphs, 0) << "height " << height << ": no text drawn on the screen";
        // The searched area moves with the height, from y 336 at 348 to y 488 at 500, so labels
        // left at their old place would miss it.
        EXPECT_TRUE (anyPixel (image, { 1, height - 12, 40, 12 }, greenish))
            << "height " << height << ": the -12 dB label above the bottom line";
    }
}
