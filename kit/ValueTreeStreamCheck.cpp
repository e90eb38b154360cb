#include "kit/ValueTreeStreamCheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace qel
{
namespace
{
// The type markers of juce::var's stream format (juce_Variant.cpp).
enum VarMarker : uint8_t
{
    intMarker = 1,
    boolTrueMarker = 2,
    boolFalseMarker = 3,
    doubleMarker = 4,
    stringMarker = 5,
    int64Marker = 6,
    arrayMarker = 7,
    binaryMarker = 8,
    undefinedMarker = 9
};

/** Well-formed UTF-8 by lead byte (RFC 3629, table 3-7 of the Unicode standard): the sequence's length
    and the range of the byte after the lead, which rules out overlong forms, surrogates and code points
    above U+10FFFF; the bytes after that are continuation bytes. */
struct Utf8Lead
{
    uint8_t firstLead, lastLead, length, secondLow, secondHigh;
};

constexpr Utf8Lead utf8Leads[] = {
    { 0xc2, 0xdf, 2, 0x80, 0xbf }, { 0xe0, 0xe0, 3, 0xa0, 0xbf }, { 0xe1, 0xec, 3, 0x80, 0xbf },
    { 0xed, 0xed, 3, 0x80, 0x9f }, { 0xee, 0xef, 3, 0x80, 0xbf }, { 0xf0, 0xf0, 4, 0x90, 0xbf },
    { 0xf1, 0xf3, 4, 0x80, 0xbf }, { 0xf4, 0xf4, 4, 0x80, 0x8f },
};

/** Length of the valid UTF-8 sequence at the start of the bytes, or 0 when there is none. */
size_t utf8SequenceLength (const uint8_t* p, size_t available) noexcept
{
    const auto lead = p[0];

    if (lead < 0x80)
        return 1;

    for (const auto& rule : utf8Leads)
    {
        if (lead < rule.firstLead || lead > rule.lastLead)
            continue;

        if (available < rule.length || p[1] < rule.secondLow || p[1] > rule.secondHigh)
            return 0;

        for (size_t i = 2; i < rule.length; ++i)
            if ((p[i] & 0xc0) != 0x80)
                return 0;

        return rule.length;
    }

    return 0;
}

/** How many bytes of valid UTF-8 come before the first zero byte or the first byte that starts no
    valid sequence. A zero is never part of a sequence, so the run cannot pass a terminator. */
size_t validUtf8Run (const uint8_t* p, size_t available) noexcept
{
    size_t n = 0;

    while (n < available && p[n] != 0)
    {
        const auto sequence = utf8SequenceLength (p + n, available - n);

        if (sequence == 0)
            break;

        n += sequence;
    }

    return n;
}

class StreamWalker
{
public:
    StreamWalker (const uint8_t* bytes, size_t size) noexcept
        : next (bytes)
        , remaining (size)
    {
    }

    bool walkTree (int depth) noexcept
    {
        const uint8_t* typeName = nullptr;
        size_t typeLength = 0;
        int numProperties = 0, numChildren = 0;

        if (depth > ValueTreeStreamCheck::maxDepth || !readName (typeName, typeLength) ||
            !readCount (numProperties))
            return false;

        for (int i = 0; i < numProperties; ++i)
        {
            const uint8_t* name = nullptr;
            size_t length = 0;

            if (!readName (name, length) || !walkVar (depth, depth == 2 && isValueName (name, length)))
                return false;
        }

        if (!readCount (numChildren))
            return false;

        for (int i = 0; i < numChildren; ++i)
            if (!walkTree (depth + 1))
                return false;

        return true;
    }

    bool atEnd() const noexcept { return remaining == 0; }

private:
    static bool isValueName (const uint8_t* name, size_t length) noexcept
    {
        return length == 5 && std::memcmp (name, "value", 5) == 0;
    }

    bool skip (size_t n) noexcept
    {
        if (n > remaining)
            return false;

        next += n;
        remaining -= n;
        return true;
    }

    // JUCE's compressed int: a byte holding the number of little-endian bytes that follow (at most
    // four) and the sign in its top bit. JUCE negates the magnitude as an int, so anything above
    // INT_MAX, or any negative count, is refused; a count must also fit the bytes left.
    bool readCount (int& count) noexcept
    {
        if (remaining == 0)
            return false;

        const auto sizeByte = *next;
        const size_t numBytes = sizeByte & 0x7f;

        if (numBytes > 4 || !skip (1) || remaining < numBytes)
            return false;

        uint32_t magnitude = 0;

        for (size_t i = 0; i < numBytes; ++i)
            magnitude |= (uint32_t) next[i] << (8 * i);

        skip (numBytes);

        if (magnitude > (uint32_t) std::numeric_limits<int>::max() ||
            ((sizeByte & 0x80) != 0 && magnitude != 0) || magnitude > remaining)
            return false;

        count = (int) magnitude;
        return true;
    }

    // A zero-terminated, non-empty, valid UTF-8 name; JUCE's reader takes an empty one as the end
    // of the data or skips it without reading its value.
    bool readName (const uint8_t*& name, size_t& length) noexcept
    {
        name = next;
        length = validUtf8Run (name, remaining);

        return length > 0 && length < remaining && name[length] == 0 && skip (length + 1);
    }

    static bool isTerminatedUtf8 (const uint8_t* text, size_t size) noexcept
    {
        return size > 0 && validUtf8Run (text, size) == size - 1 && text[size - 1] == 0;
    }

    bool readFiniteDouble (bool nonFiniteAllowed) noexcept
    {
        double value = 0.0;

        if (remaining < sizeof (value))
            return false;

        std::memcpy (&value, next, sizeof (value)); // little-endian, as JUCE writes it on this platform
        skip (sizeof (value));
        return nonFiniteAllowed || std::isfinite (value);
    }

    // A var: its size as a compressed int (0 is void), then a marker and the payload.
    bool walkVar (int depth, bool nonFiniteAllowed) noexcept
    {
        int size = 0;

        if (!readCount (size))
            return false;

        if (size == 0)
            return true;

        const auto marker = *next;
        skip (1);
        const auto payload = (size_t) size - 1;

        switch (marker)
        {
            case intMarker:
                return payload == 4 && skip (4);
            case int64Marker:
                return payload == 8 && skip (8);
            case boolTrueMarker:
            case boolFalseMarker:
            case undefinedMarker:
                return payload == 0;
            case doubleMarker:
                return payload == 8 && readFiniteDouble (nonFiniteAllowed);
            case stringMarker:
            {
                const auto* text = next;
                return skip (payload) && isTerminatedUtf8 (text, payload);
            }
            case binaryMarker:
                return skip (payload);
            case arrayMarker:
            {
                const auto before = remaining;
                int numElements = 0;

                if (depth + 1 > ValueTreeStreamCheck::maxDepth || !readCount (numElements))
                    return false;

                for (int i = 0; i < numElements; ++i)
                    if (!walkVar (depth + 1, false))
                        return false;

                return before - remaining == payload;
            }
            default:
                return false;
        }
    }

    const uint8_t* next;
    size_t remaining;
};
} // namespace

bool ValueTreeStreamCheck::isSafeToRead (const void* data, size_t numBytes) noexcept
{
    if (data == nullptr)
        return false;

    StreamWalker walker (static_cast<const uint8_t*> (data), numBytes);
    return walker.walkTree (1) && walker.atEnd();
}

} // namespace qel
