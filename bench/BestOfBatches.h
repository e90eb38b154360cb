#pragma once

#include <algorithm>
#include <chrono>

/** Seconds per call of work: the best mean over a few batches, so that a busy machine disturbs
    the figure less. */
template <typename Work>
double bestSecondsPerCall (int batches, int callsPerBatch, Work&& work)
{
    using Clock = std::chrono::steady_clock;
    double best = 1.0e300;

    for (int batch = 0; batch < batches; ++batch)
    {
        const auto start = Clock::now();

        for (int i = 0; i < callsPerBatch; ++i)
            work();

        const std::chrono::duration<double> spent = Clock::now() - start;
        best = std::min (best, spent.count() / callsPerBatch);
    }

    return best;
}
