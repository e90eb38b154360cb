#pragma once

#include "engine/ChannelCapture.h"
#include "engine/CurveAxes.h"
#include "engine/FFTHolder.h"
#include "engine/ParameterLayout.h"
#include "engine/SharedGroupState.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

/** The analysis thread of one instance: turns each captured period into magnitude and phase,
    publishes them to the group and, while an editor shows curves, builds the curve paths. */
template <int NumChannels, int MaxSize>
class AnalyzerThread : public juce::Thread
{
public:
    static constexpr int maxBins = MaxSize / 2 + 1;

    // Message thread, inside the processor's constructor; allocates, does not start the thread.
    AnalyzerThread (juce::AudioProcessorValueTreeState& state,
                    juce::SharedResourcePointer<SharedGroupState>& shared)
        : juce::Thread ("Analyzer")
        , apvts (state)
        , sharedState (shared)
        , minFreqParam (state, ParamIds::minFreq)
        , maxFreqParam (state, ParamIds::maxFreq)
        , maxDbParam (state, ParamIds::maxDb)
        , genOutParam (state, ParamIds::genOut)
        , logFreqParam (state, ParamIds::logFreq)
        , groupParam (state, ParamIds::group)
        , underlayParam (state, ParamIds::underlay)
    {
    }

    // Message thread; waits for the current pass to end.
    ~AnalyzerThread() override
    {
        notify();
        stopThread (-1);
    }

    // Analysis thread: a pass every 30 ms (locks as runPass does); notify() cuts the wait short.
    void run() override
    {
        while (!threadShouldExit())
        {
            runPass();
            wait (30);
        }
    }

    /** Fills path with the curve of values[0..lastBin] in the unit square, thinned to points at
        least 1/1024 of the width apart (the last point always kept), placed by CurveMapping.
        Leaves it empty when nothing can be drawn. Non-finite values are skipped. Any thread;
        allocates only as the path grows. */
    static void buildCurvePath (juce::Path& path, const float* values, int lastBin, const CurveAxes& axes,
                                CurveKind kind)
    {
        path.clear();

        const CurveMapping mapping (axes, kind, lastBin);

        if (!mapping.hasBins)
            return;

        constexpr float minStep = 1.0f / 1024.0f;
        bool started = false;
        float lastX = 0.0f;

        for (int k = mapping.firstBin; k <= mapping.lastBin; ++k)
        {
            const float y = mapping.yOf (values[k]);

            if (!std::isfinite (y))
                continue;

            const float x = mapping.xOf (k);

            if (!started)
            {
                path.startNewSubPath (x, y);
                lastX = x;
                started = true;
            }
            else if (x - lastX >= minStep || k == mapping.lastBin)
            {
                lastX = x;
                path.lineTo (x, y);
            }
        }
    }

    /** Held by the analysis thread for a pass's whole channel loop; the display only try-enters it.
        Guards the four path arrays. */
    juce::CriticalSection pathLock;
    std::atomic<bool> displayActive{ false }; // editor writes, analysis thread reads; no ordering
    std::atomic<bool> isGenerator{ false };   // audio thread writes every block; no ordering
    FFTHolder fft;                            // analysis thread only
    std::array<ChannelCapture, NumChannels> captures;
    std::array<std::array<float, 2 * MaxSize>, NumChannels> fftBuffers{};     // analysis thread only
    std::array<std::array<float, maxBins>, NumChannels> magnitudes{};         // analysis thread only
    std::array<std::array<float, maxBins>, NumChannels> phases{};             // analysis thread only
    std::array<std::array<float, maxBins>, NumChannels> underlayMagnitudes{}; // analysis thread only
    std::array<std::array<float, maxBins>, NumChannels> underlayPhases{};     // analysis thread only
    std::array<juce::Path, NumChannels> magnitudePaths;                       // under pathLock
    std::array<juce::Path, NumChannels> phasePaths;                           // under pathLock
    std::array<juce::Path, NumChannels> underlayMagnitudePaths;               // under pathLock
    std::array<juce::Path, NumChannels> underlayPhasePaths;                   // under pathLock

    /** Counts the passes that changed a path: a reader that saw the same count under pathLock
        before has the same paths. Under pathLock. */
    juce::uint32 pathsVersion = 0;
    std::atomic<float> sampleRate{ 0.0f }; // prepareToPlay writes, analysis thread reads; no ordering
    std::atomic<int> numChannels{ 0 };     // prepareToPlay writes, analysis thread and editor read
    juce::AudioProcessorValueTreeState& apvts;
    juce::SharedResourcePointer<SharedGroupState>& sharedState;

