#pragma once

#include <cmath>

/** How curve values map into the unit square of the graph area. */
struct CurveAxes
{
    float sampleRate = 0.0f;
    float minHz = 20.0f;
    float maxHz = 20000.0f;
    float maxDb = 12.0f;
    bool logAxis = true;

    /** Without a positive finite scale on both axes no curve can be drawn. */
    bool isDrawable() const noexcept
    {
        return std::isfinite (sampleRate) && sampleRate > 0.0f && std::isfinite (minHz) && minHz > 0.0f &&
               std::isfinite (maxHz) && minHz < maxHz && std::isfinite (maxDb) && maxDb > 0.0f;
    }

    bool operator== (const CurveAxes& other) const noexcept
    {
        return sampleRate == other.sampleRate && minHz == other.minHz && maxHz == other.maxHz &&
               maxDb == other.maxDb && logAxis == other.logAxis;
    }

    bool operator!= (const CurveAxes& other) const noexcept { return !(*this == other); }
};

/** Which y mapping a curve takes: magnitude in dB over plus and minus maxDb, or phase in radians. */
enum class CurveKind
{
    magnitude,
    phase
};
