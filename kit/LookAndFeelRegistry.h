#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace qel
{

/** The kit look-and-feels alive in the process, in the order they were built.

    JUCE holds its default look-and-feel by weak reference only, so the kit keeps the live ones to hand the
    role on when the default goes: the one built last among those left takes it, so that a window still
    open keeps the kit's look, and only when none is left does JUCE fall back to its own. Message thread
    only; adding may allocate. */
struct LookAndFeelRegistry
{
    /** Enters lookAndFeel and makes it the process-wide default. */
    static void add (juce::LookAndFeel& lookAndFeel);

    /** Takes lookAndFeel out; when it was the default, the one entered last of those left takes the role. */
    static void remove (juce::LookAndFeel& lookAndFeel);

private:
    static std::vector<juce::LookAndFeel*>& live();
};

} // namespace qel
