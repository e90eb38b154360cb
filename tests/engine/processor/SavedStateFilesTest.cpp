#include "ProcessorTestSupport.h"
#include "support/StateRoundTrip.h"

#include <gtest/gtest.h>

namespace
{
juce::File sourceFolder (const char* path)
{
    return juce::File (TONVISOR_SOURCE_DIR).getChildFile (path);
}

// The fuzz target's seed, and every input it once found a fault with: each restores, saves and
// restores into a fresh instance with every parameter finite, in its range and unchanged.
TEST (SavedStateFiles, EveryFileRoundTripsWithEveryParameterInRange)
{
    int files = 0;

    for (const auto* folder : { "fuzz/seeds", "tests/data/states" })
    {
        for (const auto& file : sourceFolder (folder).findChildFiles (juce::File::findFiles, false))
        {
            juce::MemoryBlock bytes;
            ASSERT_TRUE (file.loadFileAsData (bytes));
            EXPECT_EQ (staterestore::roundTripProblems (bytes.getData(), bytes.getSize()), "")
                << file.getFileName();
            ++files;
        }
    }

    EXPECT_GE (files, 2);
}

TEST (SavedStateFiles, TheFuzzSeedIsARealSavedState)
{
    juce::MemoryBlock bytes;
    ASSERT_TRUE (sourceFolder ("fuzz/seeds/saved-state.bin").loadFileAsData (bytes));

    auto p = makeInstance();
    p->setStateInformation (bytes.getData(), (int) bytes.getSize());

    const std::pair<const char*, float> saved[] = {
        { "GROUP", 7.0f },     { "AUTO", 0.0f },        { "SETGEN", 1.0f },    { "GENOUT", -42.0f },
        { "SHOWPHASE", 1.0f }, { "LATENCY", 123.0f },   { "FFTORDER", 15.0f }, { "MAXDB", 36.0f },
        { "MINFREQ", 55.0f },  { "MAXFREQ", 12345.0f }, { "LOGFREQ", 0.0f },   { "UNDERLAY", 3.0f },
        { "BYPASS", 1.0f }
    };

    for (const auto& [id, v] : saved)
        EXPECT_EQ (processortest::value (*p, id), v) << id;
}
} // namespace
