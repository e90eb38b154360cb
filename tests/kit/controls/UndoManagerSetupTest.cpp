/*
 * Checks where one undo step ends and the next begins, and which key presses undo, redo or pass
 * on, by driving a qel::UndoManagerSetup against the test processor's undo manager. Each edit is
 * flushed at once and the timer callback is called by hand, so a test decides which edits fall
 * between two ticks. Mouse buttons are simulated through JUCE's global modifier state. The key
 * tests first park the parameter in the middle of a three-value history, so that undo, redo and no
 * action each leave a different value.
 */
#include "kit/UndoManagerSetup.h"
#include "support/MouseDriver.h"
#include "support/TestProcessor.h"
#include "support/UndoManagerSetupTestAccess.h"

#include <gtest/gtest.h>

namespace
{

class UndoSetup : public ::testing::Test
{
protected:
    /** A parameter edit as the host or an attachment makes it, recorded once the state is flushed. */
    void editGroup (float value)
    {
        processor.setValue (ParamIds::group, value);
        // JUCE's parameter tree state otherwise picks up changes later, on its own timer. Copying
        // the state forces that now, so the edit reaches the undo manager before the next tick or
        // undo.
        processor.apvts.copyState();
    }

    float group() const { return processor.value (ParamIds::group); }

    ScopedCurrentModifiers noButtons;
    TestProcessor processor;
    juce::Component window;
    // Built from the processor's undo manager and the window, so it is declared after both; as
    // members are destroyed in reverse order, it is also gone before them.
    qel::UndoManagerSetup setup{ processor.undoManager, window };
    qel::UndoManagerSetupTestAccess access{ setup };
};

TEST_F (UndoSetup, EveryTickWithoutAButtonStartsANewUndoStep)
{
    editGroup (5.0f);
    access.timerCallback();
    editGroup (6.0f);
    access.timerCallback();
    editGroup (7.0f);

    // A tick lies between each pair of edits, so there are three steps and the undos walk 7 -> 6
    // -> 5 -> 1.
    processor.undoManager.undo();
    EXPECT_FLOAT_EQ (group(), 6.0f);
    processor.undoManager.undo();
    EXPECT_FLOAT_EQ (group(), 5.0f);
    processor.undoManager.undo();
    EXPECT_FLOAT_EQ (group(), 1.0f) << "GROUP's default";
}

TEST_F (UndoSetup, EditsInOneTickShareAnUndoStep)
{
    access.timerCallback();
    editGroup (5.0f);
    editGroup (6.0f);

    processor.undoManager.undo();
    EXPECT_FLOAT_EQ (group(), 1.0f);
}

TEST_F (UndoSetup, NoTransactionWhileAButtonIsHeldThenOneAfterRelease)
{
    struct Case
    {
        const char* name;
        int button;
    };
    const Case cases[] = { { "left", juce::ModifierKeys::leftButtonModifier },
                           { "right", juce::ModifierKeys::rightButtonModifier },
                           { "middle", juce::ModifierKeys::middleButtonModifier } };

    float value = 2.0f;

    for (const auto& c : cases)
    {
        // Opens a new step, so that the drag cannot join an edit made before it.
        access.timerCallback();
        const auto before = group();

        // Three seconds of a drag: six ticks with the button down.
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (c.button);

        for (int tick = 0; tick < 6; ++tick)
        {
            editGroup (value++);
            access.timerCallback();
        }

        juce::ModifierKeys::currentModifiers = {};
        // The first tick without a button opens the step that the next edit goes into.
        access.timerCallback();
        editGroup (value++);

        // In the first round the drag writes 2 to 7, the edit after release writes 8 and value
        // ends at 9. One undo gives 9 - 2 = 7, the next gives the 1 read into before.
        processor.undoManager.undo();
        EXPECT_FLOAT_EQ (group(), value - 2.0f) << c.name << ": the edit after release is its own step";
        processor.undoManager.undo();
        EXPECT_FLOAT_EQ (group(), before) << c.name << ": the whole drag is one step";
        // Both redos return to the last edit, 8 in the first round, which the next round reads as
        // its starting value. Clearing the history then keeps that round's undos to its own steps.
        processor.undoManager.redo();
        processor.undoManager.redo();
        processor.undoManager.clearUndoHistory();
    }
}

TEST_F (UndoSetup, ConstructionStartsAFreshStep)
{
    editGroup (5.0f);
    // No tick runs between the two edits, so only this construction can have separated them.
    qel::UndoManagerSetup second{ processor.undoManager, window };
    editGroup (6.0f);

    processor.undoManager.undo();
    EXPECT_FLOAT_EQ (group(), 5.0f);
}

enum class Action
{
    undo,
    redo,
    none
};

struct KeyCase
{
    const char* name;
    int keyCode, modifiers;
    juce::juce_wchar textCharacter;
    Action expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo (const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier,
              alt = juce::ModifierKeys::altModifier, left = juce::ModifierKeys::leftButtonModifier;

class UndoKeys : public UndoSetup, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P (UndoKeys, UndoRedoOrPassOn)
{
    // GROUP 1 -> 5 -> 6 in two steps, then one undo: undo goes to 1, redo to 6, neither stays at 5.
    access.timerCallback();
    editGroup (5.0f);
    access.timerCallback();
    editGroup (6.0f);
    // Opens a step that stays empty; the undo below still takes back the last edit, 6 to 5.
    access.timerCallback();
    processor.undoManager.undo();
    ASSERT_FLOAT_EQ (group(), 5.0f);

    const auto& c = GetParam();
    const bool usedUp = access.keyPressed (juce::KeyPress (c.keyCode, c.modifiers, c.textCharacter), &window);

    const float expected = c.expected == Action::undo ? 1.0f : c.expected == Action::redo ? 6.0f : 5.0f;
    EXPECT_FLOAT_EQ (group(), expected) << c.name;
    EXPECT_EQ (usedUp, c.expected != Action::none) << c.name;
}

// The case of the key code must not matter, but extra modifiers do: Alt, a held mouse button, or
// Shift with Y turn a known shortcut into a key that is passed on.
INSTANTIATE_TEST_SUITE_P (
    Kit, UndoKeys,
    ::testing::Values (KeyCase{ "Ctrl+Z", 'z', ctrl, 0, Action::undo },
                       KeyCase{ "Ctrl+upper-case Z", 'Z', ctrl, 0, Action::undo },
                       KeyCase{ "Ctrl+Z with a text character", 'z', ctrl, 'z', Action::undo },
                       KeyCase{ "Ctrl+Y", 'y', ctrl, 0, Action::redo },
                       KeyCase{ "Ctrl+upper-case Y", 'Y', ctrl, 0, Action::redo },
                       KeyCase{ "Ctrl+Shift+Z", 'z', ctrl | shift, 0, Action::redo },
                       KeyCase{ "Ctrl+Shift+upper-case Z", 'Z', ctrl | shift, 0, Action::redo },
                       KeyCase{ "Z alone", 'z', 0, 0, Action::none },
                       KeyCase{ "Ctrl+Alt+Z", 'z', ctrl | alt, 0, Action::none },
                       KeyCase{ "Ctrl+Z with a mouse button held", 'z', ctrl | left, 0, Action::none },
                       KeyCase{ "Ctrl+Shift+Y", 'y', ctrl | shift, 0, Action::none },
                       KeyCase{ "Shift+Z", 'z', shift, 0, Action::none },
                       KeyCase{ "Ctrl+X", 'x', ctrl, 0, Action::none }));

TEST_F (UndoSetup, UndoAndRedoKeysAreUsedUpWithNothingToDo)
{
    // With an empty history nothing can change, yet the keys must still return true, so they do
    // not travel on as unhandled.
    processor.undoManager.clearUndoHistory();

    for (const auto& key : { juce::KeyPress ('z', ctrl, 0), juce::KeyPress ('y', ctrl, 0),
                             juce::KeyPress ('z', ctrl | shift, 0) })
        EXPECT_TRUE (access.keyPressed (key, &window)) << key.getTextDescription();

    EXPECT_FLOAT_EQ (group(), 1.0f);
}

} // namespace
