/*
 * Measures known filters and delays with a generating and a measuring instance, and compares the
 * published curves with the calculated response. A test sets rate, parameters and processing on
 * the harness, runs it until the measurement has settled, and passes the expected response to
 * expectMeasures. That function checks both channels and leaves the comparison per bin to
 * deviationFrom. Bins too close to the level floor are left out, so a minimum number of compared
 * bins is required as well.
 */
#include "support/TwoInstanceHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace
{
constexpr double pi = 3.14159265358979323846;
constexpr double genDb = -12.0;    // GENOUT default
constexpr double floorDb = -100.0; // the analysis's level floor, before GENOUT is subtracted
constexpr double toleranceDb = 1e-3;
constexpr double toleranceRad = 1e-4;

using Type = ReferenceBiquad::Type;

// Collects the largest magnitude and phase errors separately, since they may lie at different
// bins. A bin of -1 means that no error above 0 was found.
struct Deviation
{
    // Without this count, a comparison that skipped every bin would look like a perfect match with
    // errors of 0.
    int checkedBins = 0;
    double worstDb = 0.0, worstRad = 0.0;
    int worstDbBin = -1, worstRadBin = -1;
};

/** Compares published curves with a response at every bin at least 40 dB above the floor. */
template <typename Response>
Deviation deviationFrom (const TwoInstanceHarness::Curves& curves, int n, double sampleRate,
                         Response&& response)
{
    Deviation d;

    // The second condition keeps the index inside a curve that is shorter than N/2 + 1 values.
    for (int k = 0; k <= n / 2 && k < (int) curves.magnitudesDb.size(); ++k)
    {
        // Bin k lies at k * sampleRate / n; at 48000 Hz and n = 1024, bin 1 is 46.875 Hz.
        const std::complex<double> h = response ((double) k * sampleRate / n);
        const double expectedDb = 20.0 * std::log10 (std::abs (h));

        // With GENOUT at -12 and the floor at -100, a bin counts from an expected -48 dB upwards,
        // as -48 - 12 = -60. A response of exactly 0 gives minus infinity and is skipped; the
        // negated form skips a NaN too.
        if (!(expectedDb + genDb >= floorDb + 40.0))
            continue;

        ++d.checkedBins;
        const double errDb = std::abs ((double) curves.magnitudesDb[(size_t) k] - expectedDb);
        // Phases are compared around the circle. Measured 3.14 against expected -3.14 differs by
        // 6.28, which the remainder turns into about -0.003 rad.
        const double errRad =
            std::abs (std::remainder ((double) curves.phasesRad[(size_t) k] - std::arg (h), 2 * pi));

        if (errDb > d.worstDb)
        {
            d.worstDb = errDb;
            d.worstDbBin = k;
        }

        if (errRad > d.worstRad)
        {
            d.worstRad = errRad;
            d.worstRadBin = k;
        }
    }

    return d;
}

// The length checks use ASSERT, which returns from this function only, so a calling test carries
// on with its next step.
void expectMeasures (const TwoInstanceHarness& harness, const KolvAudioProcessor& instance, int n,
                     const std::function<std::complex<double> (double)>& response)
{
    for (int channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE ("channel " + std::to_string (channel));
        const auto curves = harness.published (instance, channel);
        // Both lengths are settled before the comparison, because deviationFrom limits its index
        // by the magnitudes alone and uses it for the phases too.
        ASSERT_EQ ((int) curves.magnitudesDb.size(), n / 2 + 1) << "one value per bin 0..N/2";
        ASSERT_EQ ((int) curves.phasesRad.size(), n / 2 + 1);

        const auto d = deviationFrom (curves, n, harness.sampleRate, response);
        // For N = 8192, more than 1024 of the 4097 bins must have been compared.
        EXPECT_GT (d.checkedBins, n / 8) << "too few bins above the floor to judge";
        EXPECT_LT (d.worstDb, toleranceDb)
            << "magnitude off by " << d.worstDb << " dB at bin " << d.worstDbBin << " (tolerance 1e-3 dB)";
        EXPECT_LT (d.worstRad, toleranceRad)
            << "phase off by " << d.worstRad << " rad at bin " << d.worstRadBin << " (tolerance 1e-4 rad)";
    }
}

struct BiquadCase
{
    const char* name;
    Type type;
    double frequencyHz, q, gainDb;
    double sampleRate;
    // The exponent of the length: 10 means 1024 samples and 15 means 32768.
    int fftOrder;
    std::vector<int> blockSizes;
};

void PrintTo (const BiquadCase& c, std::ostream* os)
{
    *os << c.type << " " << c.frequencyHz << " Hz, Q " << c.q << ", " << c.gainDb << " dB at " << c.sampleRate
        << " Hz, N " << (1 << c.fftOrder) << ", blocks of";

    for (const auto size : c.blockSizes)
        *os << " " << size;
}

// Must stay above biquadCases, which copies it: namespace-scope objects in one source file that
// need dynamic initialisation are set up in order of definition.
const std::vector<int> changing{ 1, 480, 64, 4096, 17, 8192, 333, 2 };

// Every FFT length at every sample rate once, and every block size at least twice.
const BiquadCase biquadCases[] = {
    { "LowShelf200_44k_N1024_Block1", Type::lowShelf, 200.0, 0.7, -6.0, 44100.0, 10, { 1 } },
    { "HighPass100_48k_N1024_Block4096", Type::highPass, 100.0, 0.707, 0.0, 48000.0, 10, { 4096 } },
    { "Peak3k_96k_N1024_Block64", Type::peak, 3000.0, 4.0, -9.0, 96000.0, 10, { 64 } },
    { "LowPass8k_44k_N8192_Changing", Type::lowPass, 8000.0, 0.707, 0.0, 44100.0, 13, changing },
    { "Peak1k_48k_N8192_Block64", Type::peak, 1000.0, 1.0, 6.0, 48000.0, 13, { 64 } },
    { "HighShelf5k_48k_N8192_Block1", Type::highShelf, 5000.0, 0.7, 4.0, 48000.0, 13, { 1 } },
    { "LowPass2k_96k_N8192_Block480", Type::lowPass, 2000.0, 1.0, 0.0, 96000.0, 13, { 480 } },
    { "Peak100_44k_N32768_Block4096", Type::peak, 100.0, 2.0, 9.0, 44100.0, 15, { 4096 } },
    { "HighShelf5k_48k_N32768_Block480", Type::highShelf, 5000.0, 0.7, 4.0, 48000.0, 15, { 480 } },
    { "HighPass1k_96k_N32768_Changing", Type::highPass, 1000.0, 0.707, 0.0, 96000.0, 15, changing },
};

class BiquadMeasurement : public ::testing::TestWithParam<BiquadCase>
{
};

TEST_P (BiquadMeasurement, PublishedCurvesMatchAnalyticResponseWithin1e3DbAnd1e4Rad)
{
    const auto& c = GetParam();
    // The same filter object processes the audio and supplies the expected response, so both sides
    // share one set of coefficients.
    const ReferenceBiquad filter (c.type, c.sampleRate, c.frequencyHz, c.q, c.gainDb);

    TwoInstanceHarness harness;
    harness.prepare (c.sampleRate);
    // Set on the generating instance although the curves are read from the measuring one, so the
    // length has to travel through the group.
    TwoInstanceHarness::setParameter (harness.first(), ParamIds::fftOrder, (float) c.fftOrder);
    harness.setProcessing (TwoInstanceHarness::biquad (filter));
    harness.runUntilSettled (c.blockSizes);

    // Fixes the roles before judging the curves: the first instance generates, the second
    // measures.
    ASSERT_TRUE (harness.first().isGenerator.load());
    ASSERT_FALSE (harness.second().isGenerator.load());
    expectMeasures (harness, harness.second(), 1 << c.fftOrder,
                    [&] (double f) { return filter.responseAt (f); });
}

INSTANTIATE_TEST_SUITE_P (Processor, BiquadMeasurement, ::testing::ValuesIn (biquadCases),
                          [] (const auto& info) { return std::string (info.param.name); });

// A new sample rate between prepareToPlay calls: the next measurement uses it.
TEST (ProcessorMeasurement, SampleRateChangedBetweenPrepareCallsMeasuresAtTheNewRate)
{
    // One harness serves all three rates, so anything left over from the previous rate would
    // disturb the next measurement.
    TwoInstanceHarness harness;

    for (const double rate : { 44100.0, 96000.0, 48000.0 })
    {
        SCOPED_TRACE ("sample rate " + std::to_string (rate));
        // Built anew for each rate, because the coefficients depend on it.
        const ReferenceBiquad filter (Type::peak, rate, 2000.0, 1.5, 5.0);
        harness.prepare (rate);
        harness.setProcessing (TwoInstanceHarness::biquad (filter));
        harness.runUntilSettled ({ 512 });
        EXPECT_FLOAT_EQ (harness.second().analyzer.sampleRate.load(), (float) rate);
        expectMeasures (harness, harness.second(), 8192, [&] (double f) { return filter.responseAt (f); });
    }
}

// The generator's counter and the ring index, left beyond a shorter period, come back into range.
TEST (ProcessorMeasurement, FftOrderChangedWhileRunningMeasuresAtTheNewLength)
{
    constexpr double rate = 48000.0;
    const ReferenceBiquad filter (Type::peak, rate, 3000.0, 1.0, -6.0);
    TwoInstanceHarness harness;
    harness.prepare (rate);
    harness.setProcessing (TwoInstanceHarness::biquad (filter));

    // The lengths run 32768, 1024, 16384, 2048, which gives two drops and one rise. The order is
    // set on the measuring instance this time, the opposite direction to the biquad test.
    for (const int order : { 15, 10, 14, 11 })
    {
        SCOPED_TRACE ("FFT order " + std::to_string (order));
        TwoInstanceHarness::setParameter (harness.second(), ParamIds::fftOrder, (float) order);
        // 20777 = 20 * 1024 + 297, so it is a multiple of none of the four lengths.
        harness.run (20000 + 777, { 480 }); // stop inside a period
        harness.runUntilSettled ({ 480 });
        expectMeasures (harness, harness.second(), 1 << order,
                        [&] (double f) { return filter.responseAt (f); });
    }
}

struct DelayCase
{
    const char* name;
    int delay;
    int latency;
};

void PrintTo (const DelayCase& c, std::ostream* os)
{
    *os << "delay " << c.delay << " samples, LATENCY " << c.latency;
}

class DelayMeasurement : public ::testing::TestWithParam<DelayCase>
{
};

// A delay of d samples measured with LATENCY L reads 0 dB and a phase of -2 pi (d - L) k / N.
TEST_P (DelayMeasurement, ZeroDbAndLinearPhaseOfTheUncompensatedDelay)
{
    const auto& c = GetParam();
    constexpr int n = 8192;
    constexpr double rate = 48000.0;

    TwoInstanceHarness harness;
    harness.prepare (rate);
    // LATENCY belongs to one instance, so it has to be set on the measuring one.
    TwoInstanceHarness::setParameter (harness.second(), ParamIds::latency, (float) c.latency);
    harness.setProcessing (TwoInstanceHarness::delay (c.delay));
    harness.runUntilSettled ({ 256 }, 0.0);

    // Only the part of the delay that LATENCY does not cover remains. With 37 and 0 the phase at
    // bin 1 is -2 pi * 37 / 8192, about -0.028 rad; with 37 and 37 it is 0 at every bin.
    const auto residual = c.delay - c.latency;
    expectMeasures (harness, harness.second(), n,
                    [&] (double f) { return std::polar (1.0, -2.0 * pi * residual * f / rate); });
}

// Covers a delay left uncompensated, a short and a long one fully compensated, and no delay at all
// as the baseline.
INSTANTIATE_TEST_SUITE_P (Processor, DelayMeasurement,
                          ::testing::Values (DelayCase{ "Delay37Latency0", 37, 0 },
                                             DelayCase{ "Delay37Latency37", 37, 37 },
                                             DelayCase{ "Delay1000Latency1000", 1000, 1000 },
                                             DelayCase{ "NoDelayLatency0", 0, 0 }),
                          [] (const auto& info) { return std::string (info.param.name); });

} // namespace
