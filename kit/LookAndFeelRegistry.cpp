#include "kit/LookAndFeelRegistry.h"

#include <algorithm>

namespace qel
{

void LookAndFeelRegistry::add (juce::LookAndFeel& lookAndFeel)
{
    live().push_back (&lookAndFeel);
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
}

void LookAndFeelRegistry::remove (juce::LookAndFeel& lookAndFeel)
{
    auto& all = live();
    all.erase (std::remove (all.begin(), all.end(), &lookAndFeel), all.end());

    // A window closing while another is open must not leave that one on JUCE's own look.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == &lookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel (all.empty() ? nullptr : all.back());
}

std::vector<juce::LookAndFeel*>& LookAndFeelRegistry::live()
{
    static std::vector<juce::LookAndFeel*> lookAndFeels;
    return lookAndFeels;
}

} // namespace qel
