#include "ProcessorTestSupport.h"
#include "support/AnalyzerTestAccess.h"

#include <gtest/gtest.h>

using namespace processortest;

namespace
{
struct MeasuringPair : ::testing::Test
{
    TwoInstanceHarness harness;

    void SetUp() override
    {
        harness.prepare (48000.0);
        harness.runUntilSettled ({ 512 }, 0.0);
        ASSERT_FALSE (harness.second().isGenerator.load());
        ASSERT_EQ (publishedCount (harness.second(), 1, 0), 4097u) << "the pair measures in group 1";
    }
};
} // namespace

TEST_F (MeasuringPair, MovedMeasuringInstanceLeavesNoCurveInTheOldGroup)
{
    set (harness.second(), ParamIds::group, 3.0f);
    EXPECT_EQ (publishedCount (harness.second(), 1, 0), 0u);
    EXPECT_EQ (publishedCount (harness.second(), 1, 1), 0u);

    harness.run (3 * 8192, { 512 });
    EXPECT_EQ (publishedCount (harness.first(), 1, 0), 0u) << "nothing published into group 1 afterwards";
    EXPECT_EQ (publishedCount (harness.first(), 1, 1), 0u);
}

// A pass that read GROUP before the move must not publish into the group the instance has left.
TEST_F (MeasuringPair, PassStartedBeforeAMovePublishesNothingIntoTheOldGroup)
{
    auto& second = harness.second();
    auto& capture = second.analyzer.captures[0];
    capture.capturedSize = 8192;
    capture.ready.store (true);

    // The listener runs, GROUP's value is still the one the pass has read.
    notify (second, ParamIds::group, 3.0f);
    ASSERT_EQ (value (second, ParamIds::group), 1.0f);
    ASSERT_EQ (publishedCount (second, 1, 0), 0u);

    AnalyzerThreadTestAccess::runPass (second.analyzer);
    EXPECT_FALSE (capture.ready.load()) << "the capture was consumed";
    EXPECT_EQ (publishedCount (second, 1, 0), 0u) << "but not published into group 1";
}
