#include "StreamBytes.h"
#include "support/StateBytes.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
juce::MemoryBlock nestedTrees (int depth)
{
    StreamBytes s;

    for (int i = 0; i < depth - 1; ++i)
        s.name ("T").count (0).count (1);

    return s.name ("T").count (0).count (0).bytes();
}

juce::MemoryBlock nestedArrays (int depth)
{
    StreamBytes s;
    s.name ("Parameters").count (1).name ("a");

    // Each array's own size is what JUCE's writer would put there; the reader ignores it.
    for (int i = 0; i < depth; ++i)
    {
        s.count (1 + 2 * (depth - i - 1) + 1);
        s.out.writeByte (7);
        s.count (i + 1 < depth ? 1 : 0);
    }

    return s.count (0).bytes();
}

struct DamagedState
{
    const char* name;
    juce::MemoryBlock (*make)();
};

void PrintTo (const DamagedState& s, std::ostream* os)
{
    *os << s.name;
}

const DamagedState damagedStates[] = {
    { "FiftyThousandNestedTrees", [] { return nestedTrees (50000); } },
    { "FiftyThousandNestedArrays", [] { return nestedArrays (50000); } },
    // JUCE reserves room for every claimed child before reading the first: 16 GB here.
    { "ChildCountAsking16GB",
      [] { return StreamBytes().name ("Parameters").count (0).count (1431655744).bytes(); } },
    // JUCE's growth of the reserved room overflows a signed int.
    { "ChildCountNear2To31",
      [] { return StreamBytes().name ("Tonvisor").count (0).count (2147483640).bytes(); } },
    { "MaxChildrenWithNoBytes",
      [] { return StreamBytes().name ("T").count (0).count (2147483647).bytes(); } },
    { "MaxPropertiesWithNoBytes", [] { return StreamBytes().name ("A").count (2147483647).bytes(); } },
    { "PropertyCountOutrunningItsBytes",
      [] { return StreamBytes().name ("Parameters").count (2147483647).bytes(); } },
    { "TwoGigabyteBinaryProperty",
      []
      {
          StreamBytes s;
          s.name ("A").count (1).name ("b").count (2147483647);
          s.out.writeByte (8);
          return s.bytes();
      } },
    // Adopted as it is, JUCE writes this type name back without its terminating zero.
    { "InvalidUtf8TypeName",
      []
      {
          return StreamBytes()
              .rawName ({ 0xc3, 0x28, 0xa0, 0xa1, 0xe2, 0x28, 0xa1, 0xf0, 0x28, 0x8c, 0xbc, 0xff, 0xfe })
              .count (0)
              .count (1)
              .name ("PARAM")
              .count (2)
              .name ("id")
              .stringVar ("GROUP")
              .name ("value")
              .doubleVar (3.0)
              .count (0)
              .bytes();
      } },
    { "InvalidUtf8PropertyName",
      []
      {
          return StreamBytes()
              .name ("Parameters")
              .count (1)
              .rawName ({ 0xed, 0xa0, 0x80 })
              .doubleVar (1.0)
              .count (0)
              .bytes();
      } },
    // JUCE formats the "id" of every child of the parameter state as text.
    { "NanId",
      []
      {
          return StreamBytes()
              .name ("Parameters")
              .count (0)
              .count (1)
              .name ("PARAM")
              .count (2)
              .name ("id")
              .doubleVar (std::numeric_limits<double>::quiet_NaN())
              .name ("value")
              .doubleVar (3.0)
              .count (0)
              .bytes();
      } },
};

class DamagedStateTest : public ::testing::TestWithParam<DamagedState>
{
};

// Handed to JUCE's reader, each of these crashes, hangs, throws out of the restore, reaches undefined
// behaviour or is adopted, some leaving a state no later session can read. None may change anything,
// and the next save must still restore.
TEST_P (DamagedStateTest, ChangesNothingAndTheNextSaveStillRestores)
{
    TestProcessor p;
    p.setValue ("GROUP", 9.0f);
    p.setValue ("GENOUT", -30.0f);
    const auto before = stateOf (p);

    const auto damaged = GetParam().make();
    p.setStateInformation (damaged.getData(), (int) damaged.getSize());

    EXPECT_EQ (p.value ("GROUP"), 9.0f);
    EXPECT_EQ (p.value ("GENOUT"), -30.0f);
    const auto after = stateOf (p);
    EXPECT_EQ (after, before) << "the next save is the one before the damaged restore";

    TestProcessor q;
    q.setStateInformation (after.getData(), (int) after.getSize());
    EXPECT_EQ (q.value ("GROUP"), 9.0f) << "a later session restores what was saved";
}

INSTANTIATE_TEST_SUITE_P (ProcessorBase, DamagedStateTest, ::testing::ValuesIn (damagedStates),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