    /** The owner's current group: results are published, and missing channels emptied, only while
        the owner still belongs to the group they were measured for. Null does so unconditionally. */
    const std::atomic<int>* ownerGroup = nullptr;

private:
    friend struct AnalyzerThreadTestAccess;

    /** One pass over the ready captures, and over the paths that new axes made stale, on the
        calling thread. Takes pathLock, then group result locks one at a time; allocates when
        published vectors or paths grow and when the FFT order changes (JUCE's fallback transform
        also takes a heap scratch block for every 32768-point transform). */
    void runPass()
    {
        if (isGenerator.load())
            return;

        PassSettings pass;
        pass.axes.frequency.minHz = minFreqParam.read();
        pass.axes.frequency.maxHz = maxFreqParam.read();
        pass.axes.maxDb = maxDbParam.read();
        pass.genDb = genOutParam.read();
        pass.axes.frequency.logAxis = logFreqParam.read() != 0.0f;
        pass.group = wholeNumberValue (groupParam.read(), 1, SharedGroupState::lastGroup);
        pass.underlay = wholeNumberValue (underlayParam.read(), 0, SharedGroupState::lastGroup);
        pass.axes.sampleRate = sampleRate.load();

        emptyMissingChannels (pass.group);

        const juce::ScopedLock lock (pathLock);
        bool pathsChanged = false;

        for (int c = 0; c < std::min (numChannels.load(), NumChannels); ++c)
        {
            // New axes redraw the last results at once: the next period may be far off, or never
            // come while the host has stopped.
            if (captures[(size_t) c].ready.load (std::memory_order_acquire))
                pathsChanged |= analyseChannel (c, pass);
            else if (displayActive.load())
                pathsChanged |= followNewAxes (c, pass);
        }

        if (pathsChanged)
            ++pathsVersion;
    }

    /** A raw parameter value; a non-finite one (a restored state may hold NaN) reads as the
        parameter's default, so that it cannot reach the results or the paths. */
    struct RawParameter
    {
        RawParameter (juce::AudioProcessorValueTreeState& state, const char* id)
            : value (state.getRawParameterValue (id))
        {
            jassert (value != nullptr);

            if (auto* p = state.getParameter (id))
                fallback = p->convertFrom0to1 (p->getDefaultValue());
        }

        float read() const noexcept
        {
            const float v = value->load();
            return std::isfinite (v) ? v : fallback;
        }

        std::atomic<float>* value;
        float fallback = 0.0f;
    };

    struct PassSettings
    {
        CurveAxes axes;
        float genDb = 0.0f;
        int group = 1;
        int underlay = 0;
    };

    // Beyond this a sample is held: with N <= 32768 no bin's squared magnitude can then overflow.
    static constexpr float sampleLimit = 1.0e12f;

    /** An underlay reader must see no curve for a channel this instance does not have. */
    void emptyMissingChannels (int group)
    {
        auto& state = *sharedState;
        const int present = juce::jlimit (0, NumChannels, numChannels.load());

        for (int c = present; c < NumChannels; ++c)
        {
            const juce::ScopedWriteLock lock (state.resultLocks[(size_t) group]);

            if (ownerGroup != nullptr && ownerGroup->load() != group)
                return;

            state.magnitudes[(size_t) group][(size_t) c].clear();
            state.phases[(size_t) group][(size_t) c].clear();
        }
    }

    static bool isValidPeriod (int n) noexcept { return n >= 2 && n <= MaxSize && juce::isPowerOfTwo (n); }

    /** Analyses channel c's snapshot; true when that changed one of its paths. */
    bool analyseChannel (int c, const PassSettings& pass)
    {
        auto& capture = captures[(size_t) c];
        const int n = capture.capturedSize;

        if (!isValidPeriod (n))
        {
            capture.ready.store (false, std::memory_order_release);
            return false;
        }

        auto* buffer = fftBuffers[(size_t) c].data();
        rotateInto (buffer, capture.snapshot.data(), n, capture.latencyOffset.load());
        capture.ready.store (false, std::memory_order_release);

        sanitise (buffer, n);
        fft.setOrder (juce::roundToInt (std::log2 ((double) n)));
        fft.fft->performRealOnlyForwardTransform (buffer, true);

        const int bins = n / 2 + 1;
        auto* mags = magnitudes[(size_t) c].data();
        auto* phs = phases[(size_t) c].data();

        for (int k = 0; k < bins; ++k)
        {
            const float re = buffer[2 * k];
            const float im = buffer[2 * k + 1];
            mags[k] = std::sqrt (re * re + im * im);
            phs[k] = std::atan2 (im, re);
        }

        // The stimulus is one impulse of amplitude 10^(genDb / 20), so the unnormalised transform of a
        // unity-gain path reads 0 dB.
        for (int k = 0; k < bins; ++k)
            mags[k] = juce::Decibels::gainToDecibels (mags[k], -100.0f) - pass.genDb;

        sharedState->publishResults (pass.group, c, mags, phs, bins, ownerGroup);
        analysedBins[(size_t) c] = bins;
        analysedRate[(size_t) c] = pass.axes.sampleRate;

        return displayActive.load() && buildPaths (c, bins - 1, pass);
    }

