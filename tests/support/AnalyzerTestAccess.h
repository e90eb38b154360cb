#pragma once

#include "engine/AnalyzerThread.h"

/** One pass of an analyser, run on the calling thread with the analysis thread stopped. */
struct AnalyzerThreadTestAccess
{
    template <int NumChannels, int MaxSize>
    static void runPass (AnalyzerThread<NumChannels, MaxSize>& analyzer)
    {
        analyzer.runPass();
    }
};
