#pragma once

#include <array>

/** Texts that JUCE's number reading turns into NaN or an infinity (or that only look like such a
    number), and what each parameter of the layout takes for them: a non-finite reading holds no
    number, so it reads as 0 and the range limit applies. The frequency parameters drop every
    letter first, and bools read JUCE's whole-number part. */
namespace nonnumbertexts
{
inline constexpr std::array<const char*, 6> texts{ "nan", "NaN", "inf", "-inf", "1e999", "0x1p999" };

struct Row
{
    const char* id;
    std::array<float, texts.size()> expected; // in the parameter's own range, one per text
};

inline constexpr std::array<Row, 13> rows{ {
    { "GROUP", { 1, 1, 1, 1, 1, 1 } },
    { "AUTO", { 0, 0, 0, 0, 1, 0 } },
    { "SETGEN", { 0, 0, 0, 0, 1, 0 } },
    { "GENOUT", { 0, 0, 0, 0, 0, 0 } },
    { "SHOWPHASE", { 0, 0, 0, 0, 1, 0 } },
    { "LATENCY", { 0, 0, 0, 0, 0, 0 } },
    { "FFTORDER", { 10, 10, 10, 10, 10, 10 } },
    { "MAXDB", { 6, 6, 6, 6, 6, 6 } },
    { "MINFREQ", { 10, 10, 10, 10, 1999, 1999 } },
    { "MAXFREQ", { 10, 10, 10, 10, 1999, 1999 } },
    { "LOGFREQ", { 0, 0, 0, 0, 1, 0 } },
    { "UNDERLAY", { 0, 0, 0, 0, 0, 0 } },
    { "BYPASS", { 0, 0, 0, 0, 1, 0 } },
} };
} // namespace nonnumbertexts
