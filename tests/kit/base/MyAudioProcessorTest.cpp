/*
 * Checks how the processor base saves and restores its parameters by passing the bytes of one
 * instance to itself or to another. Where a test needs unusual content, it parses a saved stream
 * into a value tree, edits that tree and writes it out again, so the restore meets a well-formed
 * stream. Further tests cover the replay of watched parameters and the fixed answers given to the
 * host.
 */
#include "support/StateBytes.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
void restore (TestProcessor& p, const juce::MemoryBlock& block)
{
    p.setStateInformation (block.getData(), (int) block.getSize());
}

TEST (ProcessorBase, SavingReplacesWhatTheBlockHeldWithExactlyTheStream)
{
    TestProcessor p;
    // The block starts far larger than a saved state, so a save that only overwrote its beginning
    // would leave zeros behind, which the size and the remaining-bytes checks below would show.
    juce::MemoryBlock block (100000, true);
    p.getStateInformation (block);

    juce::MemoryInputStream in (block, false);
    const auto tree = juce::ValueTree::readFromStream (in);
    ASSERT_TRUE (tree.isValid());
    EXPECT_EQ (tree.getType().toString(), "Parameters");
    EXPECT_EQ (tree.getNumChildren(), 13);
    EXPECT_EQ (block.getSize(), streamOf (tree).getSize());
    EXPECT_EQ (in.getNumBytesRemaining(), 0);
}

TEST (ProcessorBase, SavesValuesNotYetFlushedToTheTree)
{
    TestProcessor p;
    // No messages are pumped between this edit and the save, so the parameter state's timer gets
    // no chance to copy the value into the tree first.
    p.setValue ("GENOUT", -30.0f);

    TestProcessor q;
    restore (q, stateOf (p));
    EXPECT_EQ (q.value ("GENOUT"), -30.0f);
}

TEST (ProcessorBase, RoundTripGivesANewInstanceEverySavedValue)
{
    TestProcessor p;
    // A value equal to its default would pass without any restore. GROUP is 7 where a new instance
    // has 1, and MAXDB is 36 where it has 12.
    const std::pair<const char*, float> values[] = {
        { "GROUP", 7.0f },     { "AUTO", 0.0f },        { "SETGEN", 1.0f },    { "GENOUT", -42.0f },
        { "SHOWPHASE", 1.0f }, { "LATENCY", 123.0f },   { "FFTORDER", 15.0f }, { "MAXDB", 36.0f },
        { "MINFREQ", 55.0f },  { "MAXFREQ", 12345.0f }, { "LOGFREQ", 0.0f },   { "UNDERLAY", 3.0f },
        { "BYPASS", 1.0f }
    };
    for (const auto& [id, v] : values)
        p.setValue (id, v);

    TestProcessor q;
    restore (q, stateOf (p));

    for (const auto& [id, v] : values)
        EXPECT_EQ (q.value (id), v) << id;
}

TEST (ProcessorBase, BytesWithoutATreeChangeNothing)
{
    const unsigned char junk[] = { 0xff, 0x13, 0x00, 0x7f, 0x42, 0x01 };
    // The pointer and the size are wrong independently of each other. A size of -4 matters because
    // a conversion to size_t would turn it into a huge length.
    const struct
    {
        const void* data;
        int size;
        const char* what;
    } cases[] = { { junk, 0, "zero bytes" },
                  { nullptr, 16, "null pointer" },
                  { junk, -4, "negative size" },
                  { junk, (int) sizeof (junk), "junk bytes" } };

    for (const auto& c : cases)
    {
        TestProcessor p;
        p.setValue ("GROUP", 9.0f);
        p.setStateInformation (c.data, c.size);
        EXPECT_EQ (p.value ("GROUP"), 9.0f) << c.what;
    }
}

TEST (ProcessorBase, AdoptsAValidTreeOfAnyRootTypeAndSavesItAgain)
{
    TestProcessor source;
    source.setValue ("UNDERLAY", 4.0f);
    // The stream keeps its own copy (true), because the block that stateOf returns is gone at the
    // end of this statement.
    juce::MemoryInputStream in (stateOf (source), true);
    auto tree = juce::ValueTree::readFromStream (in);

    juce::ValueTree foreign ("SomethingElse");
    // A value tree node has one parent at a time, so copies are appended; moving the children
    // would change the tree while the loop walks it.
    for (auto child : tree)
        foreign.appendChild (child.createCopy(), nullptr);

    TestProcessor p;
    restore (p, streamOf (foreign));
    EXPECT_EQ (p.value ("UNDERLAY"), 4.0f);

    juce::MemoryInputStream again (stateOf (p), true);
    EXPECT_EQ (juce::ValueTree::readFromStream (again).getType().toString(), "SomethingElse");
}

TEST (ProcessorBase, AParameterMissingFromTheTreeGoesBackToItsDefault)
{
    TestProcessor p;
    p.setValue ("MAXDB", 48.0f);
    p.setValue ("GROUP", 5.0f);

    juce::MemoryInputStream in (stateOf (p), true);
    auto tree = juce::ValueTree::readFromStream (in);
    tree.removeChild (tree.getChildWithProperty ("id", "MAXDB"), nullptr);

    // The restore goes into the same instance, which still holds 48. Ending at 12 therefore shows
    // a return to the default and not a value left alone.
    restore (p, streamOf (tree));
    EXPECT_EQ (p.value ("MAXDB"), 12.0f);
    EXPECT_EQ (p.value ("GROUP"), 5.0f);
}

