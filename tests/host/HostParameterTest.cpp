/*
 * Checks the built VST3 bundle as a host sees it: its identity, its parameter list and its saved
 * state. The fixture scans the bundle before each test, and the tests then create prepared
 * instances from the description found. Values go in normalised and are compared as displayed
 * texts, which show what the plug-in really holds after rounding to its own steps.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

namespace
{
class BuiltBundle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juce::String error;
        // A failed scan ends SetUp with a fatal failure, and GoogleTest then skips the test body,
        // so no test works with an empty description.
        ASSERT_TRUE (host.scan (error)) << error;
    }

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The
    // result may therefore be null, and callers assert on it before use.
    std::unique_ptr<juce::AudioPluginInstance> create()
    {
        juce::String error;
        auto instance = host.createInstance (48000.0, 512, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    testhost::TestHost host{ testhost::TestHost::bundleOfBinary (juce::File (TONVISOR_BUILT_VST3_BINARY)) };
};

TEST_F (BuiltBundle, DescribesItselfWithThePluginsIdentity)
{
    const auto& d = host.getDescription();
    EXPECT_EQ (d.name, "Tonvisor");
    EXPECT_EQ (d.manufacturerName, "Varnel");
    EXPECT_EQ (d.version, "1.3.5");
    EXPECT_EQ (d.pluginFormatName, "VST3");
    EXPECT_FALSE (d.isInstrument);
    EXPECT_TRUE (d.category.contains ("Fx"));
    EXPECT_TRUE (d.category.contains ("Analyzer"));
    EXPECT_EQ (d.numInputChannels, 2);
    EXPECT_EQ (d.numOutputChannels, 2);
}

TEST_F (BuiltBundle, ListsThirteenAutomatableParametersWithTheirDefaultTexts)
{
    auto instance = create();
    ASSERT_NE (instance, nullptr);

    // The order matters: entries are compared by index with the host's list, so moving a parameter
    // in the plug-in fails here even if its name and text stay the same.
    const std::pair<const char*, const char*> expected[] = {
        { "Group", "1" },
        { "Auto", "On" },
        { "Set as generator", "Off" },
        { "Generator Output", "-12 dB" },
        { "Show phase", "Off" },
        { "Latency", "0" },
        { "FFT Order", "13" },
        { "Max dB", "12" },
        { "Min Freq", "20 Hz" },
        { "Max Freq", "20.0 kHz" },
        { "Log Freq", "On" },
        { "Underlay", "0" },
        { "Bypass", "Normal" },
    };

    const auto params = testhost::listParameters (*instance);
    // Fatal on purpose, since the loop below indexes expected with the size of params.
    ASSERT_EQ (params.size(), std::size (expected));

    for (size_t i = 0; i < params.size(); ++i)
    {
        EXPECT_EQ (params[i].name, expected[i].first) << i;
        EXPECT_EQ (params[i].text, expected[i].second) << expected[i].first;
        EXPECT_TRUE (params[i].automatable) << expected[i].first;
    }

    EXPECT_EQ (instance->getLatencySamples(), 0);
    EXPECT_EQ (instance->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (instance->acceptsMidi());
}

TEST_F (BuiltBundle, ParametersSetByTheHostSurviveSaveAndRestoreIntoANewInstance)
{
    auto first = create();
    ASSERT_NE (first, nullptr);

    // Normalised values from 0 to 1, chosen to differ from the defaults: Log Freq goes from On to
    // 0, Show phase from Off to 1. A setting left at its default would pass the restore check even
    // if nothing had been restored.
    const std::pair<const char*, float> settings[] = { { "Max dB", 0.5f },
                                                       { "Log Freq", 0.0f },
                                                       { "Latency", 0.25f },
                                                       { "Show phase", 1.0f },
                                                       { "Min Freq", 0.3f } };
    for (const auto& [name, value] : settings)
    {
        auto* p = testhost::findParameter (*first, name);
        ASSERT_NE (p, nullptr) << name;
        testhost::setParameter (*p, value);
    }

    // The plug-in snaps what the host sets; its texts say what it holds.
    for (const auto& [name, value] : settings)
        EXPECT_NE (testhost::findParameter (*first, name)->getCurrentValueAsText(),
                   testhost::findParameter (*create(), name)->getCurrentValueAsText())
            << name << " kept its default";

    const auto state = testhost::saveState (*first);
    // An empty block would make the restore below meaningless, so the test stops here.
    ASSERT_GT (state.getSize(), 0u);

    // Starts with default values while the first instance is still alive, so a matching text must
    // come from the restored state.
    auto second = create();
    ASSERT_NE (second, nullptr);
    testhost::restoreState (*second, state);

    for (const auto& [name, value] : settings)
    {
        auto* restored = testhost::findParameter (*second, name);
        auto* original = testhost::findParameter (*first, name);
        // Both sides have been through the plug-in's own rounding, so the texts can be compared
        // exactly, where the raw floats set above might not match.
        EXPECT_EQ (restored->getCurrentValueAsText(), original->getCurrentValueAsText()) << name;
    }
}
} // namespace
