#include "kit/VersionCompare.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace qel
{

namespace
{
// Moves pos to the full stop that ends the part (or the end) and returns the part's digits without
// leading zeros; a part at or past the end is empty, which reads as 0.
std::string_view nextPart (std::string_view text, size_t& pos)
{
    const auto start = std::min (pos, text.size());
    auto end = text.find ('.', start);

    if (end == std::string_view::npos)
        end = text.size();

    pos = end;
    auto part = text.substr (start, end - start);

    while (!part.empty() && part.front() == '0')
        part.remove_prefix (1);

    return part;
}

// Digit strings without leading zeros order by length first, then character by character.
int comparePart (std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;

    return a.compare (b);
}
} // namespace

bool isNewerRelease (const juce::String& reply, const juce::String& currentVersion)
{
    if (reply.isEmpty() || reply == currentVersion || !reply.containsOnly ("0123456789."))
        return false;

    const auto current = currentVersion.toStdString();
    const auto latest = reply.toStdString();
    size_t i = 0, j = 0;

    for (;;)
    {
        if (i >= current.size() && j >= latest.size())
            return false;

        const auto result = comparePart (nextPart (current, i), nextPart (latest, j));

        if (result != 0)
            return result < 0;

        ++i;
        ++j;
    }
}

} // namespace qel
