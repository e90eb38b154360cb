// Cost of one analysis pass (transform, dB and phase, publication, all four curve paths) against
// the bare forward transform of the same length, both measured here in the same run.

#include "support/AnalyzerHolder.h"
#include "support/AnalyzerTestAccess.h"
#include "support/ReferenceBiquad.h"

#include "BestOfBatches.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Takes the best mean of seven batches, so a mean of 0.00002 s comes back as 20.
template <typename Work>
double microsecondsPerCall (int callsPerBatch, Work&& work)
{
    return bestSecondsPerCall (7, callsPerBatch, work) * 1.0e6;
}

void measure (int n, int callsPerBatch)
{
    AnalyzerHolder holder;
    holder.processor.setValue (ParamIds::underlay, 2.0f);
    auto& shared = holder.shared;
    auto& analyzer = holder.analyzer;
    analyzer->sampleRate = 48000.0f;
    analyzer->numChannels = 1;
    analyzer->displayActive = true;

    const ReferenceBiquad peak (ReferenceBiquad::Type::peak, 48000.0, 1000.0, 1.0, 6.0);
    const auto folded = peak.foldedImpulseResponse (n, 0.25);
    auto& capture = analyzer->captures[0];
    std::copy (folded.begin(), folded.end(), capture.snapshot.begin());
    capture.capturedSize = n;

    // Another group's curves, so that the underlay paths are built too.
    const std::vector<float> other ((size_t) (n / 2 + 1), -3.0f);
    shared->publishResults (2, 0, other.data(), other.data(), n / 2 + 1);

    const auto pass = [&]
    {
        capture.ready.store (true, std::memory_order_release);
        AnalyzerThreadTestAccess::runPass (*analyzer);
    };

    juce::dsp::FFT fft (juce::roundToInt (std::log2 ((double) n)));
    std::vector<float> buffer ((size_t) (2 * n));
    const auto transform = [&]
    {
        std::copy (folded.begin(), folded.end(), buffer.begin());
        fft.performRealOnlyForwardTransform (buffer.data(), true);
    };

    pass();
    transform();

    const double passUs = microsecondsPerCall (callsPerBatch, pass);
    const double fftUs = microsecondsPerCall (callsPerBatch, transform);

    std::printf ("analysis_pass_%d_us: %.2f\n", n, passUs);
    std::printf ("fft_forward_%d_us: %.2f\n", n, fftUs);
    std::printf ("analysis_pass_to_fft_ratio_%d: %.2f\n", n, passUs / fftUs);
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI juce;
    // The short length gets more calls per batch, 14000 in all against 420, because one call takes
    // less time.
    measure (1024, 2000);
    measure (32768, 60);
    juce::DeletedAtShutdown::deleteAll();
    return 0;
}
