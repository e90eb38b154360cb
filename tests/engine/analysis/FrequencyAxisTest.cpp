/*
 * Checks when a frequency range can carry a scale and how the ratio of its ends is spread over
 * pixel columns. A table of ranges runs through the validity check twice, once for each kind of
 * axis, and the second test rebuilds the ratio from its per-pixel step.
 */
#include "engine/CurveAxes.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST (FrequencyAxis, OnlyAPositiveIncreasingFiniteRangeHasAScaleOnEitherAxis)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        float minHz, maxHz;
        bool valid;
    };
    // NaN needs its own rows because ordered comparisons with it are false: a check written as
    // "reject if max <= min" would let it through.
    const Case cases[] = {
        { "20 Hz..20 kHz", 20.0f, 20000.0f, true },       { "1 Hz apart", 999.0f, 1000.0f, true },
        { "equal ends", 1000.0f, 1000.0f, false },        { "reversed", 30000.0f, 22050.0f, false },
        { "from 0 Hz", 0.0f, 20000.0f, false },           { "from below 0 Hz", -5.0f, 20000.0f, false },
        { "MINFREQ not a number", nan, 20000.0f, false }, { "MAXFREQ not a number", 20.0f, nan, false },
        { "MAXFREQ infinite", 20.0f, inf, false },
    };

    for (const auto& c : cases)
        for (const bool logAxis : { true, false })
            EXPECT_EQ ((FrequencyAxis{ c.minHz, c.maxHz, logAxis }.isValid()), c.valid)
                << c.name << (logAxis ? ", log" : ", linear");
}

TEST (FrequencyAxis, RatioIsMaxOverMinAndTheLastOfWidthColumnsReadsMax)
{
    // 20000 / 20 is exactly 1000 in float, so plain equality holds. At width 2 the step is the
    // whole ratio.
    const FrequencyAxis axis{ 20.0f, 20000.0f, true };
    EXPECT_EQ (axis.ratio(), 1000.0f);

    // ratio^(1 / (w - 1)), raised to w - 1, gives the ratio again: the last column reads MAXFREQ.
    // The single-precision ratio's rounding grows with the power: within 1e-4 at 781.
    for (const int width : { 2, 101, 782 })
        EXPECT_NEAR (std::pow ((double) FrequencyAxis::perPixelRatio (axis.ratio(), width), width - 1),
                     1000.0, 1000.0 * 1e-4)
            << "width " << width;
}
} // namespace
