/*
 * Runs single analysis passes on hand-made periods and checks what they publish, what they leave
 * alone and when they rebuild the transform. An impulse at the GENOUT level is the basic probe:
 * its spectrum is flat, so a correct pass reads 0 dB everywhere and shows only the delay in the
 * phase. Other tests place known values in the shared results or paths before the pass, then look
 * at whether these were kept, replaced or emptied. Nearly all results are read from group 1, the
 * group the analyzer uses by default.
 */
#include "AnalyzerFixture.h"
#include "support/AnalyzerTestAccess.h"

namespace
{
using AnalyzerPass = AnalyzerFixture;

TEST_F (AnalyzerPass, UnityWireReadsZeroDbAndZeroPhaseAtEveryBinWithin1e5DbAnd1e6Rad)
{
    // Two levels 48 dB apart show that the reading is relative to GENOUT: in both cases the
    // impulse matches it and each bin must come out at 0 dB.
    for (const float genDb : { -12.0f, -60.0f })
    {
        SCOPED_TRACE ("GENOUT " + std::to_string (genDb));
        setParameter (ParamIds::genOut, genDb);
        capture (0, impulse (4096, 0, gainOf (genDb)));
        AnalyzerThreadTestAccess::runPass (*analyzer);

        const auto r = published (1, 0);
        ASSERT_EQ (r.magnitudes.size(), 2049u);
        ASSERT_EQ (r.phases.size(), 2049u);

        for (size_t k = 0; k < r.magnitudes.size(); ++k)
        {
            ASSERT_NEAR (r.magnitudes[k], 0.0, 1e-5) << "bin " << k;
            ASSERT_NEAR (r.phases[k], 0.0, 1e-6) << "bin " << k;
        }

        // The flag must drop after the analysis, or the capture would stay occupied and take no
        // further period.
        EXPECT_FALSE (analyzer->captures[0].ready.load()) << "the pass hands the capture back";
    }
}

struct DelayCase
{
    int n;
    int impulseAt;
    int latencyOffset;
    // Equals impulseAt less latencyOffset, up to whole multiples of n.
    int residualDelay; // what the phase must show: -2 pi k d / N
};

void PrintTo (const DelayCase& c, std::ostream* os)
{
    *os << "N " << c.n << ", impulse at " << c.impulseAt << ", LATENCY " << c.latencyOffset << ", delay left "
        << c.residualDelay;
}

class AnalyzerDelay : public AnalyzerFixture, public ::testing::WithParamInterface<DelayCase>
{
};

TEST_P (AnalyzerDelay, PhaseFallsByTwoPiKdOverNWrappedWithin1e4RadAndMagnitudeIsZeroDbWithin1e4)
{
    const auto tc = GetParam();
    analyzer->captures[0].latencyOffset = tc.latencyOffset;
    // GENOUT stays at its default of -12 dB, so this amplitude reads as 0 dB.
    capture (0, impulse (tc.n, tc.impulseAt, gainOf (-12.0f)));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    const auto r = published (1, 0);
    ASSERT_EQ ((int) r.phases.size(), tc.n / 2 + 1);

    for (int k = 0; k <= tc.n / 2; ++k)
    {
        // For N 1024, a delay of 7 and bin 100 this is about -4.295 rad, the same angle as 1.988.
        // Comparing the wrapped difference accepts either form.
        const double expected = -2.0 * pi * k * tc.residualDelay / tc.n;
        ASSERT_NEAR (wrapped (r.phases[(size_t) k] - expected), 0.0, 1e-4) << "bin " << k;
        ASSERT_NEAR (r.magnitudes[(size_t) k], 0.0, 1e-4) << "bin " << k;
    }
}

// The offsets cover zero, the exact delay, more than one period, a whole number of periods and a
// negative value. For instance 5 - 1029 = -1024 and 1021 + 3 = 1024 are both multiples of N, so no
// delay is left.
INSTANTIATE_TEST_SUITE_P (Latency, AnalyzerDelay,
                          ::testing::Values (DelayCase{ 1024, 7, 0, 7 },        // delay seen in full
                                             DelayCase{ 1024, 7, 7, 0 },        // LATENCY d removes it
                                             DelayCase{ 8192, 300, 0, 300 },    //
                                             DelayCase{ 8192, 300, 300, 0 },    //
                                             DelayCase{ 1024, 5, 1024 + 5, 0 }, // N + 5 rotates by 5
                                             DelayCase{ 1024, 0, 32768, 0 },    // a multiple of N: none
                                             DelayCase{ 1024, 0, 3, -3 },       // rotated past the impulse
                                             DelayCase{ 1024, 1021, -3, 0 }));  // a negative offset wraps

TEST_F (AnalyzerPass, ExactZeroBinReadsFloorMinus100DbLessGenout)
{
    setParameter (ParamIds::genOut, -12.0f);

    // Equal and opposite samples: bin 0, their sum, is exactly zero.
    auto period = impulse (1024, 0, 0.5f);
    period[1] = -0.5f;
    capture (0, period);
    capture (1, std::vector<float> (1024, 0.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    // The floor applies to the absolute level and GENOUT is taken off afterwards, so -100 dB is
    // published as -88 dB at a GENOUT of -12.
    EXPECT_FLOAT_EQ (published (1, 0).magnitudes[0], -100.0f + 12.0f);

    for (const float m : published (1, 1).magnitudes)
        ASSERT_FLOAT_EQ (m, -88.0f) << "a silent channel reads the floor at every bin";
}

TEST_F (AnalyzerPass, GeneratorRoleLeavesCapturesResultsAndPathsAlone)
{
    // Ten values of 3 and a small rectangle serve as markers: a pass that analysed or redrew
    // anything would replace them.
    const std::vector<float> before (10, 3.0f);
    shared->publishResults (1, 0, before.data(), before.data(), 10);
    analyzer->magnitudePaths[0].addRectangle (0.0f, 0.0f, 1.0f, 1.0f);
    const auto pathBefore = analyzer->magnitudePaths[0];

    // The display is on, so only the generator role can be what keeps the paths unchanged.
    analyzer->displayActive = true;
    analyzer->isGenerator = true;
    capture (0, impulse (1024, 0, 1.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    // The period must still be waiting, which shows that the pass did not consume it.
    EXPECT_TRUE (analyzer->captures[0].ready.load());
    EXPECT_EQ (published (1, 0).magnitudes, before);
    EXPECT_EQ (analyzer->magnitudePaths[0], pathBefore);
}

TEST_F (AnalyzerPass, ChannelsTheInstanceLacksAreEmptiedInItsGroupAndTheirPathsKept)
{
    struct Case
    {
        int numChannels;
        bool channel0Kept, channel1Kept;
    };

    for (const auto tc : { Case{ 2, true, true }, Case{ 1, true, false }, Case{ 0, false, false } })
    {
        SCOPED_TRACE ("numChannels " + std::to_string (tc.numChannels));
        const std::vector<float> values (10, 1.0f);

        // Both channels are filled again for each case, since the case before may have emptied
        // them. No period is captured, so a channel that is kept still holds exactly these ten
        // values.
        for (int c = 0; c < 2; ++c)
            shared->publishResults (1, c, values.data(), values.data(), 10);

        // Cleared first, or the rectangles would pile up from case to case.
        analyzer->magnitudePaths[1].clear();
        analyzer->magnitudePaths[1].addRectangle (0.0f, 0.0f, 1.0f, 1.0f);
        const auto pathBefore = analyzer->magnitudePaths[1];

        analyzer->numChannels = tc.numChannels;
        AnalyzerThreadTestAccess::runPass (*analyzer);

        EXPECT_EQ (published (1, 0).magnitudes.size(), tc.channel0Kept ? 10u : 0u);
        EXPECT_EQ (published (1, 0).phases.size(), tc.channel0Kept ? 10u : 0u);
        EXPECT_EQ (published (1, 1).magnitudes.size(), tc.channel1Kept ? 10u : 0u);
        EXPECT_EQ (published (1, 1).phases.size(), tc.channel1Kept ? 10u : 0u);
        // Only the published results go. The path stays as it was even with one channel or none.
        EXPECT_EQ (analyzer->magnitudePaths[1], pathBefore);
    }
}

TEST_F (AnalyzerPass, SixInputChannelsAnalyseTheFirstTwoOnly)
{
    analyzer->numChannels = 6;
    // The two lengths differ so that the results cannot be confused: N 1024 gives 513 bins and N
    // 2048 gives 1025.
    capture (0, impulse (1024, 0, gainOf (-12.0f)));
    capture (1, impulse (2048, 0, gainOf (-12.0f)));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    EXPECT_EQ (published (1, 0).magnitudes.size(), 513u);
    EXPECT_EQ (published (1, 1).magnitudes.size(), 1025u);
}

TEST_F (AnalyzerPass, AnInstanceThatLeftTheGroupNeitherPublishesNorEmptiesThere)
{
    std::atomic<int> owner{ 2 }; // GROUP still reads 1: the pass began before the move
    analyzer->ownerGroup = &owner;
    // With one channel, a pass that still owned the group would empty channel 1, so the ten values
    // published there test the emptying as well as the publishing.
    analyzer->numChannels = 1;

    const std::vector<float> values (10, 1.0f);
    shared->publishResults (1, 1, values.data(), values.data(), 10);
    capture (0, impulse (1024, 0, 1.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    EXPECT_TRUE (published (1, 0).magnitudes.empty());
    EXPECT_EQ (published (1, 1).magnitudes.size(), 10u);

    // Ownership now matches GROUP again. The same setup then publishes channel 0 and empties
    // channel 1, which shows that ownership alone made the difference above.
    owner = 1;
    capture (0, impulse (1024, 0, 1.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    EXPECT_EQ (published (1, 0).magnitudes.size(), 513u);
    EXPECT_TRUE (published (1, 1).magnitudes.empty());
}

TEST_F (AnalyzerPass, DisplayInactivePublishesButLeavesPathsAlone)
{
    // The display flag has not been touched yet: the results must appear while the path stays
    // empty. Other groups can thus use them without a window being open here.
    capture (0, impulse (1024, 0, 1.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);

    EXPECT_EQ (published (1, 0).magnitudes.size(), 513u);
    EXPECT_TRUE (analyzer->magnitudePaths[0].isEmpty());

    analyzer->displayActive = true;
    capture (0, impulse (1024, 0, 1.0f));
    AnalyzerThreadTestAccess::runPass (*analyzer);
    EXPECT_FALSE (analyzer->magnitudePaths[0].isEmpty());
}

TEST_F (AnalyzerPass, InvalidCapturedSizeIsDiscardedWithoutAnalysis)
{
    // Zero and a negative size, a length that is no power of two, and 65536, a power of two that
    // is still refused.
    for (const int size : { 0, -4, 1000, 65536 })
    {
        SCOPED_TRACE ("capturedSize " + std::to_string (size));
        capture (0, impulse (1024, 0, 1.0f));
        // Must follow capture, which sets the size from the vector.
        analyzer->captures[0].capturedSize = size;
        AnalyzerThreadTestAccess::runPass (*analyzer);

        // The bad period is dropped and the capture is free again, so it is not tried anew at
        // every pass.
        EXPECT_FALSE (analyzer->captures[0].ready.load());
        EXPECT_TRUE (published (1, 0).magnitudes.empty());
    }
}

// One bad sample must not turn every bin and every curve into NaN.
TEST_F (AnalyzerPass, NonFiniteSamplesReadAsSilenceSoUnityWireStillReadsZeroDbWithin1e5)
{
    const float inf = std::numeric_limits<float>::infinity();
    auto period = impulse (4096, 0, gainOf (-12.0f));
    // All three positions hold zero in a clean impulse, so reading them as silence restores the
    // exact unity wire and the usual tolerances apply. Index 4095 covers the end of the period.
    period[100] = std::numeric_limits<float>::quiet_NaN();
    period[200] = inf;
    period[4095] = -inf;

    analyzer->displayActive = true;
    capture (0, period);
    AnalyzerThreadTestAccess::runPass (*analyzer);

    const auto r = published (1, 0);
    ASSERT_EQ (r.magnitudes.size(), 2049u);

    for (size_t k = 0; k < r.magnitudes.size(); ++k)
    {
        ASSERT_NEAR (r.magnitudes[k], 0.0, 1e-5) << "bin " << k;
        ASSERT_NEAR (r.phases[k], 0.0, 1e-6) << "bin " << k;
    }

    EXPECT_TRUE (shapeOf (analyzer->magnitudePaths[0]).finite);
    EXPECT_TRUE (shapeOf (analyzer->phasePaths[0]).finite);
}

TEST_F (AnalyzerPass, HugeFiniteSamplesStillGiveFiniteResultsAndPaths)
{
    analyzer->displayActive = true;
    // Bin 0 sums 32768 values near 3.4e38, far beyond what a float can hold, so an unguarded sum
    // would become infinite.
    capture (0, std::vector<float> (32768, std::numeric_limits<float>::max()));
    auto alternating = std::vector<float> (32768, 3.0e38f);

    // Alternating signs move the whole energy from bin 0 to the last bin, N/2, so the other end of
    // the spectrum overflows in the same way.
    for (size_t i = 1; i < alternating.size(); i += 2)
        alternating[i] = -3.0e38f;

    capture (1, alternating);
    AnalyzerThreadTestAccess::runPass (*analyzer);

    for (int c = 0; c < 2; ++c)
    {
        const auto r = published (1, c);
        ASSERT_EQ (r.magnitudes.size(), 16385u);
        EXPECT_TRUE (allFinite (r.magnitudes)) << "channel " << c;
        EXPECT_TRUE (allFinite (r.phases)) << "channel " << c;
        EXPECT_TRUE (shapeOf (analyzer->magnitudePaths[(size_t) c]).finite);
        EXPECT_TRUE (shapeOf (analyzer->phasePaths[(size_t) c]).finite);
    }
}

TEST_F (AnalyzerPass, NonFiniteParametersReadAsTheirDefaults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();

    for (const char* id : { ParamIds::genOut, ParamIds::maxDb, ParamIds::minFreq, ParamIds::maxFreq,
                            ParamIds::group, ParamIds::underlay, ParamIds::logFreq })
        setRawParameter (id, nan);

    analyzer->displayActive = true;
    capture (0, impulse (8192, 0, gainOf (-12.0f))); // the default GENOUT
    AnalyzerThreadTestAccess::runPass (*analyzer);

    // That the results turn up in group 1 also shows the NaN in GROUP was read as its default.
    const auto r = published (1, 0);
    ASSERT_EQ (r.magnitudes.size(), 4097u);

    for (const float m : r.magnitudes)
        ASSERT_NEAR (m, 0.0, 1e-5);

    const auto shape = shapeOf (analyzer->magnitudePaths[0]);
    EXPECT_TRUE (shape.finite);
    EXPECT_EQ (shape.points(), 552) << "the default 20 Hz to 20 kHz log axis";
}
} // namespace

namespace
{
TEST_F (AnalyzerPass, TransformIsCreatedAtTheFirstAnalysisAndRecreatedOnlyWhenThePeriodLengthChanges)
{
    // Nothing is created before a period length is known.
    EXPECT_EQ (analyzer->fft.fft, nullptr);

    struct Step
    {
        int n;
        bool newTransform;
    };

    const juce::dsp::FFT* previous = nullptr;

    // Each repeated length must keep the transform it has, and each new one must replace it. The
    // last step goes from 32768 down to 4096, so a larger transform is not kept for a shorter
    // period.
    for (const auto step : { Step{ 1024, true }, Step{ 1024, false }, Step{ 32768, true },
                             Step{ 32768, false }, Step{ 4096, true } })
    {
        capture (0, impulse (step.n, 0, 1.0f));
        AnalyzerThreadTestAccess::runPass (*analyzer);

        ASSERT_NE (analyzer->fft.fft, nullptr);
        EXPECT_EQ (analyzer->fft.fft->getSize(), step.n);
        EXPECT_EQ (analyzer->fft.fft.get() != previous, step.newTransform) << "N " << step.n;
        previous = analyzer->fft.fft.get();
    }
}
} // namespace
