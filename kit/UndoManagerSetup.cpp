#include "kit/UndoManagerSetup.h"

namespace qel
{

const juce::KeyPress UndoManagerSetup::undoKey{ 'z', juce::ModifierKeys::ctrlModifier, 0 };
const juce::KeyPress UndoManagerSetup::redoKey{ 'y', juce::ModifierKeys::ctrlModifier, 0 };
const juce::KeyPress UndoManagerSetup::alternativeRedoKey{
    'z', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0
};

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
    if (key == undoKey)
    {
        undoManager.undo();
        return true;
    }

    if (key == redoKey || key == alternativeRedoKey)
    {
        undoManager.redo();
        return true;
    }

    return false;
}

} // namespace qel
