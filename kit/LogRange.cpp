/*
 * Turns a value into its logarithmic position and back through lambdas that capture precomputed
 * constants, so the range arguments JUCE passes to both mappings go unused.
 */
#include "kit/LogRange.h"

#include <cmath>

namespace qel
{

juce::NormalisableRange<float> makeLogRange (float rangeStart, float rangeEnd, float interval)
{
    // The constants are held so that no conversion divides.
    const float logStart = std::log (rangeStart);
    const float logRange = std::log (rangeEnd) - logStart;
    const float invLogRange = 1.0f / logRange;
    const float invInterval = 1.0f / interval;

    auto from0To1 = [logRange, logStart] (float, float, float proportion)
    { return std::exp (proportion * logRange + logStart); };

    auto to0To1 = [invLogRange, logStart] (float, float, float value)
    { return (std::log (value) - logStart) * invLogRange; };

    auto snap = [interval, invInterval] (float start, float end, float value)
    {
        const float steps = std::round ((value - start) * invInterval);
        const float candidate = start + steps * interval;

        // Rounding can step past the end: from 20 to 25 with interval 2, the value 25 is 2.5
        // steps, rounds to 3 and gives 26, so 25 is returned. NaN also ends here.
        if (candidate > end || std::isnan (candidate))
            return end;

        return start > candidate ? start : candidate;
    };

    return { rangeStart, rangeEnd, std::move (from0To1), std::move (to0To1), std::move (snap) };
}

} // namespace qel
