#include "support/StateRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

// libFuzzer's entry points: the fuzzing thread is JUCE's message thread, as a host's main thread is.
// JUCE is never shut down: at exit its statics may already be gone, and the process ends anyway.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    juce::initialiseJuce_GUI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // A host hands the plug-in the state's size as an int.
    if (size > (size_t) std::numeric_limits<int>::max())
        return -1;

    const auto problems = staterestore::roundTripProblems (data, size);

    if (!problems.empty())
    {
        std::fprintf (stderr, "restore round trip: %s\n", problems.c_str());
        std::abort();
    }

    return 0;
}
