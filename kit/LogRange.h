#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace qel
{

/** A range whose normalised position is proportional to the logarithm of the value, with legal
    values on a fixed step from the start. Needs 0 < rangeStart < rangeEnd and interval > 0. */
juce::NormalisableRange<float> makeLogRange (float rangeStart, float rangeEnd, float interval);

} // namespace qel
