/*
 * Tests a watchdog that reports when process calls stop coming. markProcessCall records a call and
 * lowers notProcessing at once, while timerCallback either consumes that record or counts an idle
 * tick, raising the flag on the fourth in a row. The two sides meet in processCalled,
 * notProcessing and idleTicks.
 */
#include "engine/ProcessCallManager.h"

#include <gtest/gtest.h>

namespace
{
// The ticks are driven by hand: the real timer is stopped so that only these calls count.
class Watchdog : public ::testing::Test
{
protected:
    void SetUp() override { manager.stopTimer(); }

    void ticks (int count)
    {
        for (int i = 0; i < count; ++i)
            manager.timerCallback();
    }

    ProcessCallManager manager;
};

TEST_F (Watchdog, StartsProcessingWithNoIdleTicks)
{
    EXPECT_FALSE (manager.notProcessing.load());
    EXPECT_FALSE (manager.processCalled.load());
    EXPECT_EQ (manager.idleTicks, 0);
}

TEST_F (Watchdog, FlagRisesOnTheFourthTickWithoutACall)
{
    for (int tick = 1; tick <= 3; ++tick)
    {
        ticks (1);
        EXPECT_FALSE (manager.notProcessing.load()) << "tick " << tick;
        EXPECT_EQ (manager.idleTicks, tick);
    }

    ticks (1);
    EXPECT_TRUE (manager.notProcessing.load()) << "tick 4";
}

TEST_F (Watchdog, NextCallClearsTheFlagAtOnceAndTheNextTickResetsTheCount)
{
    ticks (4);
    ASSERT_TRUE (manager.notProcessing.load());

    ticks (5);
    // The count stops at 3 because the fourth tick raises the flag instead of counting further.
    EXPECT_EQ (manager.idleTicks, 3) << "ticks change nothing while the flag is up";

    manager.markProcessCall();
    EXPECT_FALSE (manager.notProcessing.load());
    EXPECT_TRUE (manager.processCalled.load());

    // The tick that finds a recorded call uses it up and resets the count, so four further ticks
    // are needed to raise the flag again.
    ticks (1);
    EXPECT_EQ (manager.idleTicks, 0);
    EXPECT_FALSE (manager.processCalled.load());

    ticks (3);
    EXPECT_FALSE (manager.notProcessing.load());
    ticks (1);
    EXPECT_TRUE (manager.notProcessing.load()) << "counting starts again after the call";
}

TEST_F (Watchdog, CallsLessThanFourTicksApartKeepTheFlagDown)
{
    for (int round = 0; round < 50; ++round)
    {
        manager.markProcessCall();
        // idleTicks runs 0, 1, 2, 3 in each round; a fifth tick would raise the flag. Fifty rounds
        // show that nothing carries over.
        ticks (4); // the first finds the call, three more find none
        ASSERT_FALSE (manager.notProcessing.load()) << "round " << round;
    }
}
} // namespace
