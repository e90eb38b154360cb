/*
 * Tests the state that plug-in instances in one process share, held in one slot per group:
 * settings, member lists and the published spectra of two channels. The setters, member calls and
 * publishResults are each checked for touching just their own slot or channel. The last test
 * covers lifetime: the object is reached through a reference-counted pointer, and once the last
 * holder has gone the next one gets a new object with default values.
 */
#include "engine/SharedGroupState.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <memory>

namespace
{
// Serves both for a newly built object and for one created again after its last release, so a new
// field with a default belongs in here too.
void expectInitial (const SharedGroupState& s)
{
    for (int g = 0; g < SharedGroupState::numGroupSlots; ++g)
    {
        SCOPED_TRACE ("slot " + std::to_string (g));
        EXPECT_TRUE (s.isAutoOrder (g));
        EXPECT_EQ (s.getGeneratorId (g), 0);
        EXPECT_EQ (s.getFftOrder (g), 12);
        EXPECT_EQ (s.getGeneratorLevel (g), -12.0f);
        EXPECT_EQ (s.getMemberCount (g), 0);
        EXPECT_EQ (s.generatorPositions[(size_t) g], 0);
        EXPECT_TRUE (s.processOrder[(size_t) g].empty());

        for (int c = 0; c < 2; ++c)
        {
            EXPECT_TRUE (s.magnitudes[(size_t) g][(size_t) c].empty());
            EXPECT_TRUE (s.phases[(size_t) g][(size_t) c].empty());
        }
    }
}

TEST (SharedGroupState, NewObjectHolds51SlotsWithAutoOnGenerator0Order12AndMinus12Db)
{
    // Groups are numbered 1 to 50 and index their slot directly, which takes 51 slots including
    // slot 0.
    EXPECT_EQ (SharedGroupState::numGroupSlots, 51);
    expectInitial (*std::make_unique<SharedGroupState>());
}

TEST (SharedGroupState, SettersWriteOnlyTheirSlotsField)
{
    auto s = std::make_unique<SharedGroupState>();
    s->setAutoOrder (4, false);
    s->setGeneratorId (4, 7);
    s->setFftOrder (4, 15);
    s->setGeneratorLevel (4, -60.0f);

    EXPECT_FALSE (s->isAutoOrder (4));
    EXPECT_EQ (s->getGeneratorId (4), 7);
    EXPECT_EQ (s->getFftOrder (4), 15);
    EXPECT_EQ (s->getGeneratorLevel (4), -60.0f);
    // Slots 5 and 3 are the neighbours of slot 4, where an index that is off by one would show.
    EXPECT_TRUE (s->isAutoOrder (5));
    EXPECT_EQ (s->getFftOrder (3), 12);

    s->setGeneratorId (4, 0);
    EXPECT_EQ (s->getGeneratorId (4), 0) << "0 clears the choice";
}

TEST (SharedGroupState, RemoveMemberRemovesEveryCopyAndKeepsTheOthersInOrder)
{
    auto s = std::make_unique<SharedGroupState>();

    struct Step
    {
        bool add;
        int id;
        std::vector<int> expected;
    };

    // The steps build on each other, so their order matters; expected is the whole list after the
    // step. Removing 7 from 7, 9, 7, 3 drops both copies and leaves 9, 3.
    const Step steps[] = {
        { true, 7, { 7 } },     { true, 9, { 7, 9 } },  { true, 7, { 7, 9, 7 } }, { true, 3, { 7, 9, 7, 3 } },
        { false, 7, { 9, 3 } }, { false, 5, { 9, 3 } }, // an id that is not there changes nothing
        { false, 9, { 3 } },    { false, 3, {} },
    };

    for (const auto& step : steps)
    {
        if (step.add)
            s->addMember (2, step.id);
        else
            s->removeMember (2, step.id);

        EXPECT_EQ (s->members[2], step.expected) << (step.add ? "add " : "remove ") << step.id;
        EXPECT_EQ (s->getMemberCount (2), (int) step.expected.size());
    }

    EXPECT_EQ (s->getMemberCount (1), 0);
}

TEST (SharedGroupState, PublicationResizesOneChannelOnlyAndClearResultsEmptiesAllFour)
{
    auto s = std::make_unique<SharedGroupState>();
    const std::vector<float> a (4097, 1.5f), b (513, -2.5f);

    s->publishResults (3, 0, a.data(), a.data(), 4097);
    s->publishResults (3, 1, a.data(), a.data(), 4097);
    // Channel 1 shrinks from 4097 to 513 values. The phase source is longer than that, so the
    // count argument alone decides how much is taken.
    s->publishResults (3, 1, b.data(), a.data(), 513);

    EXPECT_EQ (s->magnitudes[3][1], b);
    EXPECT_EQ (s->phases[3][1], std::vector<float> (513, 1.5f));
    EXPECT_EQ (s->magnitudes[3][0].size(), 4097u) << "channel 0 untouched";
    EXPECT_EQ (s->phases[3][0].size(), 4097u);

    s->clearProcessOrder (3);
    s->clearResults (3);

    for (int c = 0; c < 2; ++c)
    {
        EXPECT_TRUE (s->magnitudes[3][(size_t) c].empty());
        EXPECT_TRUE (s->phases[3][(size_t) c].empty());
    }
}

TEST (SharedGroupState, PublicationForAGroupTheOwnerHasLeftIsDropped)
{
    auto s = std::make_unique<SharedGroupState>();
    const std::vector<float> a (10, 1.0f);
    std::atomic<int> owner{ 4 };

    // The owner is in group 4 while the data is meant for group 3, so the call returns false and
    // stores nothing. This stops a pass that began before a group change from writing into the old
    // group.
    EXPECT_FALSE (s->publishResults (3, 0, a.data(), a.data(), 10, &owner));
    EXPECT_TRUE (s->magnitudes[3][0].empty());

    owner = 3;
    EXPECT_TRUE (s->publishResults (3, 0, a.data(), a.data(), 10, &owner));
    EXPECT_EQ (s->magnitudes[3][0].size(), 10u);

    // With no owner passed there is no group to compare, so the call succeeds. A count of -1 acts
    // like 0 and empties the ten values stored before.
    EXPECT_TRUE (s->publishResults (3, 0, a.data(), a.data(), -1));
    EXPECT_TRUE (s->magnitudes[3][0].empty()) << "a negative count publishes nothing";
}

TEST (SharedGroupState, LastReleaseDeletesTheObjectAndTheNextHolderStartsFresh)
{
    {
        juce::SharedResourcePointer<SharedGroupState> first;
        juce::SharedResourcePointer<SharedGroupState> second;
        // Any further holder would keep the object alive past this block, and the check for fresh
        // defaults below would then fail for the wrong reason.
        ASSERT_EQ (first.getReferenceCount(), 2) << "another holder is alive in this process";
        EXPECT_EQ (&first.getObject(), &second.getObject());

        first->setFftOrder (9, 10);
        first->addMember (9, 1);
        const std::vector<float> a (5, 1.0f);
        first->publishResults (9, 0, a.data(), a.data(), 5);
        EXPECT_EQ (second->getFftOrder (9), 10);
    }

    // Both earlier pointers have gone out of scope, so this one creates the object anew and order
    // 10, member 1 and the five values are gone.
    juce::SharedResourcePointer<SharedGroupState> fresh;
    ASSERT_EQ (fresh.getReferenceCount(), 1);
    expectInitial (*fresh);
}
} // namespace
