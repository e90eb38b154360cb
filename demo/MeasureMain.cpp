// The README's first command ends here: two instances of the plug-in's own code around a known
// equaliser peak, as a host runs them, what they measure next to the filter's exact response, and
// the verdict; it fails when the measurement is off by 0.001 dB or more.
#include "support/ReferenceBiquad.h"
#include "support/TwoInstanceHarness.h"

#include <cmath>
#include <cstdio>

int main()
{
    juce::ScopedJuceInitialiser_GUI juce;
    int result = 0;

    {
        constexpr double sampleRate = 48000.0;
        constexpr double toleranceDb = 0.001;
        const ReferenceBiquad peak (ReferenceBiquad::Type::peak, sampleRate, 1000.0, 1.0, 6.0);

        TwoInstanceHarness pair;
        pair.prepare (sampleRate, 512);
        pair.setProcessing (TwoInstanceHarness::biquad (peak));
        pair.runUntilSettled ({ 512 });

        const auto curves = pair.published (pair.second(), 0);
        const int n = ((int) curves.magnitudesDb.size() - 1) * 2;

        std::printf (
            "Measured: equaliser peak, 1 kHz, +6 dB, Q 1, at a sample rate of %.0f Hz, FFT length %d "
            "points\n\n",
            sampleRate, n);
        std::printf ("  %10s  %14s  %14s  %15s  %15s\n", "frequency", "measured (dB)", "exact (dB)",
                     "measured (deg)", "exact (deg)");

        double worstDb = 0.0;
        for (double f : { 100.0, 300.0, 700.0, 1000.0, 1500.0, 3000.0, 10000.0 })
        {
            const int k = (int) std::lround (f * n / sampleRate);
            if (n <= 0 || k >= (int) curves.magnitudesDb.size())
                break;

            const double binHz = k * sampleRate / n;
            const auto exact = peak.responseAt (binHz);
            const double exactDb = 20.0 * std::log10 (std::abs (exact));
            const double exactDeg = std::arg (exact) * 180.0 / juce::MathConstants<double>::pi;
            const double measuredDeg = curves.phasesRad[(size_t) k] * 180.0 / juce::MathConstants<double>::pi;
            // A value that is not a number must fail the verdict, not drop out of the maximum.
            const double differenceDb = std::abs (curves.magnitudesDb[(size_t) k] - exactDb);
            worstDb = std::isfinite (differenceDb) ? std::max (worstDb, differenceDb) : HUGE_VAL;

            std::printf ("  %7.1f Hz  %14.4f  %14.4f  %15.4f  %15.4f\n", binHz,
                         curves.magnitudesDb[(size_t) k], exactDb, measuredDeg, exactDeg);
        }

        std::printf ("\nLargest magnitude difference: %.6f dB\n\n", worstDb);
        result = (n > 0 && worstDb < toleranceDb) ? 0 : 1;

        if (result == 0)
            std::printf ("The measured peak matches its exact response within %g dB: OK\n", toleranceDb);
        else if (n <= 0)
            std::printf ("Nothing was measured: FAILED\n");
        else
            std::printf ("The measured peak is %.6f dB off its exact response, more than %g dB: FAILED\n",
                         worstDb, toleranceDb);
    }

    juce::DeletedAtShutdown::deleteAll();
    return result;
}
