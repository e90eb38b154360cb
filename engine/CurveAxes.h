#pragma once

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
