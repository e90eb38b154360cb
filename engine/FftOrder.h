#pragma once

/** The FFT orders that FFTORDER offers: periods of 2^10 = 1024 to 2^15 = 32768 samples. The
    parameter's range and default, the processor's reading of it and of the group's setting, and
    the length of the capture rings all come from here. */
namespace FftOrder
{
inline constexpr int minimum = 10;
inline constexpr int maximum = 15;
inline constexpr int defaultOrder = 13;

/** The longest period, in samples: what a capture ring and the analyser hold. */
inline constexpr int maxLength = 1 << maximum;

static_assert (minimum <= defaultOrder && defaultOrder <= maximum);
} // namespace FftOrder
