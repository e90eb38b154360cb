#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qel
{

/** The embedded DejaVu Sans Book at JUCE's default height. The typeface is made once per process, on the
    first call, which allocates; any thread may call, and callers arriving during the creation wait for it. */
juce::Font getEmbeddedTypeface();

/** The byte count handed to the typeface creation: the font file and the two zero bytes after it. */
size_t getEmbeddedTypefaceDataSize() noexcept;

/** Owns the process's one typeface made from the embedded font data.

    Made once under the singleton's lock, so concurrent first callers wait for it. It goes with JUCE's own
    shutdown rather than at static destruction, which runs after JUCE's leak checks, and takes the glyphs it
    cached with it. */
struct EmbeddedTypefaceHolder : public juce::DeletedAtShutdown
{
    EmbeddedTypefaceHolder();
    ~EmbeddedTypefaceHolder() override;

    /** Any thread; the first call of the process makes the typeface, which allocates. */
    static juce::Typeface::Ptr getTypeface();

    const juce::Typeface::Ptr typeface;

    JUCE_DECLARE_SINGLETON (EmbeddedTypefaceHolder, false)
};

} // namespace qel
