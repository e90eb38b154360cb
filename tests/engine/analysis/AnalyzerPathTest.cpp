/*
 * Checks how bins become curves in the unit square: x follows the frequency axis, y runs from 0 at
 * the top to 1 at the bottom. Some tests run whole passes and read the analyzer's paths, others
 * call buildCurvePath directly with made-up values. They cover where a curve starts and ends, its
 * thinning, axes with no scale, the underlay of another group, and rebuilding after a parameter
 * change. The last tests follow pathsVersion, which may rise only when a path really differs.
 */
#include "AnalyzerFixture.h"
#include "support/AnalyzerTestAccess.h"

namespace
{
class AnalyzerPaths : public AnalyzerFixture
{
protected:
    void SetUp() override
    {
        // The base comes first for the sample rate and channel count. With the display off no
        // paths would be built and the tests here would have nothing to measure.
        AnalyzerFixture::SetUp();
        analyzer->displayActive = true;
        setParameter (ParamIds::genOut, -12.0f);
    }

    // An impulse at the GENOUT level gives 0 dB and 0 rad in every bin, so both curves are flat
    // and only their x positions vary.
    void analyseUnityWire (int n)
    {
        capture (0, impulse (n, 0, gainOf (-12.0f)));
        AnalyzerThreadTestAccess::runPass (*analyzer);
    }

    static std::vector<juce::Point<float>> pointsOf (const juce::Path& path)
    {
        std::vector<juce::Point<float>> points;
        juce::Path::Iterator it (path);

        while (it.next())
            points.emplace_back (it.x1, it.y1);

        return points;
    }

    /** Every point but the last lies at least 1/1024 of the width right of the one before. */
    static void expectThinned (const juce::Path& path)
    {
        const auto points = pointsOf (path);

        // Writing i + 1 < size leaves out the step to the last point, which may be shorter because
        // the end bin is drawn in any case. It also holds for an empty path, where size - 1 would
        // wrap around.
        for (size_t i = 1; i + 1 < points.size(); ++i)
            ASSERT_GE (points[i].x - points[i - 1].x, 1.0f / 1024.0f) << "point " << i;
    }

    static void expectAllY (const juce::Path& path, double y, double tolerance)
    {
        for (const auto& p : pointsOf (path))
            ASSERT_NEAR (p.y, y, tolerance);
    }

