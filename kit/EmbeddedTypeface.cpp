#include "kit/EmbeddedTypeface.h"

#include "TonvisorBinaryData.h"

namespace qel
{
namespace
{
/** Owns the process's one typeface made from the embedded font data.

    Made once under the singleton's lock, so concurrent first callers wait for it. It goes with JUCE's own
    shutdown rather than at static destruction, which runs after JUCE's leak checks, and takes the glyphs it
    cached with it. */
struct EmbeddedTypefaceHolder : public juce::DeletedAtShutdown
{
    EmbeddedTypefaceHolder()
        : typeface (juce::Typeface::createSystemTypefaceFor (TonvisorBinary::DejaVuSans_ttf,
                                                             getEmbeddedTypefaceDataSize()))
    {
    }

    ~EmbeddedTypefaceHolder() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr typeface;

    JUCE_DECLARE_SINGLETON (EmbeddedTypefaceHolder, false)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaceHolder)
} // namespace

juce::Typeface::Ptr getEmbeddedTypefacePtr()
{
    return EmbeddedTypefaceHolder::getInstance()->typeface;
}

juce::Font getEmbeddedTypeface()
{
    return juce::Font (getEmbeddedTypefacePtr());
}

size_t getEmbeddedTypefaceDataSize() noexcept
{
    // The binary data carries two zero bytes after the file's own.
    return (size_t) TonvisorBinary::DejaVuSans_ttfSize + 2;
}

} // namespace qel
