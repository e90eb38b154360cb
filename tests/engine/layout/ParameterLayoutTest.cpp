/*
 * Pins down the parameters a host sees: their order, ranges and defaults, and the conversions
 * between text, normalised 0..1 values and real units. One table drives the check of the whole
 * layout by index, while later tests look up single parameters by ID on a fresh processor or call
 * the text and whole-number helpers directly. Parameter calls take and return normalised values,
 * so checks in real units convert first.
 */
#include "engine/ParameterLayout.h"
#include "support/NonNumberTexts.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// One expected parameter; its position in the table below is the expected host index. Start, end
// and default are in real units, not normalised.
struct ParameterRow
{
    const char* id;
    const char* name;
    bool isBool;
    float start, end, defaultValue;
    // A unit sits either here or in the text, not in both: MAXDB has the label dB and the text 12,
    // GENOUT an empty label and the text -12 dB.
    const char* label;
    const char* defaultText;
};

const ParameterRow rows[] = {
    { "GROUP", "Group", false, 1, 50, 1, "", "1" },
    { "AUTO", "Auto", true, 0, 1, 1, "", "On" },
    { "SETGEN", "Set as generator", true, 0, 1, 0, "", "Off" },
    { "GENOUT", "Generator Output", false, -60, 0, -12, "", "-12 dB" },
    { "SHOWPHASE", "Show phase", true, 0, 1, 0, "", "Off" },
    { "LATENCY", "Latency", false, 0, 32768, 0, "", "0" },
    { "FFTORDER", "FFT Order", false, 10, 15, 13, "", "13" },
    { "MAXDB", "Max dB", false, 6, 60, 12, "dB", "12" },
    { "MINFREQ", "Min Freq", false, 10, 96000, 20, "", "20 Hz" },
    { "MAXFREQ", "Max Freq", false, 10, 96000, 20000, "", "20.0 kHz" },
    { "LOGFREQ", "Log Freq", true, 0, 1, 1, "", "On" },
    { "UNDERLAY", "Underlay", false, 0, 50, 0, "", "0" },
    { "BYPASS", "Bypass", true, 0, 1, 0, "", "Normal" },
};

TEST (ParameterLayout, ListsThirteenParametersInHostOrderWithTheirKindsRangesAndDefaults)
{
    TestProcessor p;
    const auto& params = p.getParameters();
    // This check is fatal because the loop indexes the table with the host's count; a fourteenth
    // parameter would otherwise read past the table's end.
    ASSERT_EQ (params.size(), 13);

    for (int i = 0; i < params.size(); ++i)
    {
        const auto& row = rows[i];
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        // A parameter of an unrelated class gives null, and the test ends here before the pointer
        // is used.
        ASSERT_NE (ranged, nullptr);
        SCOPED_TRACE (row.id);

        EXPECT_EQ (ranged->getParameterID(), row.id);
        EXPECT_EQ (ranged->getParameterIndex(), i);
        EXPECT_EQ (ranged->getName (100), row.name);
        EXPECT_EQ (ranged->getLabel(), row.label);
        EXPECT_EQ (ranged->getCurrentValueAsText(), row.defaultText);
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());
        EXPECT_FALSE (ranged->isOrientationInverted());
        EXPECT_EQ (ranged->getCategory(), juce::AudioProcessorParameter::genericParameter);
        EXPECT_EQ (dynamic_cast<juce::AudioParameterBool*> (ranged) != nullptr, row.isBool);
        EXPECT_EQ (ranged->getNormalisableRange().start, row.start);
        EXPECT_EQ (ranged->getNormalisableRange().end, row.end);
        // The stored default is normalised, so it is mapped back to real units first, for GENOUT
        // to -12.
        EXPECT_EQ (ranged->convertFrom0to1 (ranged->getDefaultValue()), row.defaultValue);
        EXPECT_EQ (p.value (row.id), row.defaultValue);
    }
}

