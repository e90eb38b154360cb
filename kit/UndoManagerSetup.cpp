#include "kit/UndoManagerSetup.h"

namespace qel
{

UndoManagerSetup::UndoManagerSetup (juce::UndoManager& undoManagerToUse, juce::Component& keyTarget)
    : undoManager (undoManagerToUse)
{
    keyTarget.addKeyListener (this);
    timerCallback();
    startTimer (500);
}

UndoManagerSetup::~UndoManagerSetup()
{
    stopTimer();
}

void UndoManagerSetup::timerCallback()
{
    // Held open while a button is down, so a drag is undone as one step.
    if (!juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
        undoManager.beginNewTransaction();
}

bool UndoManagerSetup::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // Made here rather than as statics: JUCE's leak detector counts KeyPress objects at shutdown.
    constexpr int ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier;

    if (key == juce::KeyPress ('z', ctrl, 0))
    {
        undoManager.undo();
        return true;
    }

    if (key == juce::KeyPress ('y', ctrl, 0) || key == juce::KeyPress ('z', ctrl | shift, 0))
    {
        undoManager.redo();
        return true;
    }

    return false;
}

} // namespace qel
