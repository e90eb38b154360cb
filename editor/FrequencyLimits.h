#pragma once

/** MINFREQ and MAXFREQ in Hz, in double precision as the window's sliders hold them. */
struct FrequencyPair
{
    double minHz = 0.0;
    double maxHz = 0.0;

    bool operator== (const FrequencyPair& other) const noexcept
    {
        return minHz == other.minHz && maxHz == other.maxHz;
    }
};

/** The upper frequency limit for a sample rate: half of it, within 22050..96000 Hz. Pure; any
    thread. */
double frequencyLimit (double sampleRate) noexcept;

/** The pair after one of its two values moved: the moved one capped at the limit, MINFREQ kept at
    least 1 Hz below MAXFREQ by changing the moved one only, unless MAXFREQ moved to where MINFREQ
    + 1 would pass the limit, which settles the pair at limit - 1 and limit. Pure; any thread. */
FrequencyPair limitFrequencies (FrequencyPair pair, bool minMoved, double limit) noexcept;
