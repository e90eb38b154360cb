/*
 * Gives the analysis tests one way to feed periods in, read published results back and measure the
 * curves that were built. A test sets its parameters, calls capture for each channel it needs,
 * runs a pass itself and then asks for the results by group and channel. SetUp fixes 48 kHz and
 * two channels, which the expected numbers in the tests build on.
 */
#pragma once

#include "support/AnalyzerHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

/** An analysis thread that is never started: tests fill its captures by hand and run single passes
    on the test thread. */
class AnalyzerFixture : public ::testing::Test, protected AnalyzerHolder
{
protected:
    static constexpr double pi = 3.14159265358979323846;

    void SetUp() override
    {
        analyzer->sampleRate = 48000.0f;
        analyzer->numChannels = 2;
    }

    void setParameter (const char* id, float value) { processor.setValue (id, value); }

    /** Stores a raw value directly, as a restored state can (NaN included). */
    void setRawParameter (const char* id, float value)
    {
        processor.apvts.getRawParameterValue (id)->store (value);
    }

    /** Hands a period to the analysis as the audio callback does. */
    void capture (int channel, const std::vector<float>& period)
    {
        auto& c = analyzer->captures[(size_t) channel];
        /* Clears the whole buffer first, so a short period leaves no samples of a longer one
           behind it. The period must fit into the snapshot. */
        std::fill (c.snapshot.begin(), c.snapshot.end(), 0.0f);
        std::copy (period.begin(), period.end(), c.snapshot.begin());
        c.capturedSize = (int) period.size();
        /* Set last, with release order: whoever sees the flag through an acquiring load also sees
           the samples and the size. */
        c.ready.store (true, std::memory_order_release);
    }

    static std::vector<float> impulse (int n, int position, float amplitude)
    {
        std::vector<float> v ((size_t) n, 0.0f);
        v[(size_t) position] = amplitude;
        return v;
    }

    static float gainOf (float genDb) { return juce::Decibels::decibelsToGain (genDb); }

    struct Results
    {
        /* Decibels and radians, one value per bin from 0 to N/2. */
        std::vector<float> magnitudes, phases;
    };

    Results published (int group, int channel) const
    {
        /* The lock is held until both vectors are copied, so magnitudes and phases belong together
           and stay valid after later passes. */
        const juce::ScopedReadLock lock (shared->resultLocks[(size_t) group]);
        return { shared->magnitudes[(size_t) group][(size_t) channel],
                 shared->phases[(size_t) group][(size_t) channel] };
    }

    /* Gives the nearest equivalent angle between -pi and pi: 6.2 becomes about -0.083. */
    static double wrapped (double radians) { return std::remainder (radians, 2.0 * pi); }

    static bool allFinite (const std::vector<float>& v)
    {
        /* An empty vector passes as well, so callers check the size separately. */
        return std::all_of (v.begin(), v.end(), [] (float x) { return std::isfinite (x); });
    }

    struct PathShape
    {
        int subPaths = 0, lines = 0, others = 0;
        float firstX = 0.0f, lastX = 0.0f;
        bool finite = true;

        /* A sub-path start and a line each add one point. */
        int points() const { return subPaths + lines; }
    };

    static PathShape shapeOf (const juce::Path& path)
    {
        PathShape s;
        juce::Path::Iterator it (path);
        bool first = true;

        while (it.next())
        {
            if (it.elementType == juce::Path::Iterator::startNewSubPath)
                ++s.subPaths;
            else if (it.elementType == juce::Path::Iterator::lineTo)
                ++s.lines;
            else
                ++s.others;

            if (it.elementType == juce::Path::Iterator::startNewSubPath ||
                it.elementType == juce::Path::Iterator::lineTo)
            {
                s.finite = s.finite && std::isfinite (it.x1) && std::isfinite (it.y1);

                if (first)
                    s.firstX = it.x1;

                s.lastX = it.x1;
                first = false;
            }
        }

        return s;
    }
};
