// The README's first command ends here: the installed plug-in, loaded as a DAW loads it.
#include "TestHost.h"

#include <iostream>

namespace
{
int fail (const juce::String& message)
{
    // Returns the exit code along with printing, so that a caller can report and leave in one
    // statement.
    std::cerr << "tonvisor_demo: " << message << std::endl;
    return 1;
}

/** A parameter's text with its unit: the host's label, or the unit of a setting whose text has none. */
juce::String withUnit (const juce::String& name, const juce::String& text, const juce::String& label)
{
    // A label from the plug-in wins; the names below are consulted only when it is empty.
    if (label.isNotEmpty())
        return text + " " + label;

    if (name == "Latency")
        return text + " samples";

    // The text holds the exponent: "12" becomes "12 (4096 points)".
    if (name == "FFT Order")
        return text + " (" + juce::String (1 << text.getIntValue()) + " points)";

    if (name == "Underlay" && text == "0")
        return text + " (off)";

    return text;
}

juce::String withUnit (const juce::AudioProcessorParameter& parameter)
{
    return withUnit (parameter.getName (100), parameter.getCurrentValueAsText(), parameter.getLabel());
}

// Returns the process's exit code: 0 only if the state survives the round trip, 1 as soon as a
// step fails.
int runDemo (const juce::File& bundle)
{
    // Declared before both instances, so it is destroyed after them.
    testhost::TestHost host (bundle);
    juce::String error;

    if (!host.scan (error))
        return fail (error);

    const auto& d = host.getDescription();
    std::cout << "Loaded " << d.name << " " << d.version << " by " << d.manufacturerName << " ("
              << d.pluginFormatName << ", " << d.category << ") from " << bundle.getFullPathName() << "\n\n";

    auto instance = host.createInstance (48000.0, 512, error);
    if (instance == nullptr)
        return fail (error);

    std::cout << "Parameters:\n";
    for (const auto& p : testhost::listParameters (*instance))
        std::cout << "  " << p.name.paddedRight (' ', 18) << withUnit (p.name, p.text, p.label) << "\n";

    auto* maxDb = testhost::findParameter (*instance, "Max dB");
    if (maxDb == nullptr)
        return fail ("no Max dB parameter");

    testhost::setParameter (*maxDb, 1.0f);
    // Taken after the change, so that the state carries the new Max dB value.
    const auto state = testhost::saveState (*instance);

    // The first instance stays alive beside this one, as its value is what the restored one is
    // compared with.
    auto restored = host.createInstance (48000.0, 512, error);
    if (restored == nullptr)
        return fail (error);

    testhost::restoreState (*restored, state);
    const auto restoredText = withUnit (*testhost::findParameter (*restored, "Max dB"));

    std::cout << "\nState round trip: Max dB set to " << withUnit (*maxDb) << ", saved ("
              << (int) state.getSize() << " bytes) and restored into a new instance: " << restoredText
              << "\n";

    // Compares the displayed texts, not the raw values, so a difference too small to show in the
    // text still passes.
    return restoredText == withUnit (*maxDb) ? 0 : fail ("state round trip lost Max dB");
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const auto bundle = argc > 1 ? juce::File (juce::String (argv[1]))
                                 : testhost::TestHost::installedBundle (TONVISOR_PRODUCT_NAME);
    // The result is kept so that runDemo's host and instances are gone before deleteAll, which in
    // turn must run while JUCE is still initialised.
    const auto result = runDemo (bundle);
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
