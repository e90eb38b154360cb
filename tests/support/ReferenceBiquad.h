#pragma once

#include <complex>
#include <ostream>
#include <vector>

/** A second-order filter in double precision, with coefficients from the common audio-EQ cookbook
    formulas: the reference against which measured responses are checked. Any thread; processSample
    changes the filter state, everything else is const. */
class ReferenceBiquad
{
public:
    enum class Type
    {
        peak,
        lowShelf,
        highShelf,
        highPass,
        lowPass
    };

    /** gainDb is used by peak and shelves only; q sets the bandwidth (shelves: the slope). */
    ReferenceBiquad (Type type, double sampleRate, double frequencyHz, double q, double gainDb = 0.0);

    double processSample (double x) noexcept;
    void reset() noexcept;

    /** H(e^(j 2 pi f / fs)): the filter's exact response at frequencyHz. */
    std::complex<double> responseAt (double frequencyHz) const noexcept;

    /** The filter's output over one period of length periodLength in the steady state of an impulse
        of the given amplitude every periodLength samples, that is its impulse response folded into
        periodLength samples. Its DFT bin k equals amplitude x responseAt (k x fs / periodLength). */
    std::vector<double> foldedImpulseResponse (int periodLength, double amplitude) const;

    double getSampleRate() const noexcept { return sampleRate; }

    // Normalised by a0.
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;

private:
    double sampleRate;
    double z1 = 0.0, z2 = 0.0;
};

/** The type in words ("low shelf"), for test names and messages. */
std::ostream& operator<< (std::ostream& os, ReferenceBiquad::Type type);