    /** Rebuilds channel c's paths from its last results when they were built with other axes;
        true when a path changed. The results keep the sample rate they were measured at. */
    bool followNewAxes (int c, const PassSettings& pass)
    {
        const auto i = (size_t) c;

        if (!pathsBuilt[i] || analysedBins[i] == 0)
            return false;

        auto rebuild = pass;
        rebuild.axes.sampleRate = analysedRate[i];

        return pathAxes[i] != rebuild.axes && buildPaths (c, analysedBins[i] - 1, rebuild);
    }

    /** Moves a response whose impulse arrived `offset` samples late to index 0. */
    static void rotateInto (float* dest, const float* snapshot, int n, int offset) noexcept
    {
        int r = offset % n;

        if (r < 0)
            r += n;

        std::copy (snapshot + r, snapshot + n, dest);
        std::copy (snapshot, snapshot + r, dest + (n - r));
    }

    /** Non-finite samples read as silence, so that one bad sample cannot poison every bin. */
    static void sanitise (float* samples, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
        {
            const float x = samples[i];
            samples[i] = std::isfinite (x) ? juce::jlimit (-sampleLimit, sampleLimit, x) : 0.0f;
        }
    }

    /** Rebuilds channel c's four paths from its results; true when one of them changed. */
    bool buildPaths (int c, int lastBin, const PassSettings& pass)
    {
        const auto i = (size_t) c;
        pathsBuilt[i] = true;
        pathAxes[i] = pass.axes;

        bool changed =
            replacePath (magnitudePaths[i], magnitudes[i].data(), lastBin, pass.axes, CurveKind::magnitude);
        changed |= replacePath (phasePaths[i], phases[i].data(), lastBin, pass.axes, CurveKind::phase);

        const int count = copyUnderlay (c, pass);
        changed |= replacePath (underlayMagnitudePaths[i], underlayMagnitudes[i].data(), count - 1, pass.axes,
                                CurveKind::magnitude);
        changed |= replacePath (underlayPhasePaths[i], underlayPhases[i].data(), count - 1, pass.axes,
                                CurveKind::phase);
        return changed;
    }

    /** Builds a curve beside the member path and swaps it in only when it differs, so that a
        steady measurement changes nothing the display has to redraw. The two paths trade their
        storage, so no allocation is needed once both have grown. */
    bool replacePath (juce::Path& member, const float* values, int lastBin, const CurveAxes& axes,
                      CurveKind kind)
    {
        buildCurvePath (scratchPath, values, lastBin, axes, kind);

        if (scratchPath == member)
            return false;

        member.swapWithPath (scratchPath);
        return true;
    }

    /** Copies another group's published results of channel c; returns how many values it took. */
    int copyUnderlay (int c, const PassSettings& pass)
    {
        if (pass.underlay == 0 || pass.underlay == pass.group)
            return 0;

        auto& state = *sharedState;
        const auto u = (size_t) pass.underlay;
        const juce::ScopedReadLock lock (state.resultLocks[u]);

        const auto& mags = state.magnitudes[u][(size_t) c];
        const auto& phs = state.phases[u][(size_t) c];
        const auto count = std::min ({ mags.size(), phs.size(), (size_t) maxBins });

        std::copy_n (mags.begin(), count, underlayMagnitudes[(size_t) c].begin());
        std::copy_n (phs.begin(), count, underlayPhases[(size_t) c].begin());
        return (int) count;
    }

    RawParameter minFreqParam, maxFreqParam, maxDbParam, genOutParam, logFreqParam, groupParam, underlayParam;

    // Analysis thread only: what the last results and paths of each channel were made with.
    std::array<int, NumChannels> analysedBins{}; // 0 until a period was analysed
    std::array<float, NumChannels> analysedRate{};
    std::array<bool, NumChannels> pathsBuilt{};
    std::array<CurveAxes, NumChannels> pathAxes{};
    juce::Path scratchPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyzerThread)
};

/** The processor's analyser: the group state's two channels, periods as long as a capture ring. */
using KolvAnalyzer = AnalyzerThread<SharedGroupState::numChannels, ChannelCapture::capacity>;
