#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The host-visible parameter IDs; they are also the keys of the saved state. */
namespace ParamIds
{
inline constexpr const char* group = "GROUP";
inline constexpr const char* autoOrder = "AUTO";
inline constexpr const char* setGen = "SETGEN";
inline constexpr const char* genOut = "GENOUT";
inline constexpr const char* showPhase = "SHOWPHASE";
inline constexpr const char* latency = "LATENCY";
inline constexpr const char* fftOrder = "FFTORDER";
inline constexpr const char* maxDb = "MAXDB";
inline constexpr const char* minFreq = "MINFREQ";
inline constexpr const char* maxFreq = "MAXFREQ";
inline constexpr const char* logFreq = "LOGFREQ";
inline constexpr const char* underlay = "UNDERLAY";
inline constexpr const char* bypass = "BYPASS";
} // namespace ParamIds

/** The thirteen parameters in host order. */
juce::AudioProcessorValueTreeState::ParameterLayout createKolvParameterLayout();

/** Value-to-text of MINFREQ and MAXFREQ: "20 Hz", "1.2 kHz". */
juce::String frequencyToText (float frequencyHz);

/** Text-to-value of MINFREQ and MAXFREQ: keeps digits and points, a 'k' anywhere multiplies by 1000;
    a number too large for a float reads as 0, like every text of the layout without a finite number. */
float textToFrequency (const juce::String& text);

/** The whole-number part of a whole-number setting, held inside [lo, hi] (NaN reads as lo). Any thread. */
int wholeNumberValue (float rawValue, int lo, int hi) noexcept;
