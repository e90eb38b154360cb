#pragma once

#include "kit/UndoManagerSetup.h"

namespace qel
{

/** An undo set-up's timer tick and key listener, for tests to call as JUCE does. Message thread. */
struct UndoManagerSetupTestAccess
{
    void timerCallback() { setup.timerCallback(); }

    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent)
    {
        return setup.keyPressed (key, originatingComponent);
    }

    UndoManagerSetup& setup;
};

} // namespace qel
