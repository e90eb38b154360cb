/*
 * Shows or hides a full-panel warning by polling an atomic flag that it holds by reference, so the
 * flag's owner has to outlive the panel. The text is put together once at construction and only
 * drawn afterwards.
 */
#include "editor/UnexpectedBypassOverlay.h"

UnexpectedBypassOverlay::UnexpectedBypassOverlay (const std::atomic<bool>& notProcessing)
    : notProcessingFlag (notProcessing)
    , message (makeMessage())
{
    // Takes the flag's state at once rather than at the first tick; the parent must add the panel
    // without forcing it visible.
    setVisible (notProcessingFlag.load());
    startTimer (33);
}

UnexpectedBypassOverlay::~UnexpectedBypassOverlay()
{
    // Stops the ticks before the members that timerCallback uses are destroyed.
    stopTimer();
}

juce::String UnexpectedBypassOverlay::makeMessage()
{
    const char* const lines[] = {
        "UNEXPECTED BYPASS!",
        "",
        "Your DAW is preventing this plugin to work properly by suspending plugins processing.",
        "It may think there shouldn't be any audio through this track.",
        "(This can also happen when the bypass parameter shown by the DAW isn't tied to the one of the "
        "plugin)",
        "",
        "If possible, disable this feature in your DAW settings, or try to enable input monitoring on this "
        "track, or put a dummy tone generator in your chain...",
        "or anything else that will force your DAW to execute this track plugins.",
        "",
        "Note that with AUTO enabled, this plugin needs to find the order of execution of the instances.",
        "It is not possible in this state! If you change the order of the instances right now, they will "
        "probably end up inverted.",
        "",
    };

    juce::String text;

    // An empty entry becomes a blank line; neighbouring literals without a comma between them form
    // one entry.
    for (const auto* line : lines)
        text << line << "\n";

    return text;
}

void UnexpectedBypassOverlay::timerCallback()
{
    // The timer keeps running while the panel is hidden, which is how it can show itself again.
    const bool shouldShow = notProcessingFlag.load();

    if (shouldShow != isVisible())
        setVisible (shouldShow);
}

void UnexpectedBypassOverlay::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (fontHeight);
    // Leaves 30 pixels free on each side; jmax keeps the width from going negative in a panel
    // narrower than 60. The scale of 1.0 forbids squeezing the text horizontally.
    g.drawFittedText (message, juce::Rectangle<int> (30, 0, juce::jmax (0, getWidth() - 60), getHeight()),
                      juce::Justification::centred, 100, 1.0f);
}
