#pragma once

#include <juce_core/juce_core.h>

namespace qel
{

/** True when reply is an acceptable latest-version reply (digits and full stops only, not empty, not
    currentVersion itself) whose first differing part is greater than currentVersion's. Parts are
    compared as digit strings, so a part of any length is exact. Any thread; pure, allocates. */
bool isNewerRelease (const juce::String& reply, const juce::String& currentVersion);

} // namespace qel
