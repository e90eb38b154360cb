// The README's first command ends here: the installed plug-in, loaded as a DAW loads it.
#include "TestHost.h"

#include <iostream>

namespace
{
// Returns 1 so that a caller can write return fail (...) and the value ends up as the exit code of
// main.
int fail (const juce::String& message)
{
    std::cerr << "tonvisor_demo: " << message << std::endl;
    return 1;
}

int runDemo (const juce::File& bundle)
{
    testhost::TestHost host (bundle);
    juce::String error;

    // Has to come first, because it fills the description that getDescription and createInstance
    // use.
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
        std::cout << "  " << p.name.paddedRight (' ', 18) << p.text << "\n";

    auto* maxDb = testhost::findParameter (*instance, "Max dB");
    if (maxDb == nullptr)
        return fail ("no Max dB parameter");

    // The value is normalised, so 1.0f is the top of the parameter's range and not 1 dB.
    testhost::setParameter (*maxDb, 1.0f);
    const auto state = testhost::saveState (*instance);

    // The first instance stays alive, so its text can still be compared with the restored one at
    // the end.
    auto restored = host.createInstance (48000.0, 512, error);
    if (restored == nullptr)
        return fail (error);

    testhost::restoreState (*restored, state);
    const auto restoredText = testhost::findParameter (*restored, "Max dB")->getCurrentValueAsText();

    std::cout << "\nState round trip: Max dB set to " << maxDb->getCurrentValueAsText() << ", saved ("
              << (int) state.getSize() << " bytes) and restored into a new instance: " << restoredText
              << "\n";

    // Compares the displayed texts, so the check covers the value as a user would read it.
    return restoredText == maxDb->getCurrentValueAsText() ? 0 : fail ("state round trip lost Max dB");
}
} // namespace

int main (int argc, char** argv)
{
    // Must outlive all use of JUCE below, since it sets up the message manager and shuts it down
    // when main ends.
    juce::ScopedJuceInitialiser_GUI juce;
    const auto bundle = argc > 1 ? juce::File (juce::String (argv[1]))
                                 : testhost::TestHost::installedBundle ("Varnel_Tonvisor");
    const auto result = runDemo (bundle);
    // By now runDemo has returned, which destroyed the host and both instances before JUCE's
    // shutdown objects go.
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