TEST (ParameterLayout, FrequencyTextsAndTheirReadBack)
{
    // The text switches to kHz with one decimal at 1000: 999 stays in Hz, 1234 reads 1.2 kHz.
    const std::pair<float, const char*> texts[] = { { 20.0f, "20 Hz" },       { 999.0f, "999 Hz" },
                                                    { 1000.0f, "1.0 kHz" },   { 1234.0f, "1.2 kHz" },
                                                    { 20000.0f, "20.0 kHz" }, { 96000.0f, "96.0 kHz" } };
    for (const auto& [hz, text] : texts)
        EXPECT_EQ (frequencyToText (hz), text) << hz;

    // The reader drops characters it does not use instead of rejecting the text: -50 loses its
    // minus, 1,5k becomes 15 times 1000 and 1e3 becomes 13. A second decimal point ends the
    // number, so 1.2.3k is 1.2 times 1000. Without digits the result is 0.
    const std::pair<const char*, float> typed[] = { { "1.5 kHz", 1500.0f },   { "1.5k", 1500.0f },
                                                    { "2K", 2000.0f },        { "440 Hz", 440.0f },
                                                    { "20.0 kHz", 20000.0f }, { "-50", 50.0f },
                                                    { "1,5k", 15000.0f },     { "1e3", 13.0f },
                                                    { "1.2.3k", 1200.0f },    { "Hz", 0.0f } };
    for (const auto& [text, hz] : typed)
        EXPECT_FLOAT_EQ (textToFrequency (text), hz) << text;
}

TEST (ParameterLayout, GeneratorLevelAndBypassTexts)
{
    TestProcessor p;
    auto* genOut = p.apvts.getParameter ("GENOUT");
    const std::pair<float, const char*> levels[] = { { -12.0f, "-12 dB" },
                                                     { 0.0f, "0 dB" },
                                                     { -60.0f, "-60 dB" } };
    for (const auto& [db, text] : levels)
        EXPECT_EQ (genOut->getText (genOut->convertTo0to1 (db), 1024), text);

    // The text is never cut to the host's maximum length.
    EXPECT_EQ (genOut->getText (0.0f, 3), "-60 dB");
    // Reading back accepts a leading space and the unit after the number.
    EXPECT_FLOAT_EQ (genOut->convertFrom0to1 (genOut->getValueForText (" -30 dB")), -30.0f);

    auto* bypass = p.apvts.getParameter ("BYPASS");
    EXPECT_EQ (bypass->getText (1.0f, 1024), "Bypassed");
    EXPECT_EQ (bypass->getText (0.0f, 1024), "Normal");
    // JUCE's default bool parsing does not know the words.
    EXPECT_EQ (bypass->getValueForText ("Bypassed"), 0.0f);
}

TEST (ParameterLayout, TypedFrequenciesAreSnappedAndLimitedByTheRange)
{
    TestProcessor p;
    auto* minFreq = p.apvts.getParameter ("MINFREQ");
    // abc and 0 both read as 0 Hz and are then raised to the lower limit of 10; 200k is cut to
    // 96000.
    const std::pair<const char*, float> typed[] = {
        { "1k", 1000.0f }, { "abc", 10.0f }, { "0", 10.0f }, { "200k", 96000.0f }
    };

    for (const auto& [text, hz] : typed)
        EXPECT_FLOAT_EQ (minFreq->convertFrom0to1 (minFreq->getValueForText (text)), hz) << text;

    EXPECT_FLOAT_EQ (minFreq->convertFrom0to1 (0.0f), 10.0f);
    EXPECT_FLOAT_EQ (minFreq->convertFrom0to1 (1.0f), 96000.0f);
    // The scale is logarithmic: its middle is the geometric mean, sqrt(10 * 96000) = 979.8,
    // snapped to 980 Hz. Likewise 20 Hz lies at ln(2) / ln(9600) = 0.0756.
    EXPECT_FLOAT_EQ (minFreq->convertFrom0to1 (0.5f), 980.0f);
    EXPECT_NEAR (minFreq->convertTo0to1 (20.0f), 0.0756f, 1e-4f);
    EXPECT_NEAR (minFreq->convertTo0to1 (20000.0f), 0.8289f, 1e-4f);
    EXPECT_EQ (minFreq->getText (0.0f, 1024), "10 Hz");
    EXPECT_EQ (minFreq->getText (1.0f, 1024), "96.0 kHz");
}

