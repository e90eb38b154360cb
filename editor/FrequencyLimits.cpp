#include "editor/FrequencyLimits.h"

#include <algorithm>

double frequencyLimit (double sampleRate) noexcept
{
    const auto half = sampleRate * 0.5;

    if (half > 96000.0)
        return 96000.0;

    if (!(half >= 22050.0)) // also a rate that is not a number
        return 22050.0;

    return half;
}

FrequencyPair limitFrequencies (FrequencyPair pair, bool minMoved, double limit) noexcept
{
    auto& moved = minMoved ? pair.minHz : pair.maxHz;
    auto& other = minMoved ? pair.maxHz : pair.minHz;

    moved = std::min (moved, limit);

    if (minMoved)
    {
        if (moved >= other)
            moved = other - 1.0;
    }
    else if (other >= moved)
    {
        // MINFREQ + 1 beyond the limit would be pulled back to the limit on the next round, and
        // from there pushed up again for ever: settle the whole pair at once instead.
        if (other + 1.0 <= limit)
        {
            moved = other + 1.0;
        }
        else
        {
            moved = limit;
            other = limit - 1.0;
        }
    }

    return pair;
}
