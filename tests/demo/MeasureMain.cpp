// The README's first command: two instances of the plug-in's own code around a known equaliser
// peak, as a host runs them, and what they measure next to the filter's exact response.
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
        const ReferenceBiquad peak (ReferenceBiquad::Type::peak, sampleRate, 1000.0, 1.0, 6.0);

        TwoInstanceHarness pair;
        pair.prepare (sampleRate, 512);
        pair.setProcessing (TwoInstanceHarness::biquad (peak));
        pair.runUntilSettled ({ 512 });

        const auto curves = pair.published (pair.second(), 0);
        // A real FFT of length n has n / 2 + 1 bins, so 2049 magnitudes would mean n = 4096. An
        // empty curve gives -2, which the loop and the exit code both test for.
        const int n = ((int) curves.magnitudesDb.size() - 1) * 2;

        std::printf ("Measured: equaliser peak, 1 kHz, +6 dB, Q 1, at %.0f Hz, FFT length %d\n\n", sampleRate,
                     n);
        std::printf ("  %10s  %14s  %14s  %15s  %15s\n", "frequency", "measured (dB)", "exact (dB)",
                     "measured (deg)", "exact (deg)");

        double worstDb = 0.0;
        for (double f : { 100.0, 300.0, 700.0, 1000.0, 1500.0, 3000.0, 10000.0 })
        {
            const int k = (int) std::lround (f * n / sampleRate);
            if (n <= 0 || k >= (int) curves.magnitudesDb.size())
                break;

            // The exact response is taken at the bin's own frequency, so rounding to a bin does
            // not count as an error. With n = 4096, 1000 Hz falls in bin 85, which is 996.1 Hz.
            const double binHz = k * sampleRate / n;
            const auto exact = peak.responseAt (binHz);
            const double exactDb = 20.0 * std::log10 (std::abs (exact));
            const double exactDeg = std::arg (exact) * 180.0 / juce::MathConstants<double>::pi;
            const double measuredDeg = curves.phasesRad[(size_t) k] * 180.0 / juce::MathConstants<double>::pi;
            worstDb = std::max (worstDb, std::abs (curves.magnitudesDb[(size_t) k] - exactDb));

            std::printf ("  %7.1f Hz  %14.4f  %14.4f  %15.4f  %15.4f\n", binHz,
                         curves.magnitudesDb[(size_t) k], exactDb, measuredDeg, exactDeg);
        }

        std::printf ("\nLargest magnitude difference: %.6f dB\n", worstDb);
        // Without a curve the loop stops with worstDb still 0, which would pass for a perfect
        // match, hence the test of n.
        result = (n > 0 && worstDb < 1e-3) ? 0 : 1;
    }

    // The harness has left its scope by now, so what JUCE keeps until shutdown goes after its
    // users but while the initialiser is still alive.
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
