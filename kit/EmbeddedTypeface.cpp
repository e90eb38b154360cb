#include "kit/EmbeddedTypeface.h"

#include "TonvisorBinaryData.h"

namespace qel
{

juce::Font getEmbeddedTypeface()
{
    return juce::Font (EmbeddedTypefaceHolder::getTypeface());
}

size_t getEmbeddedTypefaceDataSize() noexcept
{
    // The binary data carries two zero bytes after the file's own.
    return (size_t) TonvisorBinary::DejaVuSans_ttfSize + 2;
}

//==============================================================================
JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaceHolder)

EmbeddedTypefaceHolder::EmbeddedTypefaceHolder()
    : typeface (juce::Typeface::createSystemTypefaceFor (TonvisorBinary::DejaVuSans_ttf,
                                                         getEmbeddedTypefaceDataSize()))
{
}

EmbeddedTypefaceHolder::~EmbeddedTypefaceHolder()
{
    clearSingletonInstance();
}

juce::Typeface::Ptr EmbeddedTypefaceHolder::getTypeface()
{
    return getInstance()->typeface;
}

} // namespace qel