    // The default axis spans 20 Hz to 20 kHz, a ratio of 1000, so this is the width by which
    // logarithmic x values are divided.
    const double logOf1000 = std::log (1000.0);
};

TEST_F (AnalyzerPaths, Example48kHzN8192LogAxisHas552PointsFromXMinus0_0187ToJustAbove1)
{
    analyseUnityWire (8192);

    // The bin number that 20 Hz falls on. The curve starts at bin 3, left of the edge, and ends at
    // 3414, just past 3413.33 for 20 kHz, so the line reaches both sides.
    const double kMin = 20.0 * 8192.0 / 48000.0; // 3.4133
    for (const auto* path : { &analyzer->magnitudePaths[0], &analyzer->phasePaths[0] })
    {
        const auto shape = shapeOf (*path);
        EXPECT_EQ (shape.subPaths, 1);
        EXPECT_EQ (shape.others, 0);
        // Bins 3 to 3414 would be 3412 points. Neighbours lie about 1 / (6.908 k) apart, so
        // thinning starts to drop bins near k = 148, where that gap falls below 1/1024.
        EXPECT_EQ (shape.points(), 552);
        EXPECT_NEAR (shape.firstX, std::log (3.0 / kMin) / logOf1000, 1e-5) << "bin 3: -0.0187";
        EXPECT_NEAR (shape.lastX, std::log (3414.0 / kMin) / logOf1000, 1e-5) << "bin 3414, just above 1";
        EXPECT_GT (shape.lastX, 1.0f);
        expectThinned (*path);
        expectAllY (*path, 0.5, 1e-6); // 0 dB and 0 rad both sit mid-height
    }
}

TEST_F (AnalyzerPaths, Example48kHzN8192LinearAxisRunsFromXMinus0_0001ToOneBinPastTheEnd)
{
    setParameter (ParamIds::logFreq, 0.0f);
    analyseUnityWire (8192);

    // Bin 3 lies at 17.58 Hz, which gives (17.58 - 20) / 19980, about -0.0001.
    const auto xOfBin = [] (double k) { return (k * 48000.0 / 8192.0 - 20.0) / (20000.0 - 20.0); };
    const auto shape = shapeOf (analyzer->magnitudePaths[0]);
    EXPECT_EQ (shape.subPaths, 1);
    EXPECT_NEAR (shape.firstX, xOfBin (3.0), 1e-6) << "-0.0001";
    EXPECT_NEAR (shape.lastX, xOfBin (3414.0), 1e-5);
    expectThinned (analyzer->magnitudePaths[0]);
}

TEST_F (AnalyzerPaths, MagnitudeAndPhaseMapToTheUnitSquareAsTheAxesDefine)
{
    setParameter (ParamIds::maxDb, 24.0f);

    // A delay of N/4 samples turns bin k by -pi k / 2; all of it at -6 dB.
    capture (0, impulse (1024, 256, gainOf (-12.0f - 6.0f)));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    // A MAXDB of 24 spans -24 to +24 dB, so -6 dB sits at 1 - 18/48 = 0.625.
    for (const auto& p : pointsOf (analyzer->magnitudePaths[0]))
        ASSERT_NEAR (p.y, 1.0 - (-6.0 + 24.0) / 48.0, 1e-5);

    for (const auto& p : pointsOf (analyzer->phasePaths[0]))
    {
        // Phase pi is the top edge and -pi the bottom one. Bin 1 at -pi/2 gives y 0.75 and bin 3
        // at pi/2 gives 0.25. Bin 2 may land on 0 or 1, since rounding decides the sign of pi.
        const bool onAxisPoint = std::abs (p.y - 0.5) < 1e-5 || std::abs (p.y - 0.25) < 1e-5 ||
                                 std::abs (p.y - 0.75) < 1e-5 || p.y < 1e-5 || p.y > 1.0 - 1e-5;
        ASSERT_TRUE (onAxisPoint) << "phase y " << p.y << " is none of 0, pi/2, pi, -pi/2";
    }
}

struct EmptyAxisCase
{
    const char* what;
    float sampleRate, minHz, maxHz;
    bool logAxis;
};

void PrintTo (const EmptyAxisCase& c, std::ostream* os)
{
    *os << c.what << " (sample rate " << c.sampleRate << " Hz, " << c.minHz << " to " << c.maxHz << " Hz)";
}

class AnalyzerEmptyPaths : public AnalyzerPaths, public ::testing::WithParamInterface<EmptyAxisCase>
{
};

// Axes without a scale must neither divide by zero nor mirror the axis in the path formulas.
TEST_P (AnalyzerEmptyPaths, GiveEmptyPathsButStillPublishFiniteResults)
{
    const auto tc = GetParam();
    analyzer->sampleRate = tc.sampleRate;
    // Stored raw so that the pass meets exactly these limits, including a minimum above the
    // maximum.
    setRawParameter (ParamIds::minFreq, tc.minHz);
    setRawParameter (ParamIds::maxFreq, tc.maxHz);
    setParameter (ParamIds::logFreq, tc.logAxis ? 1.0f : 0.0f);
    analyseUnityWire (8192);

    EXPECT_TRUE (analyzer->magnitudePaths[0].isEmpty()) << tc.what;
    EXPECT_TRUE (analyzer->phasePaths[0].isEmpty()) << tc.what;

    // Only the drawing depends on the axes. The analysis of the 8192 samples must still publish
    // all 4097 bins.
    const auto r = published (1, 0);
    EXPECT_EQ (r.magnitudes.size(), 4097u);
    EXPECT_TRUE (allFinite (r.magnitudes) && allFinite (r.phases));
}

// Each pair of limits is tried on both axis types, as the two formulas fail differently: one
// divides by a logarithm, the other by a difference. At a rate of 1e-30 Hz, 20 Hz would be bin
// 1.6e35, far beyond an int. In the last case 30 kHz lies above half of 44.1 kHz, so no bin is
// left to draw.
INSTANTIATE_TEST_SUITE_P (
    Axes, AnalyzerEmptyPaths,
    ::testing::Values (EmptyAxisCase{ "MINFREQ = MAXFREQ, log", 48000.0f, 1000.0f, 1000.0f, true },
                       EmptyAxisCase{ "MINFREQ = MAXFREQ, linear", 48000.0f, 1000.0f, 1000.0f, false },
                       EmptyAxisCase{ "MINFREQ > MAXFREQ, log", 48000.0f, 5000.0f, 1000.0f, true },
                       EmptyAxisCase{ "MINFREQ > MAXFREQ, linear", 48000.0f, 5000.0f, 1000.0f, false },
                       EmptyAxisCase{ "sample rate 0", 0.0f, 20.0f, 20000.0f, true },
                       EmptyAxisCase{ "sample rate 0, linear", 0.0f, 20.0f, 20000.0f, false },
                       EmptyAxisCase{ "negative sample rate", -48000.0f, 20.0f, 20000.0f, true },
                       EmptyAxisCase{ "tiny sample rate: bins beyond int range", 1.0e-30f, 20.0f, 20000.0f,
                                      false },
                       EmptyAxisCase{ "MINFREQ above Nyquist", 44100.0f, 30000.0f, 40000.0f, true }));

TEST_F (AnalyzerPaths, UnderlayOfAGroupWithOtherFftOrderUsesItsOwn513BinsMappedWithThisSampleRate)
{
    const std::vector<float> mags (513, -6.0f), phs (513, 1.0f);
    // 513 values belong to a period of 1024, while the instance itself analyses 32768 samples.
    // Mapping them with the instance's own N would put each bin at 1/32 of its frequency.
    shared->publishResults (2, 0, mags.data(), phs.data(), 513);
    setParameter (ParamIds::underlay, 2.0f);
    analyseUnityWire (32768);

    EXPECT_TRUE (std::all_of (analyzer->underlayMagnitudes[0].begin(),
                              analyzer->underlayMagnitudes[0].begin() + 513,
                              [] (float v) { return v == -6.0f; }));

    // H = 512: kMin = 0.4267 puts bin 0 at the left edge; the last bin is (int) (426.67 + 0.5) + 1 = 428.
    const double kMin = 20.0 * 1024.0 / 48000.0;
    const auto& magnitude = analyzer->underlayMagnitudePaths[0];
    const auto shape = shapeOf (magnitude);
    EXPECT_EQ (shape.subPaths, 1);
    // Bin 0 has no logarithm, so it is pinned to the edge and must be exactly 0 instead of minus
    // infinity.
    EXPECT_FLOAT_EQ (shape.firstX, 0.0f);
    EXPECT_NEAR (shape.lastX, std::log (428.0 / kMin) / logOf1000, 1e-5);
    expectThinned (magnitude);
    // -6 dB on a -12 to +12 axis gives y 0.75, and a phase of 1 rad gives about 0.341.
    expectAllY (magnitude, 1.0 - (-6.0 + 12.0) / 24.0, 1e-6);
    expectAllY (analyzer->underlayPhasePaths[0], 1.0 - (1.0 + pi) / (2.0 * pi), 1e-6);
}

TEST_F (AnalyzerPaths, NoUnderlayForUnderlay0ItsOwnGroupOrAGroupWithFewerThanTwoValues)
{
    const std::vector<float> values (513, 0.0f);
    shared->publishResults (1, 0, values.data(), values.data(), 513);
    // Group 3 has a single value, too few for a line, and group 2 has none at all.
    shared->publishResults (3, 0, values.data(), values.data(), 1);

    for (const float underlay : { 0.0f, 1.0f, 2.0f, 3.0f })
    {
        SCOPED_TRACE ("UNDERLAY " + std::to_string (underlay));
        // The old rectangle must disappear: a pass without an underlay has to clear the path and
        // not just skip it.
        analyzer->underlayMagnitudePaths[0].addRectangle (0.0f, 0.0f, 1.0f, 1.0f);
        setParameter (ParamIds::underlay, underlay);
        analyseUnityWire (1024);

        EXPECT_TRUE (analyzer->underlayMagnitudePaths[0].isEmpty());
        EXPECT_TRUE (analyzer->underlayPhasePaths[0].isEmpty());
    }
}

// The underlay copy must not take the other group's published length as it comes.
TEST_F (AnalyzerPaths, UnderlayCopyStaysInsideItsArraysWhateverTheOtherGroupHolds)
{
    constexpr float sentinel = 42.0f;
    // The sentinel marks memory that the copy must not reach, here the other channel's array.
    std::fill (analyzer->underlayMagnitudes[1].begin(), analyzer->underlayMagnitudes[1].end(), sentinel);
    std::fill (analyzer->underlayPhases[0].begin(), analyzer->underlayPhases[0].end(), sentinel);
    setParameter (ParamIds::underlay, 2.0f);

    {
        // Writes the vectors directly, with more values than the 16385 bins of a 32768 sample
        // period. The block releases the lock before the pass reads them.
        const juce::ScopedWriteLock lock (shared->resultLocks[2]);
        shared->magnitudes[2][0].assign (20000, -3.0f);
        shared->phases[2][0].assign (20000, 0.5f);
    }

    analyseUnityWire (1024);
    // The copy fills its array up to the last element and stops there.
    EXPECT_EQ (analyzer->underlayMagnitudes[0].back(), -3.0f);
    EXPECT_TRUE (std::all_of (analyzer->underlayMagnitudes[1].begin(), analyzer->underlayMagnitudes[1].end(),
                              [] (float v) { return v == sentinel; }))
        << "the neighbouring channel's array is untouched";
    EXPECT_FALSE (analyzer->underlayMagnitudePaths[0].isEmpty());

    // Lengths that disagree: only the values both vectors hold are taken.
    std::fill (analyzer->underlayPhases[0].begin(), analyzer->underlayPhases[0].end(), sentinel);
    {
        const juce::ScopedWriteLock lock (shared->resultLocks[2]);
        shared->phases[2][0].assign (100, 0.5f);
    }

    // The magnitudes still hold 20000 values but the phases only 100, so indices 0 to 99 are
    // copied and index 100 keeps the sentinel.
    analyseUnityWire (1024);
    EXPECT_EQ (analyzer->underlayPhases[0][99], 0.5f);
    EXPECT_EQ (analyzer->underlayPhases[0][100], sentinel);
    EXPECT_FALSE (analyzer->underlayPhasePaths[0].isEmpty());
}

TEST_F (AnalyzerPaths, AnEndBinBeyondIntRangeEndsTheCurveAtTheLastBin)
{
    std::vector<float> values (4097, 0.0f);
    CurveAxes axes;
    axes.sampleRate = 48000.0f;
    // Puts the end of the axis near bin 1.7e29. Converting that to int is undefined, so it has to
    // be limited to the last bin first.
    axes.frequency.maxHz = 1.0e30f;
    axes.frequency.logAxis = false;
    juce::Path path;
    // The count passed is the index of the last bin, so the array needs one value more, 4097 here.
    KolvAnalyzer::buildCurvePath (path, values.data(), 4096, axes, CurveKind::magnitude);

    const auto shape = shapeOf (path);
    EXPECT_TRUE (shape.finite);
    EXPECT_NEAR (shape.lastX, (24000.0 - 20.0) / 1.0e30, 1e-30) << "bin 4096, the Nyquist frequency";
}

TEST_F (AnalyzerPaths, NonFiniteValuesAreLeftOutOfTheCurve)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> values (4097, 0.0f);
    values[3] = nan; // the first bin of the 20 Hz to 20 kHz curve
    values[1000] = std::numeric_limits<float>::infinity();

