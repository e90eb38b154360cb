#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

/** Connects a window to its processor's undo manager: a new transaction every 500 ms unless a mouse
    button is held (a whole drag stays one undo step), and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z as undo
    and redo keys. Message thread only; never locks. */
class UndoManagerSetup : private juce::Timer, private juce::KeyListener
{
public:
    /** Registers as key listener of keyTarget, which must not outlive this object. */
    UndoManagerSetup (juce::UndoManager& undoManagerToUse, juce::Component& keyTarget);
    ~UndoManagerSetup() override;

private:
    friend struct UndoManagerSetupTestAccess;

    // Message thread, every 500 ms.
    void timerCallback() override;

    // Message thread. The three keys are used up even when there is nothing to undo or redo.
    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;

    juce::UndoManager& undoManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UndoManagerSetup)
};

} // namespace qel
