/*
 * Builds the list of host parameters and converts between their values and the text a host shows.
 * The factories in the anonymous namespace supply createKolvParameterLayout, which adds the
 * parameters in a fixed sequence and returns the finished layout. Both number parsers end in
 * finiteOrZero, so neither hands NaN or infinity to a parameter. wholeNumberValue serves the
 * opposite direction, turning a raw float setting into a bounded int.
 */
#include "engine/ParameterLayout.h"

#include "engine/ChannelCapture.h"
#include "engine/FftOrder.h"
#include "engine/SharedGroupState.h"
#include "kit/LogRange.h"

#include <cmath>

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;
using FloatParam = juce::AudioParameterFloat;
using BoolParam = juce::AudioParameterBool;

juce::ParameterID idOf (const char* id)
{
    // The 1 is JUCE's version hint, which matters to the parameter order of Audio Units.
    return { id, 1 };
}

// JUCE reads "nan" and "inf" as numbers, and a number too large for a float as infinity: such a
// text holds no value, and JUCE's range limit would let a NaN through.
float finiteOrZero (float value)
{
    return std::isfinite (value) ? value : 0.0f;
}

// JUCE's own rule for float parameters, less the non-finite readings.
float numberAtStart (const juce::String& text)
{
    return finiteOrZero (text.getFloatValue());
}

std::unique_ptr<FloatParam> linearFloat (const char* id, const char* name, float start, float end, float step,
                                         float defaultValue, const juce::String& label = {})
{
    return std::make_unique<FloatParam> (
        idOf (id), name, juce::NormalisableRange<float> (start, end, step), defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (label).withValueFromStringFunction (numberAtStart));
}

std::unique_ptr<BoolParam> plainBool (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<BoolParam> (idOf (id), name, defaultValue);
}
} // namespace

// The text is coarser than the value: 1234 shows as "1.2 kHz", which textToFrequency reads back as
// 1200.
juce::String frequencyToText (float frequencyHz)
{
    if (frequencyHz >= 1000.0f)
        return juce::String (frequencyHz * 0.001f, 1) + " kHz";

    return juce::String (juce::roundToInt (frequencyHz)) + " Hz";
}

float textToFrequency (const juce::String& text)
{
    // Signs, spaces and unit letters are dropped before parsing, so "1.2 kHz" leaves "1.2" and the
    // 'k' then makes it 1200. Text without digits gives 0; the result is not limited to the
    // parameter's range here.
    auto value = text.retainCharacters ("0123456789.").getDoubleValue();

    if (text.containsIgnoreCase ("k"))
        value *= 1000.0;

    return finiteOrZero ((float) value);
}

int wholeNumberValue (float rawValue, int lo, int hi) noexcept
{
    // Written as a negation because a comparison with NaN is false: NaN therefore lands here and
    // gives lo. Both limits are checked before the cast, since converting a float beyond int's
    // range is undefined. With limits 8 and 16, 12.9 gives 12 and 40 gives 16.
    if (!(rawValue >= (float) lo))
        return lo;

    if (rawValue >= (float) hi)
        return hi;

    return (int) rawValue;
}

// The layout takes ownership of each added parameter, and the sequence of the calls sets the
// positions in the host's list: a line inserted in the middle moves the parameters after it.
juce::AudioProcessorValueTreeState::ParameterLayout createKolvParameterLayout()
{
    Layout layout;

    const auto frequencyRange = qel::makeLogRange (10.0f, 96000.0f, 1.0f);
    const auto frequencyAttributes =
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([] (float v, int) { return frequencyToText (v); })
            .withValueFromStringFunction ([] (const juce::String& t) { return textToFrequency (t); });

    // Derived from the slot count, so that a new number of slots also moves the limits of Group
    // and Underlay.
    constexpr auto lastGroup = (float) SharedGroupState::lastGroup;

    layout.add (linearFloat (ParamIds::group, "Group", 1.0f, lastGroup, 1.0f, 1.0f));
    layout.add (plainBool (ParamIds::autoOrder, "Auto", true));
    layout.add (plainBool (ParamIds::setGen, "Set as generator", false));
    // Built by hand because it needs its own value-to-text function. The shared parser reads "-12
    // dB" as -12, keeping the sign that textToFrequency would drop.
    layout.add (std::make_unique<FloatParam> (
        idOf (ParamIds::genOut), "Generator Output", juce::NormalisableRange<float> (-60.0f, 0.0f, 1.0f),
        -12.0f,
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([] (float v, int) { return juce::String (v, 0) + " dB"; })
            .withValueFromStringFunction (numberAtStart)));
    layout.add (plainBool (ParamIds::showPhase, "Show phase", false));
    // The upper end follows the capture capacity. Hosts automate in 0 to 1, so another capacity
    // changes the latency that a stored 0.5 stands for.
    layout.add (
        linearFloat (ParamIds::latency, "Latency", 0.0f, (float) ChannelCapture::capacity, 1.0f, 0.0f));
    layout.add (linearFloat (ParamIds::fftOrder, "FFT Order", (float) FftOrder::minimum,
                             (float) FftOrder::maximum, 1.0f, (float) FftOrder::defaultOrder));
    // Values snap to multiples of 6 counted from the start: 14 becomes 12.
    layout.add (linearFloat (ParamIds::maxDb, "Max dB", 6.0f, 60.0f, 6.0f, 12.0f, "dB"));
    layout.add (std::make_unique<FloatParam> (idOf (ParamIds::minFreq), "Min Freq", frequencyRange, 20.0f,
                                              frequencyAttributes));
    layout.add (std::make_unique<FloatParam> (idOf (ParamIds::maxFreq), "Max Freq", frequencyRange, 20000.0f,
                                              frequencyAttributes));
    layout.add (plainBool (ParamIds::logFreq, "Log Freq", true));
    // Unlike Group, this range includes 0, which is no user group, and starts there.
    layout.add (linearFloat (ParamIds::underlay, "Underlay", 0.0f, lastGroup, 1.0f, 0.0f));
    layout.add (
        std::make_unique<BoolParam> (idOf (ParamIds::bypass), "Bypass", false,
                                     juce::AudioParameterBoolAttributes().withStringFromValueFunction (
                                         [] (bool on, int) { return on ? "Bypassed" : "Normal"; })));

    return layout;
}
