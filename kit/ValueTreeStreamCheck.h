#pragma once

#include <cstddef>

namespace qel
{

/** Walks JUCE's binary value-tree stream format without building anything, and tells whether
    juce::ValueTree::readFromStream would read the bytes as exactly one tree without trusting a count
    it cannot keep, recursing without bound, or taking in text or numbers that JUCE mishandles.

    JUCE's reader believes every count and nests as deep as the bytes say, so a damaged or hostile
    saved state can overflow the stack, ask for gigabytes or spin for minutes; invalid UTF-8 names are
    adopted but written back unreadable, and a non-finite number that JUCE formats as text is undefined
    behaviour. A stream passes when:
    - it holds one tree and nothing after it;
    - trees and arrays nest at most maxDepth levels (the root is level 1);
    - every count and size is a non-negative int that the remaining bytes can hold, every claimed
      property, child and array element is present, and every value has the size JUCE writes for it;
    - every type name, property name and string is valid UTF-8 as JUCE writes it (names non-empty and
      zero-terminated, strings zero-terminated once, at their end);
    - every double is finite, except the "value" of a child of the root: that is a parameter's value,
      which the processor base mends itself. */
class ValueTreeStreamCheck
{
public:
    /** The saved state is one tree of parameter children: eight levels are ample. */
    static constexpr int maxDepth = 8;

    // Any thread; allocates nothing, locks nothing; one pass over the bytes.
    static bool isSafeToRead (const void* data, size_t numBytes) noexcept;
};

} // namespace qel
