/*
 * Builds a second-order filter from a type, frequency, q and gain, then either runs it sample by
 * sample or evaluates its transfer function directly. The constructor leaves five coefficients,
 * and the time-domain and frequency-domain methods both work from them, so their results describe
 * one and the same filter. The folded response is computed on a copy, which leaves the caller's
 * filter state untouched.
 */
#include "support/ReferenceBiquad.h"

#include <cmath>
#include <stdexcept>

ReferenceBiquad::ReferenceBiquad (Type type, double rate, double frequencyHz, double q, double gainDb)
    : sampleRate (rate)
{
    const double pi = 3.14159265358979323846;
    const double w0 = 2.0 * pi * frequencyHz / sampleRate;
    const double cosW = std::cos (w0);
    // With q positive and the frequency between 0 and half the sample rate, alpha is positive,
    // which keeps the poles inside the unit circle.
    const double alpha = std::sin (w0) / (2.0 * q);
    // This is the square root of the linear gain, hence 40 and not 20: at its centre the peak
    // filter's gain is a * a. For +6 dB, a is about 1.413 and the gain about 1.995.
    const double a = std::pow (10.0, gainDb / 40.0);
    const double twoRootAAlpha = 2.0 * std::sqrt (a) * alpha;

    double c[6]{}; // b0 b1 b2 a0 a1 a2

    switch (type)
    {
        case Type::peak:
            c[0] = 1.0 + alpha * a;
            c[1] = -2.0 * cosW;
            c[2] = 1.0 - alpha * a;
            c[3] = 1.0 + alpha / a;
            c[4] = -2.0 * cosW;
            c[5] = 1.0 - alpha / a;
            break;
        case Type::lowShelf:
            // At 0 Hz these coefficients give the full gain a * a, and at half the sample rate
            // exactly 1; the high shelf mirrors this.
            c[0] = a * ((a + 1.0) - (a - 1.0) * cosW + twoRootAAlpha);
            c[1] = 2.0 * a * ((a - 1.0) - (a + 1.0) * cosW);
            c[2] = a * ((a + 1.0) - (a - 1.0) * cosW - twoRootAAlpha);
            c[3] = (a + 1.0) + (a - 1.0) * cosW + twoRootAAlpha;
            c[4] = -2.0 * ((a - 1.0) + (a + 1.0) * cosW);
            c[5] = (a + 1.0) + (a - 1.0) * cosW - twoRootAAlpha;
            break;
        case Type::highShelf:
            c[0] = a * ((a + 1.0) + (a - 1.0) * cosW + twoRootAAlpha);
            c[1] = -2.0 * a * ((a - 1.0) + (a + 1.0) * cosW);
            c[2] = a * ((a + 1.0) + (a - 1.0) * cosW - twoRootAAlpha);
            c[3] = (a + 1.0) - (a - 1.0) * cosW + twoRootAAlpha;
            c[4] = 2.0 * ((a - 1.0) - (a + 1.0) * cosW);
            c[5] = (a + 1.0) - (a - 1.0) * cosW - twoRootAAlpha;
            break;
        case Type::highPass:
            c[0] = (1.0 + cosW) / 2.0;
            c[1] = -(1.0 + cosW);
            c[2] = (1.0 + cosW) / 2.0;
            c[3] = 1.0 + alpha;
            c[4] = -2.0 * cosW;
            c[5] = 1.0 - alpha;
            break;
        case Type::lowPass:
            c[0] = (1.0 - cosW) / 2.0;
            c[1] = 1.0 - cosW;
            c[2] = (1.0 - cosW) / 2.0;
            c[3] = 1.0 + alpha;
            c[4] = -2.0 * cosW;
            c[5] = 1.0 - alpha;
            break;
    }

    b0 = c[0] / c[3];
    b1 = c[1] / c[3];
    b2 = c[2] / c[3];
    a1 = c[4] / c[3];
    a2 = c[5] / c[3];
}

double ReferenceBiquad::processSample (double x) noexcept
{
    // Transposed direct form II.
    const double y = b0 * x + z1;
    // z1 has to be updated before z2, because it needs the z2 left by the previous sample.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

void ReferenceBiquad::reset() noexcept
{
    z1 = z2 = 0.0;
}

std::complex<double> ReferenceBiquad::responseAt (double frequencyHz) const noexcept
{
    const double w = 2.0 * 3.14159265358979323846 * frequencyHz / sampleRate;
    const std::complex<double> zInv = std::polar (1.0, -w);
    const std::complex<double> zInv2 = zInv * zInv;
    return (b0 + b1 * zInv + b2 * zInv2) / (1.0 + a1 * zInv + a2 * zInv2);
}

std::vector<double> ReferenceBiquad::foldedImpulseResponse (int periodLength, double amplitude) const
{
    if (periodLength < 1)
        throw std::invalid_argument ("periodLength must be positive");

    // Summing the impulse response modulo the period until its tail has died away gives the same
    // period as running the filter on an impulse train until it has settled, without the wait.
    ReferenceBiquad filter (*this);
    // The copy brings the current z1 and z2 along, which would otherwise leak into the impulse
    // response.
    filter.reset();

    std::vector<double> period ((size_t) periodLength, 0.0);
    const double threshold = 1e-30 * (std::abs (amplitude) + 1e-300);
    const long maxSamples = 1L << 28;

    for (long n = 0; n < maxSamples; ++n)
    {
        const double y = filter.processSample (n == 0 ? amplitude : 0.0);
        // With a period of 4, samples 1, 5 and 9 all add to period[1].
        period[(size_t) (n % periodLength)] += y;

        // A small y alone may just be a zero crossing. With silent input the remaining output
        // comes from z1 and z2 alone, so they must have died away too.
        if (n > 2 && std::abs (y) < threshold && std::abs (filter.z1) < threshold &&
            std::abs (filter.z2) < threshold)
            return period;
    }

    throw std::runtime_error ("filter does not decay: not stable");
}

std::ostream& operator<< (std::ostream& os, ReferenceBiquad::Type type)
{
    switch (type)
    {
        case ReferenceBiquad::Type::peak:
            return os << "peak";
        case ReferenceBiquad::Type::lowShelf:
            return os << "low shelf";
        case ReferenceBiquad::Type::highShelf:
            return os << "high shelf";
        case ReferenceBiquad::Type::highPass:
            return os << "high-pass";
        case ReferenceBiquad::Type::lowPass:
            return os << "low-pass";
    }

    return os << "biquad type " << (int) type;
}