TEST (ParameterLayout, TextWithoutAFiniteNumberReadsAsZeroThenTheRangeLimit)
{
    TestProcessor p;

    for (const auto& row : nonnumbertexts::rows)
    {
        auto* param = p.apvts.getParameter (row.id);
        ASSERT_NE (param, nullptr) << row.id;

        // Texts and expected values are matched by index, so a new text needs an expected value at
        // the same place in each row.
        for (size_t i = 0; i < nonnumbertexts::texts.size(); ++i)
        {
            const auto* text = nonnumbertexts::texts[i];
            const float normalised = param->getValueForText (text);
            EXPECT_TRUE (std::isfinite (normalised)) << row.id << " \"" << text << "\"";
            EXPECT_EQ (param->convertFrom0to1 (normalised), row.expected[i])
                << row.id << " \"" << text << "\"";
        }
    }
}

TEST (ParameterLayout, FrequencyTooLargeForAFloatReadsAsZero)
{
    // 400 nines lie far above the largest float, about 3.4e38, and the expected reading is 0
    // rather than infinity. The same digits after "0." round to 1, which the k turns into 1000.
    const auto nines = juce::String::repeatedString ("9", 400);
    const std::pair<juce::String, float> typed[] = { { nines, 0.0f },
                                                     { nines + " Hz", 0.0f },
                                                     { "0." + nines + "k", 1000.0f } };

    for (const auto& [text, hz] : typed)
        EXPECT_EQ (textToFrequency (text), hz) << text;
}

TEST (ParameterLayout, WholeNumberSettingsTakeOnlyTheirSteps)
{
    TestProcessor p;
    auto* maxDb = p.apvts.getParameter ("MAXDB");
    juce::Array<float> seen;
    // 1001 evenly spaced positions are much finer than the ten steps, so each step is hit and a
    // value between two steps would show up in the list.
    for (int i = 0; i <= 1000; ++i)
        seen.addIfNotAlreadyThere (maxDb->convertFrom0to1 ((float) i / 1000.0f));
    seen.sort();
    EXPECT_EQ (seen, juce::Array<float> ({ 6, 12, 18, 24, 30, 36, 42, 48, 54, 60 }));

    auto* latency = p.apvts.getParameter ("LATENCY");
    // Equality is exact on purpose: 32767, one below the upper end, would reveal a step lost to
    // rounding on the way through 0..1.
    for (float v : { 0.0f, 1.0f, 16384.0f, 32767.0f, 32768.0f })
        EXPECT_EQ (latency->convertFrom0to1 (latency->convertTo0to1 (v)), v);
}

TEST (ParameterLayout, WholeNumberReadersStayInsideTheirRange)
{
    // Fractions are cut, not rounded: 7.9 gives 7. Values beyond the range go to the nearer limit
    // and NaN to the lower one. The order matters in such a reader, since casting NaN or infinity
    // to int is undefined in C++.
    const struct
    {
        float raw;
        int expected;
    } cases[] = { { 7.9f, 7 },
                  { 1.0f, 1 },
                  { 50.0f, 50 },
                  { -3.0f, 1 },
                  { 1e9f, 50 },
                  { std::numeric_limits<float>::quiet_NaN(), 1 },
                  { std::numeric_limits<float>::infinity(), 50 },
                  { -std::numeric_limits<float>::infinity(), 1 } };

    for (const auto& c : cases)
        EXPECT_EQ (wholeNumberValue (c.raw, 1, 50), c.expected) << c.raw;
}
} // namespace