    CurveAxes axes;
    axes.sampleRate = 48000.0f;
    juce::Path path;
    KolvAnalyzer::buildCurvePath (path, values.data(), 4096, axes, CurveKind::magnitude);

    const auto shape = shapeOf (path);
    // The infinite value at bin 1000 is passed over without starting a second sub-path, so the
    // curve stays in one piece.
    EXPECT_EQ (shape.subPaths, 1);
    EXPECT_TRUE (shape.finite);
    EXPECT_NEAR (shape.firstX, std::log (4.0 / (20.0 * 8192.0 / 48000.0)) / logOf1000, 1e-5)
        << "starts at bin 4";

    // The path still holds the curve from above. With no value left to draw, the call must empty
    // it.
    std::fill (values.begin(), values.end(), nan);
    KolvAnalyzer::buildCurvePath (path, values.data(), 4096, axes, CurveKind::phase);
    EXPECT_TRUE (path.isEmpty());
}
} // namespace

// The next period may be up to 0.74 s away, or never come while the host has stopped.
TEST_F (AnalyzerPaths, NewAxesRebuildThePathsFromTheLastResultsWithoutANewPeriod)
{
    struct Case
    {
        const char* id;
        float value;
        CurveAxes axes; // what the paths must then follow, at 48 kHz
    };
    const Case cases[] = {
        { ParamIds::minFreq, 100.0f, { 48000.0f, { 100.0f, 20000.0f, true }, 12.0f } },
        { ParamIds::maxFreq, 10000.0f, { 48000.0f, { 20.0f, 10000.0f, true }, 12.0f } },
        { ParamIds::maxDb, 24.0f, { 48000.0f, { 20.0f, 20000.0f, true }, 24.0f } },
        { ParamIds::logFreq, 0.0f, { 48000.0f, { 20.0f, 20000.0f, false }, 12.0f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        // A new analyzer per case starts without remembered axes or results. The processor is
        // shared by all cases, so its parameters carry over and are put back at the end of the
        // loop body.
        analyzer = std::make_unique<KolvAnalyzer> (processor.apvts, shared);
        SetUp();

        capture (0, impulse (1024, 3, 1.0f)); // +12 dB and a falling phase: both curves have a shape
        AnalyzerThreadTestAccess::runPass (*analyzer);
        // Taken before the parameter changes. The expected curves are built from these values,
        // which shows that the rebuild used the old results, as no period is captured in between.
        const auto results = published (1, 0);
        const auto builtPaths = analyzer->pathsVersion;
        const auto before = analyzer->magnitudePaths[0];

        setParameter (c.id, c.value);
        AnalyzerThreadTestAccess::runPass (*analyzer);

        juce::Path magnitude, phase;
        // 512 is the last bin for N 1024.
        KolvAnalyzer::buildCurvePath (magnitude, results.magnitudes.data(), 512, c.axes,
                                      CurveKind::magnitude);
        KolvAnalyzer::buildCurvePath (phase, results.phases.data(), 512, c.axes, CurveKind::phase);
        EXPECT_NE (magnitude, before) << "the axis change moves the curve";
        EXPECT_EQ (analyzer->magnitudePaths[0], magnitude);
        EXPECT_EQ (analyzer->phasePaths[0], phase);
        EXPECT_EQ (analyzer->pathsVersion, builtPaths + 1) << "counted as a change";

        AnalyzerThreadTestAccess::runPass (*analyzer);
        EXPECT_EQ (analyzer->pathsVersion, builtPaths + 1) << "the same axes again: nothing rebuilt";

        // With no window showing curves, paths are not built at all.
        analyzer->displayActive = false;
        // Restores the default for the next case and at the same time changes the axes once more,
        // which would trigger a rebuild if the display were on. getDefaultValue is normalised to 0
        // to 1, so it is converted to the parameter's own range first.
        setParameter (c.id, processor.apvts.getParameter (c.id)->convertFrom0to1 (
                                processor.apvts.getParameter (c.id)->getDefaultValue()));
        AnalyzerThreadTestAccess::runPass (*analyzer);
        EXPECT_EQ (analyzer->magnitudePaths[0], magnitude);
    }
}

TEST_F (AnalyzerPaths, PassesThatBuildTheSamePathsAgainCountNoChange)
{
    analyseUnityWire (1024);
    const auto version = analyzer->pathsVersion;
    EXPECT_GT (version, 0u);

    // This pass analyses a new period and builds paths from it, yet the count follows the outcome
    // and not the work done.
    analyseUnityWire (1024);
    EXPECT_EQ (analyzer->pathsVersion, version) << "the same period: the same paths";

    capture (0, impulse (1024, 0, gainOf (-6.0f)));
    AnalyzerThreadTestAccess::runPass (*analyzer);
    EXPECT_EQ (analyzer->pathsVersion, version + 1) << "6 dB more";
}

TEST_F (AnalyzerPaths, RebuiltPathsKeepTheSampleRateTheResultsWereMeasuredAt)
{
    capture (0, impulse (1024, 3, 1.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);
    const auto results = published (1, 0);
    const auto version = analyzer->pathsVersion;

    analyzer->sampleRate = 96000.0f; // prepared anew; no period at the new rate yet
    AnalyzerThreadTestAccess::runPass (*analyzer);
    // The rate belongs to the results, not to the current setting, so the new one does not count
    // as an axis change until a period arrives.
    EXPECT_EQ (analyzer->pathsVersion, version) << "the same axes: nothing to redraw";

    // A changed dB range forces a rebuild while the rate already reads 96 kHz. Bin 100 must stay
    // at 4687.5 Hz, and using the new rate would move it to 9375 Hz.
    setParameter (ParamIds::maxDb, 24.0f);
    AnalyzerThreadTestAccess::runPass (*analyzer);
    juce::Path expected;
    KolvAnalyzer::buildCurvePath (expected, results.magnitudes.data(), 512,
                                  { 48000.0f, { 20.0f, 20000.0f, true }, 24.0f }, CurveKind::magnitude);
    EXPECT_EQ (analyzer->magnitudePaths[0], expected) << "bins of the 48 kHz period at 48 kHz";
}