TEST (ProcessorBase, NonFiniteRestoredValuesKeepTheCurrentValue)
{
    const double badValues[] = { std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity() };

    for (const auto bad : badValues)
    {
        TestProcessor p;
        p.setValue ("GROUP", 6.0f);
        p.setValue ("LATENCY", 77.0f);

        juce::MemoryInputStream in (stateOf (p), true);
        auto tree = juce::ValueTree::readFromStream (in);
        // One bad and one good value share the tree: GROUP stays at 6 while LATENCY goes from 77
        // to 99, so the bad value is dropped alone and the rest of the restore still happens.
        tree.getChildWithProperty ("id", "GROUP").setProperty ("value", bad, nullptr);
        tree.getChildWithProperty ("id", "LATENCY").setProperty ("value", 99.0, nullptr);

        restore (p, streamOf (tree));
        EXPECT_EQ (p.value ("GROUP"), 6.0f) << bad;
        EXPECT_EQ (p.value ("LATENCY"), 99.0f) << bad;
    }
}

// The save leaves the parameter state's tree and undo history alone, yet writes the same bytes that
// flushing the parameters into that tree would have given, whatever tree was restored.
TEST (ProcessorBase, SavesTheBytesOfTheFlushedParameterState)
{
    // Every parameter's child, under another root type, in another order and among children and
    // properties of no parameter; values held as an int, a string and a double that is no float.
    TestProcessor source;
    juce::MemoryInputStream in (stateOf (source), true);
    const auto flushed = juce::ValueTree::readFromStream (in);

    juce::ValueTree shaped ("SomethingElse", { { "note", "kept" } });
    // Two children now have the id GROUP, this one and the real one appended later. The edit to 20
    // in the last case shows whether save and flush pick the same one.
    shaped.appendChild ({ "Other", { { "id", "GROUP" }, { "value", 4 } } }, nullptr);

    for (int i = flushed.getNumChildren(); --i >= 0;)
        shaped.appendChild (flushed.getChild (i).createCopy(), nullptr);

    shaped.appendChild ({ "Foreign", {}, { juce::ValueTree ("Nested", { { "value", 5 } }) } }, nullptr);
    // A ValueTree is a handle on shared data, so setting properties through the returned temporary
    // changes shaped itself.
    shaped.getChildWithProperty ("id", "LATENCY")
        .setProperty ("value", "17", nullptr)
        .setProperty ("extra", 1, nullptr);
    // The nearest float is 12.0, so writing this value back through a float would change its bytes
    // even though the parameter reads the same.
    shaped.getChildWithProperty ("id", "MAXDB").setProperty ("value", 12.000000000000002, nullptr);
    shaped.getChildWithProperty ("id", "UNDERLAY").setProperty ("value", 2, nullptr);

    const struct
    {
        const char* what;
        std::function<void (TestProcessor&)> prepare;
    } cases[] = {
        { "as constructed", [] (TestProcessor&) {} },
        { "after edits",
          [] (TestProcessor& p)
          {
              p.setValue ("GENOUT", -30.0f);
              p.setValue ("GROUP", 12.0f);
          } },
        { "after a restore of another shape", [&] (TestProcessor& p) { restore (p, streamOf (shaped)); } },
        { "after that restore and edits",
          [&] (TestProcessor& p)
          {
              restore (p, streamOf (shaped));
              p.setValue ("GROUP", 20.0f);
              p.setValue ("LATENCY", 5.0f);
          } },
    };

    for (const auto& c : cases)
    {
        TestProcessor p;
        c.prepare (p);
        // The save has to come first: copyState() flushes the parameters into the tree, and a save
        // made after it would no longer show that it copes with unflushed values.
        const auto saved = stateOf (p);
        EXPECT_EQ (saved, streamOf (p.apvts.copyState())) << c.what;
    }
}

TEST (ProcessorBase, ReplayCallsTheListenerForEveryWatchedIdInOrder)
{
    TestProcessor p ({ "LATENCY", "GROUP", "AUTO" });
    p.setValue ("LATENCY", 12.0f);
    // Drops what the edit itself reported, so that only the two replays are counted. Each must
    // report all three ids in the constructor's order, changed or not, which makes six calls.
    p.calls.clear();

    p.refreshWatchedParameters();
    p.refreshWatchedParameters();

    const std::vector<std::pair<juce::String, float>> once = { { "LATENCY", 12.0f },
                                                               { "GROUP", 1.0f },
                                                               { "AUTO", 1.0f } };
    auto twice = once;
    twice.insert (twice.end(), once.begin(), once.end());
    EXPECT_EQ (p.calls, twice);

    TestProcessor none;
    none.refreshWatchedParameters();
    EXPECT_TRUE (none.calls.empty());
}

TEST (ProcessorBase, AnswersTheHostsFixedQuestions)
{
    TestProcessor p;
    EXPECT_EQ (p.getName(), "Tonvisor");
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_EQ (p.getNumPrograms(), 1);
    // With one program on offer, index 3 does not exist; the current program stays 0.
    p.setCurrentProgram (3);
    p.changeProgramName (0, "renamed");
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "");
}
} // namespace
