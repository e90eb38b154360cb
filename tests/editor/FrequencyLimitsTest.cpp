/*
 * Runs a table of frequency pairs through limitFrequencies and compares both ends of the result
 * exactly. Each row gives the pair, which end was moved and the upper limit. The results fit one
 * scheme: the moved end is capped at the limit, then set one hertz away from the other if the two
 * meet or cross, and the resting end moves only when it leaves no room below the limit.
 */
#include "editor/FrequencyLimits.h"

#include <gtest/gtest.h>

namespace
{
TEST (FrequencyLimits, MovedValueIsCappedAndKeptOneHertzAwayFromTheOther)
{
    struct Case
    {
        const char* name;
        FrequencyPair before;
        // True when MINFREQ was moved, so 1500 against 1000 becomes 999; false when MAXFREQ was,
        // so 400 against 500 becomes 501.
        bool minMoved;
        double limit;
        FrequencyPair after;
    };
    const Case cases[] = {
        { "an ordered pair below the limit stays", { 20, 1000 }, true, 22050, { 20, 1000 } },
        { "MAXFREQ 30000 at 44.1 kHz is pulled back to 22050", { 20, 30000 }, false, 22050, { 20, 22050 } },
        { "MAXFREQ 30000 at 48 kHz is pulled back to 24000", { 20, 30000 }, false, 24000, { 20, 24000 } },
        { "MAXFREQ exactly at the limit stays", { 20, 22050 }, false, 22050, { 20, 22050 } },
        { "MINFREQ above MAXFREQ 1000 ends at 999", { 1500, 1000 }, true, 22050, { 999, 1000 } },
        { "MINFREQ equal to MAXFREQ 1000 ends at 999", { 1000, 1000 }, true, 22050, { 999, 1000 } },
        { "MAXFREQ below MINFREQ 500 ends at 501", { 500, 400 }, false, 22050, { 500, 501 } },
        { "MAXFREQ equal to MINFREQ 500 ends at 501", { 500, 500 }, false, 22050, { 500, 501 } },
        { "MINFREQ above the limit, MAXFREQ at the limit: limit - 1",
          { 30000, 22050 },
          true,
          22050,
          { 22049, 22050 } },
        { "MINFREQ above the limit below a higher MAXFREQ: only MINFREQ moves",
          { 30000, 40000 },
          true,
          22050,
          { 22050, 40000 } },
        { "MAXFREQ onto MINFREQ one below the limit: MINFREQ + 1 is the limit",
          { 22049, 22049 },
          false,
          22050,
          { 22049, 22050 } },
        { "MAXFREQ moved below a MINFREQ beyond the limit settles the pair at once",
          { 30000, 25000 },
          false,
          22050,
          { 22049, 22050 } },
        { "the limit of 96 kHz holds as any other", { 20, 96000.5 }, false, 96000, { 20, 96000 } },
    };

    for (const auto& c : cases)
    {
        // Whole hertz are exact in floating point, so plain equality serves here, even where
        // 96000.5 comes back as 96000.
        const auto after = limitFrequencies (c.before, c.minMoved, c.limit);
        EXPECT_EQ (after.minHz, c.after.minHz) << c.name;
        EXPECT_EQ (after.maxHz, c.after.maxHz) << c.name;
    }
}
} // namespace
