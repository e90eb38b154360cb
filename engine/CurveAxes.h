#pragma once

#include <algorithm>
#include <cmath>

/** The frequency axis of the graph area, MINFREQ to MAXFREQ: the one the curve paths, the grid
    and the read-out share. A plain value; any thread. */
struct FrequencyAxis
{
    float minHz = 20.0f;
    float maxHz = 20000.0f;
    bool logAxis = true;

    /** A positive, increasing, finite range: the only kind that gives either axis a scale. */
    bool isValid() const noexcept
    {
        return std::isfinite (minHz) && minHz > 0.0f && std::isfinite (maxHz) && minHz < maxHz;
    }

    /** maxHz / minHz, the span of the logarithmic axis. */
    float ratio() const noexcept { return maxHz / minHz; }

    /** The frequency ratio of one pixel column of a logarithmic read-out `width` pixels wide (at
        least 2), whose last column reads maxHz: the ratio to the power 1 / (width - 1). */
    static float perPixelRatio (float ratio, int width) noexcept
    {
        return std::pow (ratio, 1.0f / (float) (width - 1));
    }

    bool operator== (const FrequencyAxis& other) const noexcept
    {
        return minHz == other.minHz && maxHz == other.maxHz && logAxis == other.logAxis;
    }

    bool operator!= (const FrequencyAxis& other) const noexcept { return !(*this == other); }
};

/** How curve values map into the unit square of the graph area. */
struct CurveAxes
{
    float sampleRate = 0.0f;
    FrequencyAxis frequency;
    float maxDb = 12.0f;

    /** Without a positive finite scale on both axes no curve can be drawn. */
    bool isDrawable() const noexcept
    {
        return frequency.isValid() && std::isfinite (sampleRate) && sampleRate > 0.0f &&
               std::isfinite (maxDb) && maxDb > 0.0f;
    }

    bool operator== (const CurveAxes& other) const noexcept
    {
        return sampleRate == other.sampleRate && frequency == other.frequency && maxDb == other.maxDb;
    }

    bool operator!= (const CurveAxes& other) const noexcept { return !(*this == other); }
};

/** Which y mapping a curve takes: magnitude in dB over plus and minus maxDb, or phase in radians. */
enum class CurveKind
{
    magnitude,
    phase
};

/** Where the bins 0..lastBin of one curve land in the unit square on the given axes: the range of
    bins inside MINFREQ..MAXFREQ, and the x of a bin and the y of a value. Single precision
    throughout, in exactly this order of operations (t + t, the products, the fused multiply-adds):
    every point, and so every drawn pixel, depends on each rounding, so no step may be regrouped or
    widened. A plain value; any thread. */
struct CurveMapping
{
    CurveMapping (const CurveAxes& curveAxes, CurveKind curveKind, int lastBinOfValues) noexcept
        : axes (curveAxes)
        , kind (curveKind)
    {
        const int h = lastBinOfValues;

        if (h < 1 || !axes.isDrawable())
            return;

        const float t = 1.0f / axes.sampleRate;
        const float two = t + t;
        fMin = axes.frequency.minHz * two;
        const float fMax = two * axes.frequency.maxHz;
        kMin = fMin * (float) h;
        const float kMax = fMax * (float) h;

        // Compared as floats first: a bin position beyond int range must not be converted.
        if (!(kMin < (float) h + 1.0f))
            return;

        const float lastPosition = kMax + 0.5f;
        lastBin = lastPosition >= (float) h ? h : std::min ((int) lastPosition + 1, h);
        firstBin = (int) kMin;

        logScale = 1.0f / std::log (kMax / kMin);
        invH = 1.0f / (float) h;
        linearScale = 1.0f / (fMax - fMin);
        magnitudeSlope = -(1.0f / (axes.maxDb - (-axes.maxDb)));
        hasBins = true;
    }

    float xOf (int k) const noexcept
    {
        if (axes.frequency.logAxis)
            return k > 0 ? std::log ((float) k / kMin) * logScale : 0.0f;

        return std::fma (invH, (float) k, -fMin) * linearScale;
    }

    float yOf (float v) const noexcept
    {
        constexpr float pi = 3.1415927f;
        constexpr float inverseTwoPi = 0.15915494f;

        if (kind == CurveKind::magnitude)
            return std::fma (magnitudeSlope, v - (-axes.maxDb), 1.0f);

        return std::fma (-(v - (-pi)), inverseTwoPi, 1.0f);
    }

    bool hasBins = false; // false: no bin can be drawn on these axes
    int firstBin = 0;
    int lastBin = 0;

private:
    CurveAxes axes;
    CurveKind kind;
    float fMin = 0.0f, kMin = 0.0f, logScale = 0.0f, invH = 0.0f, linearScale = 0.0f, magnitudeSlope = 0.0f;
};
