/*
 * Keeps the look registered for its lifetime and answers every typeface request with the embedded
 * one.
 */
#include "kit/MyLookAndFeel.h"

#include "kit/LookAndFeelRegistry.h"

namespace qel
{

MyLookAndFeel::MyLookAndFeel()
    : juce::LookAndFeel_V4 (getKitColourScheme())
{
    LookAndFeelRegistry::add (*this);
    setDefaultSansSerifTypeface (getEmbeddedTypeface().getTypefacePtr());
    setKitColourDefaults();
}

MyLookAndFeel::~MyLookAndFeel()
{
    LookAndFeelRegistry::remove (*this);
}

juce::Typeface::Ptr MyLookAndFeel::getTypefaceForFont (const juce::Font&)
{
    // The requested font's name and style make no difference here.
    return getEmbeddedTypefacePtr();
}

} // namespace qel
