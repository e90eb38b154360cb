/*
 * Compares the analyzer's published magnitude and phase with the exact response of second-order
 * filters computed in double precision. The parameterised test turns a filter into one folded
 * period, hands it over as a capture, runs one pass and reads the bins back from group 1. Two
 * plain tests check the reference itself, once by a direct DFT and once by gains known in closed
 * form. A failure there puts the reference in doubt before the analyzer.
 */
#include "AnalyzerFixture.h"
#include "support/AnalyzerTestAccess.h"

#include "support/ReferenceBiquad.h"

#include <tuple>

namespace
{
struct FilterCase
{
    const char* name;
    ReferenceBiquad::Type type;
    double frequencyHz, q, gainDb;
};

void PrintTo (const FilterCase& c, std::ostream* os)
{
    *os << c.type << " " << c.frequencyHz << " Hz, Q " << c.q << ", " << c.gainDb << " dB";
}

const FilterCase filters[] = {
    { "Peak1k", ReferenceBiquad::Type::peak, 1000.0, 1.0, 6.0 },
    { "LowShelf200", ReferenceBiquad::Type::lowShelf, 200.0, 0.707, 6.0 },
    { "HighShelf5k", ReferenceBiquad::Type::highShelf, 5000.0, 0.707, -6.0 },
    { "HighPass100", ReferenceBiquad::Type::highPass, 100.0, 0.707, 0.0 },
    { "LowPass8k", ReferenceBiquad::Type::lowPass, 8000.0, 0.707, 0.0 },
};

using BiquadParam = std::tuple<FilterCase, int, double>; // filter, N, sample rate

// gtest finds this by argument-dependent lookup: FilterCase is a template argument of the tuple,
// so its namespace is searched as well.
void PrintTo (const BiquadParam& p, std::ostream* os)
{
    PrintTo (std::get<0> (p), os);
    *os << ", N " << std::get<1> (p) << " at " << std::get<2> (p) << " Hz";
}

class AnalyzerBiquad : public AnalyzerFixture, public ::testing::WithParamInterface<BiquadParam>
{
};

// The period holds the filter's steady-state response to an impulse every N samples, so bin k must
// read the filter's exact response at k fs / N. Bins below -60 dB absolute (40 dB above the floor)
// are left out: there the float samples' own rounding dominates.
TEST_P (AnalyzerBiquad, MatchesAnalyticResponseWithin1e3DbAnd1e4RadAtBins40DbAboveFloor)
{
    const auto& [filter, n, fs] = GetParam();
    const float genDb = -12.0f;
    const double amplitude = std::pow (10.0, genDb / 20.0);
    const ReferenceBiquad biquad (filter.type, fs, filter.frequencyHz, filter.q, filter.gainDb);

    const auto folded = biquad.foldedImpulseResponse (n, amplitude);
    capture (0, std::vector<float> (folded.begin(), folded.end()));
    analyzer->sampleRate = (float) fs;
    // The pass takes GENOUT out of the measured level, so it must match the amplitude folded into
    // the period. A bin where the filter gives +6 dB arrives at -6 dB and is published as +6.
    setParameter (ParamIds::genOut, genDb);
    AnalyzerThreadTestAccess::runPass (*analyzer);

    const auto r = published (1, 0);
    ASSERT_EQ ((int) r.magnitudes.size(), n / 2 + 1);

    double worstDb = 0.0, worstRad = 0.0;
    int worstDbBin = -1, worstRadBin = -1, checked = 0;

    for (int k = 0; k <= n / 2; ++k)
    {
        const auto h = biquad.responseAt (k * fs / n);
        const double expectedDb = 20.0 * std::log10 (std::abs (h));

        // With GENOUT at -12 dB this skips bins where the filter itself is below -48 dB. A
        // high-pass at bin 0, whose level can be minus infinity, drops out here too and never
        // reaches the error sums.
        if (expectedDb + genDb < -60.0)
            continue;

        ++checked;
        const double dbError = std::abs (r.magnitudes[(size_t) k] - expectedDb);
        // The difference is wrapped because the same angle may be published on either side of pi:
        // 3.1415 against -3.1415 differs by 6.283, yet the real error is about 0.0002.
        const double radError = std::abs (wrapped (r.phases[(size_t) k] - std::arg (h)));

        if (dbError > worstDb)
            std::tie (worstDb, worstDbBin) = std::make_tuple (dbError, k);

        if (radError > worstRad)
            std::tie (worstRad, worstRadBin) = std::make_tuple (radError, k);
    }

    RecordProperty ("worstDbError", juce::String (worstDb, 3, true).toStdString());
    RecordProperty ("worstRadError", juce::String (worstRad, 3, true).toStdString());
    // Keeps the limits below from passing on too few bins: for N 1024, more than 256 of the 513
    // must have been compared.
    EXPECT_GT (checked, n / 4);
    EXPECT_LE (worstDb, 1e-3) << "worst magnitude error at bin " << worstDbBin;
    EXPECT_LE (worstRad, 1e-4) << "worst phase error at bin " << worstRadBin;
}

INSTANTIATE_TEST_SUITE_P (Cookbook, AnalyzerBiquad,
                          ::testing::Combine (::testing::ValuesIn (filters),
                                              ::testing::Values (1024, 8192, 32768),
                                              ::testing::Values (44100.0, 48000.0, 96000.0)),
                          [] (const ::testing::TestParamInfo<BiquadParam>& info)
                          {
                              // Test names may hold only letters, digits and underscores, so the
                              // rate is cast to int to lose its decimal point, as in
                              // Peak1k_N1024_44100Hz. Names must also be unique across the 45
                              // combinations.
                              return std::string (std::get<0> (info.param).name) + "_N" +
                                     std::to_string (std::get<1> (info.param)) + "_" +
                                     std::to_string ((int) std::get<2> (info.param)) + "Hz";
                          });

TEST (ReferenceBiquad, FoldedImpulseResponseDftEqualsAmplitudeTimesResponseWithin1e12)
{
    // A filter this low and narrow still rings after 256 samples, so the sums agree only if the
    // later tails are folded back into the period.
    const ReferenceBiquad biquad (ReferenceBiquad::Type::peak, 48000.0, 300.0, 2.0, 9.0);
    const int n = 256;
    const auto folded = biquad.foldedImpulseResponse (n, 0.5);

    // Steps of 17 visit bins 0, 17, 34 up to 119, a mix of odd and even ones, which keeps the
    // direct sum cheap.
    for (int k = 0; k <= n / 2; k += 17)
    {
        std::complex<double> sum;

        for (int i = 0; i < n; ++i)
            sum += folded[(size_t) i] * std::polar (1.0, -2.0 * 3.14159265358979323846 * k * i / n);

        const auto expected = 0.5 * biquad.responseAt (k * 48000.0 / n);
        EXPECT_NEAR (std::abs (sum - expected), 0.0, 1e-12) << "bin " << k;
    }
}

TEST (ReferenceBiquad, CookbookShapesHaveTheirClosedFormGainsWithin1e9)
{
    const double fs = 48000.0;
    struct Case
    {
        ReferenceBiquad biquad;
        double frequencyHz, expectedDb;
    };

    // The rows read each shape where its gain follows from the parameters alone: a peak at its
    // centre and at DC, a shelf at both ends, a pass filter in its passband and at its corner. A
    // low-pass with Q 0.5 gives 20 log10 (0.5), about -6.02 dB, at 8 kHz.
    const Case cases[] = {
        { { ReferenceBiquad::Type::peak, fs, 1000.0, 1.0, 6.0 }, 1000.0, 6.0 },
        { { ReferenceBiquad::Type::peak, fs, 1000.0, 1.0, 6.0 }, 0.0, 0.0 },
        { { ReferenceBiquad::Type::lowShelf, fs, 200.0, 0.707, 6.0 }, 0.0, 6.0 },
        { { ReferenceBiquad::Type::lowShelf, fs, 200.0, 0.707, 6.0 }, fs / 2, 0.0 },
        { { ReferenceBiquad::Type::highShelf, fs, 5000.0, 0.707, -6.0 }, fs / 2, -6.0 },
        { { ReferenceBiquad::Type::highShelf, fs, 5000.0, 0.707, -6.0 }, 0.0, 0.0 },
        { { ReferenceBiquad::Type::highPass, fs, 100.0, 1.0, 0.0 }, fs / 2, 0.0 },
        { { ReferenceBiquad::Type::highPass, fs, 100.0, 1.0, 0.0 }, 100.0, 0.0 }, // Q 1: |H(f0)| = Q
        { { ReferenceBiquad::Type::lowPass, fs, 8000.0, 0.5, 0.0 }, 0.0, 0.0 },
        { { ReferenceBiquad::Type::lowPass, fs, 8000.0, 0.5, 0.0 }, 8000.0, 20.0 * std::log10 (0.5) },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (20.0 * std::log10 (std::abs (c.biquad.responseAt (c.frequencyHz))), c.expectedDb, 1e-9)
            << "at " << c.frequencyHz << " Hz";

    ReferenceBiquad peak (ReferenceBiquad::Type::peak, fs, 1000.0, 1.0, 6.0);
    double sum = 0.0;

    // Ties the sample-by-sample recursion to the frequency response. 100000 samples are about two
    // seconds at 48 kHz, long enough for the tail to vanish within the tolerance.
    for (int i = 0; i < 100000; ++i)
        sum += peak.processSample (i == 0 ? 1.0 : 0.0);

    EXPECT_NEAR (sum, 1.0, 1e-9) << "the impulse response sums to the DC gain";
}
} // namespace
