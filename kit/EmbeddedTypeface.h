#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qel
{

/** The embedded DejaVu Sans Book at JUCE's default height. The typeface is made once per process, on the
    first call, which allocates; any thread may call, and callers arriving during the creation wait for it. */
juce::Font getEmbeddedTypeface();

/** The same process-wide typeface itself, without a font around it; same threads and first-call rule. */
juce::Typeface::Ptr getEmbeddedTypefacePtr();

/** The byte count handed to the typeface creation: the font file and the two zero bytes after it. */
size_t getEmbeddedTypefaceDataSize() noexcept;

} // namespace qel
