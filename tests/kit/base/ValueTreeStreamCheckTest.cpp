/*
 * Compares the verdicts of isSafeToRead with known answers, from a table of named streams and a
 * second table of type names at the limits of UTF-8. Intact streams are written from real trees by
 * streamOf, while StreamBytes spells out most of the malformed ones byte by byte. The final test
 * gives the accepted streams of the first table to JUCE's own reader, which ties the check's
 * verdict to what the reader really does.
 */
#include "kit/ValueTreeStreamCheck.h"
#include "StreamBytes.h"
#include "support/StateBytes.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace
{
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

juce::ValueTree chain (int depth)
{
    juce::ValueTree root ("T");

    // The root counts as a level: chain (8) runs this loop seven times and gives a root with seven
    // descendants. Since t is a handle, moving it down leaves root at the top.
    for (auto t = root; --depth > 0;)
    {
        t.appendChild (juce::ValueTree ("T"), nullptr);
        t = t.getChild (0);
    }

    return root;
}

/** A root holding one property, its value nested inside `levels` arrays. */
juce::ValueTree arrayProperty (int levels)
{
    // Arrays share the depth limit with trees. The root takes the first level, so seven arrays
    // reach the eighth and pass, while eight arrays are refused.
    juce::var v (1);

    while (--levels >= 0)
        v = juce::Array<juce::var>{ v };

    return juce::ValueTree ("Parameters", { { "a", v } });
}

/** A parameter state whose child GROUP holds the given value. */
juce::ValueTree withChildValue (const juce::var& value, const char* property = "value")
{
    // A non-finite number is accepted only directly in a child's "value"; the table expects a
    // refusal under another property name, in the root, or inside an array.
    juce::ValueTree child ("PARAM", { { "id", "GROUP" }, { property, value } });
    juce::ValueTree root ("Parameters");
    root.appendChild (child, nullptr);
    return root;
}

juce::MemoryBlock truncated (juce::MemoryBlock b, size_t by)
{
    // The subtraction is unsigned, so by must not exceed the block's size.
    b.setSize (b.getSize() - by);
    return b;
}

juce::MemoryBlock extended (juce::MemoryBlock b, char extra)
{
    b.append (&extra, 1);
    return b;
}

juce::MemoryBlock savedState()
{
    TestProcessor p;
    return stateOf (p);
}

struct Case
{
    // Becomes part of the GoogleTest name, so it must be unique in the table and contain only
    // letters, digits and underscores.
    const char* name;
    // A function and not the bytes, because the table is initialised before main() and savedState
    // needs a whole processor.
    std::function<juce::MemoryBlock()> make;
    bool safe;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo (const Case& c, std::ostream* os)
{
    *os << c.name << (c.safe ? ", safe" : ", refused");
}

const Case cases[] = {
    { "RealSavedState", savedState, true },
    { "ForeignRootType",
      [] {
          return streamOf (juce::ValueTree ("SomethingElse", { { "x", 1 } }));
      },
      true },
    { "EightLevels", [] { return streamOf (chain (8)); }, true },
    { "NineLevels", [] { return streamOf (chain (9)); }, false },
    { "ArraysUpToTheEighthLevel", [] { return streamOf (arrayProperty (7)); }, true },
    { "ArraysBeyondTheEighthLevel", [] { return streamOf (arrayProperty (8)); }, false },
    { "EveryKindOfValue",
      []
      {
          // The length is given explicitly because the data starts with a zero byte, where a C
          // string would end.
          juce::MemoryBlock blob ("\x00\xff\x01", 3);
          // In the text, the e is written \x65 because a hex escape swallows every hex digit after
          // it.
          return streamOf (juce::ValueTree (
              "Parameters", { { "int", 7 },
                              { "int64", (juce::int64) 1 << 40 },
                              { "bool", true },
                              { "double", -0.25 },
                              { "text", juce::String (juce::CharPointer_UTF8 (
                                            "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x9c\x93 \xf0\x9d\x84\x9e")) },
                              { "binary", blob },
                              { "void", juce::var() },
                              { "undefined", juce::var::undefined() } }));
      },
      true },
    { "NanValueOfAParameterChild", [] { return streamOf (withChildValue (nan)); }, true },
    { "InfiniteValueOfAParameterChild", [] { return streamOf (withChildValue (-inf)); }, true },
    { "NanValueOfTheRoot",
      [] {
          return streamOf (juce::ValueTree ("Parameters", { { "value", nan } }));
      },
      false },
    { "InfiniteOtherProperty", [] { return streamOf (withChildValue (inf, "other")); }, false },
    { "NanInsideAnArrayValue", [] { return streamOf (withChildValue (juce::Array<juce::var>{ nan })); },
      false },
    { "OneByteLeftOver", [] { return extended (savedState(), 0); }, false },
    { "LastByteMissing", [] { return truncated (savedState(), 1); }, false },
    { "Empty", [] { return juce::MemoryBlock(); }, false },
    { "EmptyTypeName", [] { return StreamBytes().raw ({ 0 }).bytes(); }, false },
    { "EmptyChildType", [] { return StreamBytes().name ("T").count (0).count (1).raw ({ 0 }).bytes(); },
      false },
    { "EmptyPropertyName",
      [] { return StreamBytes().name ("T").count (1).raw ({ 0 }).var (1).count (0).bytes(); }, false },
    { "UnterminatedTypeName", [] { return StreamBytes().raw ({ 'T' }).bytes(); }, false },
    { "OverlongUtf8Name",
      [] {
          // These two bytes encode 0x2f, a slash, which fits in one byte.
          return StreamBytes().rawName ({ 0xc0, 0xaf }).count (0).count (0).bytes();
      },
      false },
    { "SurrogateInAString",
      []
      {
          // The size of 5 is right: marker, three bytes and the final zero. Only the content is
          // wrong, as ED B2 80 decodes to U+DC80, a surrogate.
          return StreamBytes()
              .name ("T")
              .count (1)
              .name ("s")
              .count (5)
              .raw ({ 5, 0xed, 0xb2, 0x80, 0 })
              .count (0)
              .bytes();
      },
      false },
    { "StringWithoutItsZero",
      [] {
          // The size of 3 ends after the b. The zero byte that follows is the child count and must
          // not be taken for the string's terminator.
          return StreamBytes()
              .name ("T")
              .count (1)
              .name ("s")
              .count (3)
              .raw ({ 5, 'a', 'b' })
              .count (0)
              .bytes();
      },
      false },
    { "StringWithAZeroInside",
      [] {
          return StreamBytes()
              .name ("T")
              .count (1)
              .name ("s")
              .count (4)
              .raw ({ 5, 'a', 0, 0 })
              .count (0)
              .bytes();
      },
      false },
    { "IntOfTheWrongSize",
      [] {
          // The size of 3 agrees with the bytes present, but a stored int takes 5: its marker and
          // four bytes.
          return StreamBytes().name ("T").count (1).name ("i").count (3).raw ({ 1, 7, 0 }).count (0).bytes();
      },
      false },
    { "UnknownMarker",
      [] { return StreamBytes().name ("T").count (1).name ("u").count (1).raw ({ 42 }).count (0).bytes(); },
      false },
    { "NegativeChildCount", [] { return StreamBytes().name ("T").count (0).count (-1).bytes(); }, false },
    { "NegativePropertyCount", [] { return StreamBytes().name ("T").count (-1).bytes(); }, false },
    { "CountOfFiveBytes",
      [] {
          // A compressed int starts with the number of its value bytes, and four is the most an
          // int needs. The value here would be just 1, so the length alone is the reason to
          // refuse.
          return StreamBytes().name ("T").count (0).raw ({ 5, 1, 0, 0, 0, 0 }).bytes();
      },
      false },
    { "CountAboveIntMax",
      [] {
          // Low byte first, this is 0x80000000 or 2147483648, one more than an int can hold. In
          // the next case only the sign bit is set, with no value bytes, which reads as zero.
          return StreamBytes().name ("T").count (0).raw ({ 4, 0, 0, 0, 0x80 }).bytes();
      },
      false },
    { "MinusZeroCount", [] { return StreamBytes().name ("T").count (0).raw ({ 0x80 }).bytes(); }, true },
    { "ArraySizeNotItsContent",
      []
      {
          // The array really takes 10 bytes: 1 for its marker, 2 for the element count and 7 for
          // the int with its own size. The claimed 20 does not match.
          return StreamBytes()
              .name ("T")
              .count (1)
              .name ("a")
              .count (20)
              .raw ({ 7 })
              .count (1)
              .var (1)
              .count (0)
              .bytes();
      },
      false },
};

class StreamCheck : public ::testing::TestWithParam<Case>
{
};

TEST_P (StreamCheck, PassesExactlyTheStreamsJuceReadsSafely)
{
    const auto bytes = GetParam().make();
    EXPECT_EQ (qel::ValueTreeStreamCheck::isSafeToRead (bytes.getData(), bytes.getSize()), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P (ValueTreeStreamCheck, StreamCheck, ::testing::ValuesIn (cases),
                          [] (const auto& info) { return std::string (info.param.name); });

// Well-formed UTF-8 (RFC 3629) at the edges of every lead byte's range, in a tree's type name: the
// first and last byte the lead allows after it pass, the bytes just outside do not, nor do leads that
// start no sequence, a byte that does not continue one, or a sequence that the name's zero cuts short.
TEST (ValueTreeStreamCheck, TypeNamesAreWellFormedUtf8AtTheEdgesOfEveryLead)
{
    // Some leads narrow the range of the second byte. After E0 it starts at A0, because E0 9F BF
    // would spell U+07FF in three bytes where two are enough; after F4 it ends at 8F, because F4
    // 8F BF BF is U+10FFFF, the last code point.
    const struct
    {
        std::vector<unsigned char> name;
        bool safe;
    } cases[] = {
        { { 0x7f }, true },
        { { 0x80 }, false },
        { { 0xc1, 0xbf }, false },
        { { 0xc2, 0x80 }, true },
        { { 0xc2, 0x7f }, false },
        { { 0xdf, 0xbf }, true },
        { { 0xdf, 0xc0 }, false },
        { { 0xe0, 0xa0, 0x80 }, true },
        { { 0xe0, 0x9f, 0xbf }, false },
        { { 0xe1, 0x80, 0x80 }, true },
        { { 0xec, 0xbf, 0xbf }, true },
        { { 0xed, 0x80, 0x80 }, true },
        { { 0xed, 0x9f, 0xbf }, true },
        { { 0xed, 0xa0, 0x80 }, false },
        { { 0xee, 0x80, 0x80 }, true },
        { { 0xef, 0xbf, 0xbf }, true },
        { { 0xef, 0xc0, 0x80 }, false },
        { { 0xf0, 0x90, 0x80, 0x80 }, true },
        { { 0xf0, 0x8f, 0xbf, 0xbf }, false },
        { { 0xf1, 0x80, 0x80, 0x80 }, true },
        { { 0xf3, 0xbf, 0xbf, 0xbf }, true },
        { { 0xf4, 0x8f, 0xbf, 0xbf }, true },
        { { 0xf4, 0x90, 0x80, 0x80 }, false },
        { { 0xf5, 0x80, 0x80, 0x80 }, false },
        { { 0xff }, false },
        { { 0xe1, 0x80, 0x7f }, false },
        { { 0xf1, 0x80, 0x80, 0xc0 }, false },
        { { 0xe1, 0x80 }, false },
    };

    for (const auto& c : cases)
    {
        StreamBytes stream;
        juce::String hex;

        for (const auto b : c.name)
        {
            stream.raw ({ b });
            hex << juce::String::toHexString ((int) b) << " ";
        }

        // The zero ends the name, and no properties and no children follow, so the verdict depends
        // on the name alone.
        const auto bytes = stream.raw ({ 0 }).count (0).count (0).bytes();
        EXPECT_EQ (qel::ValueTreeStreamCheck::isSafeToRead (bytes.getData(), bytes.getSize()), c.safe)
            << "type name " << hex;
    }
}

TEST (ValueTreeStreamCheck, EveryValidTreeItPassesReadsBackAsExactlyOneTree)
{
    for (const auto& c : cases)
    {
        if (!c.safe)
            continue;

        const auto bytes = c.make();
        juce::MemoryInputStream in (bytes, false);
        EXPECT_TRUE (juce::ValueTree::readFromStream (in).isValid()) << c.name;
        // A valid tree is not enough: bytes left over would mean that the check and the reader
        // disagree on where the tree ends.
        EXPECT_TRUE (in.isExhausted()) << c.name;
    }
}
} // namespace
