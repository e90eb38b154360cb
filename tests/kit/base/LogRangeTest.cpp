/*
 * Checks a logarithmic value range that runs from 10 to 96000 in whole steps. The tests share one
 * constant range and look at it from four sides: proportion to value, value to proportion,
 * snapping, and the plain fields left at their defaults. Converting and snapping are separate
 * calls, so a caller who wants a legal value has to chain them, as the sweep over proportions
 * does.
 */
#include "kit/LogRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const auto range = qel::makeLogRange (10.0f, 96000.0f, 1.0f);

struct ProportionCase
{
    float proportion;
    float unsnapped;
    float tolerance;
    float snapped;
};

TEST (LogRange, MapsProportionsLogarithmicallyAndSnapsToWholeSteps)
{
    // Halfway is the geometric mean of the ends: 10 x sqrt(9600) is about 979.8, which snaps to
    // 980.
    const ProportionCase cases[] = {
        { 0.0f, 10.0f, 1e-4f, 10.0f },
        { 0.5f, 979.8f, 0.05f, 980.0f },
        { 1.0f, 96000.0f, 0.1f, 96000.0f },
    };

    for (const auto& c : cases)
    {
        const auto value = range.convertFrom0to1 (c.proportion);
        EXPECT_NEAR (value, c.unsnapped, c.tolerance) << "proportion " << c.proportion;
        EXPECT_EQ (range.snapToLegalValue (value), c.snapped) << "proportion " << c.proportion;
    }

    // Just below the end before snapping: single-precision exp of the stored constants.
    EXPECT_LE (range.convertFrom0to1 (1.0f), 96000.0f);
}

TEST (LogRange, ValuesLieAtTheirLogarithmicProportion)
{
    // A value's proportion is ln(value / 10) / ln(9600), so 20 gives 0.6931 / 9.1695 = 0.075593.
    const std::pair<float, float> cases[] = { { 20.0f, 0.075593f },
                                              { 20000.0f, 0.828932f },
                                              { 1000.0f, 0.502226f } };

    for (const auto& [value, proportion] : cases)
        EXPECT_NEAR (range.convertTo0to1 (value), proportion, 2e-6f) << value << " Hz";
}

TEST (LogRange, SnapsHalvesAwayFromZeroCountedFromTheStartAndHoldsTheEnds)
{
    // 20.5 lies 10.5 above the start and must become 21; rounding halves to even would give 20.
    // NaN has a fixed result too, the upper end.
    const std::pair<float, float> cases[] = {
        { 19.5f, 20.0f },
        { 20.5f, 21.0f },
        { 5.0f, 10.0f },
        { 100000.0f, 96000.0f },
        { std::numeric_limits<float>::quiet_NaN(), 96000.0f },
    };

    for (const auto& [value, snapped] : cases)
        EXPECT_EQ (range.snapToLegalValue (value), snapped) << value;
}

TEST (LogRange, EverySnappedValueIsTheStartPlusAWholeNumber)
{
    // Repeatedly adding 0.01f gathers rounding error, so the last step need not be exactly 1; the
    // first test covers that end.
    for (float p = 0.0f; p <= 1.0f; p += 0.01f)
    {
        const auto v = range.snapToLegalValue (range.convertFrom0to1 (p));
        EXPECT_EQ (v - 10.0f, std::floor (v - 10.0f)) << "proportion " << p;
    }
}

TEST (LogRange, KeepsJuceDefaultsForIntervalAndSkew)
{
    // An interval of 0 means the whole steps come from the range's own snap function, not from
    // this field.
    EXPECT_EQ (range.interval, 0.0f);
    EXPECT_EQ (range.skew, 1.0f);
    EXPECT_FALSE (range.symmetricSkew);
}
} // namespace
