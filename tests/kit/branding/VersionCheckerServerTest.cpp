/*
 * Runs the version checker against loopback servers, over real sockets. Some tests call
 * checkVersion() directly and look at the result at once; others use launchCheckVersion(), which
 * needs the message loop pumped, and then wait for the check to end. Results are read under the
 * checker's read lock, while the servers' request counts show how often the network was used. The
 * later tests cover time-outs, destruction and JUCE's shutdown while a server stays silent.
 */
#include "LoopbackServer.h"
#include "kit/VersionChecker.h"
#include "support/MessagePump.h"
#include "support/VersionCheckerTestAccess.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
using qel::VersionCheckerTestAccess;

// One reply and what the checker must make of it. A rejected update comes in two kinds: the text
// is stored but is not a newer version, or the whole reply is refused and the stored text stays
// empty.
struct ServedReply
{
    const char* name;
    // A std::string, so that a body may contain a zero byte.
    std::string body;
    bool expectedUpdate;
    std::string expectedLatestVersion;
    std::string status = "200 OK";
};

const std::string byteOrderMark = "\xEF\xBB\xBF";

TEST (VersionCheckerServer, RepliesFromALoopbackServer)
{
    // Exactly maxReplyBytes long: a 2 and then zeros, which as a number is far above the build's
    // first part.
    const auto sizeLimitReply = "2" + std::string ((size_t) VersionCheckerTestAccess::maxReplyBytes - 1, '0');
    // A reply over the limit is refused, not cut, since its first bytes alone would pass as a
    // newer version. A leading byte-order mark is dropped and does not count towards the limit;
    // inside the number it stays and spoils it. Only status 200 is accepted, so even a 203 stores
    // nothing. The literal with the inner mark is split because a 4 straight after \xBF would be
    // read as part of the hex escape.
    const ServedReply cases[] = {
        { "newer", "1.4.0", true, "1.4.0" },
        { "same as the build", "1.3.5", false, "1.3.5" },
        { "older", "1.2.9", false, "1.2.9" },
        { "line end kept and rejected", "1.3.6\n", false, "1.3.6\n" },
        { "error page", "<html>Not found</html>", false, "<html>Not found</html>" },
        { "empty body", "", false, "" },
        { "exactly the size limit", sizeLimitReply, true, sizeLimitReply },
        { "one byte over the size limit",
          "2" + std::string ((size_t) VersionCheckerTestAccess::maxReplyBytes, '0'), false, "" },
        { "ten kilobytes", std::string (10000, '9'), false, "" },
        { "zero byte after a newer number", std::string ("1.4\0", 4), false, "" },
        { "byte that is not UTF-8", "1.4\xff", false, "" },
        { "server error", "2", false, "", "500 Internal Server Error" },
        { "not found", "1.4.0", false, "", "404 Not Found" },
        { "success other than 200", "2", false, "", "203 Non-Authoritative Information" },
        { "byte-order mark, then a newer number", byteOrderMark + "1.4", true, "1.4" },
        { "byte-order mark, then the build's version", byteOrderMark + "1.3.5", false, "1.3.5" },
        { "byte-order mark alone", byteOrderMark, false, "" },
        { "byte-order mark, then the size limit", byteOrderMark + sizeLimitReply, true, sizeLimitReply },
        { "byte-order mark inside the number", "1." + byteOrderMark + "4", false,
          "1.\xEF\xBB\xBF"
          "4" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Every case gets its own server and checker, so neither the request count nor an earlier
        // result carries over.
        LoopbackServer server (c.body, LoopbackServer::Behaviour::answer, c.status);
        ASSERT_TRUE (server.isListening());

        const auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true);
        const VersionCheckerTestAccess access{ *checker };
        // Called directly, the check runs on this thread and its result is in when the call
        // returns.
        checker->checkVersion();

        const juce::ScopedReadLock sl (access.lock());
        EXPECT_EQ (access.updateAvailable(), c.expectedUpdate);

        EXPECT_EQ (access.latestVersion(), juce::String (c.expectedLatestVersion));

        EXPECT_EQ (server.getRequestCount(), 1);
        EXPECT_EQ (server.getLastRequestLine(), "GET /latestversions/kolv HTTP/1.1");
    }
}

// The site answers at its own address: a redirect is not followed, and a redirecting reply is no
// version, whatever its body says.
TEST (VersionCheckerServer, RedirectsAreNotFollowed)
{
    const char* statuses[] = { "301 Moved Permanently", "302 Found", "303 See Other",
                               "307 Temporary Redirect", "308 Permanent Redirect" };

    for (const auto* status : statuses)
    {
        SCOPED_TRACE (status);
        // The target offers a newer version, so a redirect that was followed would show up both in
        // the flag and in the target's count.
        LoopbackServer target ("2");
        ASSERT_TRUE (target.isListening());
        // The redirecting reply carries a newer version in its body as well, which catches a
        // checker that reads the body despite the status.
        LoopbackServer server (
            "2", LoopbackServer::Behaviour::answer, status,
            "Location: " + (target.getBaseAddress() + "/latestversions/kolv").toStdString() + "\r\n");
        ASSERT_TRUE (server.isListening());

        const auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true);
        const VersionCheckerTestAccess access{ *checker };
        checker->checkVersion();

        const juce::ScopedReadLock sl (access.lock());
        EXPECT_FALSE (access.updateAvailable());
        EXPECT_TRUE (access.latestVersion().isEmpty());
        EXPECT_EQ (server.getRequestCount(), 1);
        EXPECT_EQ (target.getRequestCount(), 0);
    }
}

TEST (VersionCheckerServer, OneRequestPerCheckerHoweverOftenLaunched)
{
    LoopbackServer server ("1.4.0");
    const auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true);
    const VersionCheckerTestAccess access{ *checker };

    // Both launches are made before any message is pumped, so the second one comes while the first
    // is still pending.
    checker->launchCheckVersion (0);
    checker->launchCheckVersion (0);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return server.getRequestCount() > 0; }, 5000));
    ASSERT_TRUE (access.waitForCheckToEnd (5000));

    // A later launch finds the check done and asks nothing more.
    bool laterLaunchHadItsTurn = false;
    checker->launchCheckVersion (0);
    // Due 20 ms later than the launch, so the launch has had its turn when this one fires.
    juce::Timer::callAfterDelay (20, [&] { laterLaunchHadItsTurn = true; });
    ASSERT_TRUE (pumpMessagesUntil ([&] { return laterLaunchHadItsTurn; }, 5000));
    // Had the late launch started a second check, this would wait for it, and its request would be
    // in the count below.
    ASSERT_TRUE (access.waitForCheckToEnd (5000));

    EXPECT_EQ (server.getRequestCount(), 1);
    const juce::ScopedReadLock sl (access.lock());
    EXPECT_TRUE (access.updateAvailable());
    EXPECT_EQ (access.latestVersion(), "1.4.0");
}

TEST (VersionCheckerServer, SilentServerEndsTheCheckWithinItsTimeOutOf1sPlus5sSlack)
{
    constexpr int timeoutMs = 1000;
    LoopbackServer server ({}, LoopbackServer::Behaviour::neverAnswer);
    const auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true, timeoutMs);
    const VersionCheckerTestAccess access{ *checker };

    checker->launchCheckVersion (0);
    // The time-out is put to the test only once the server has the request and is keeping silent.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return server.getRequestCount() > 0; }, 5000));

    EXPECT_TRUE (access.waitForCheckToEnd (timeoutMs + 5000));

    // A check that timed out leaves no trace: no flag and no text.
    const juce::ScopedReadLock sl (access.lock());
    EXPECT_FALSE (access.updateAvailable());
    EXPECT_TRUE (access.latestVersion().isEmpty());
}

TEST (VersionCheckerServer, DestructionCancelsAHangingRequestWellBeforeItsTimeOutOf30s)
{
    constexpr int timeoutMs = 30000;
    LoopbackServer server ({}, LoopbackServer::Behaviour::neverAnswer);
    auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true, timeoutMs);

    checker->launchCheckVersion (0);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return server.getRequestCount() > 0; }, 5000));
    // A wait of 0 ms only asks for the state. If the check had already ended, a quick destruction
    // would prove nothing.
    ASSERT_FALSE (VersionCheckerTestAccess{ *checker }.waitForCheckToEnd (0))
        << "the worker should be waiting for the reply";

    const auto start = juce::Time::getMillisecondCounterHiRes();
    checker.reset();
    const auto elapsedMs = juce::Time::getMillisecondCounterHiRes() - start;

    // The limit is 30000 / 3 = 10000 ms, wide enough for a slow machine yet far from the time-out.
    EXPECT_LT (elapsedMs, timeoutMs / 3) << "destruction waited for the time-out instead of cancelling";
}

TEST (VersionCheckerServer, PendingLaunchOfADestroyedCheckerNeverFires)
{
    LoopbackServer server ("1.4.0");
    auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true);

    // The checker is gone before the 30 ms are over and before any message is pumped, so the
    // launch is still pending when its owner is destroyed.
    checker->launchCheckVersion (30);
    checker.reset();

    // Timers fire in order of their due time, so once this one has run the launch's turn is past.
    bool launchTurnPassed = false;
    juce::Timer::callAfterDelay (60, [&] { launchTurnPassed = true; });
    ASSERT_TRUE (pumpMessagesUntil ([&] { return launchTurnPassed; }, 5000));

    EXPECT_EQ (server.getRequestCount(), 0);
}

} // namespace

namespace
{
// Runs in a child process (JUCE's shutdown cannot be undone); exit code 0 when JUCE's shutdown ended
// the hanging check well before its 30 s time-out, as the last plug-in instance going does before
// the plug-in file is unloaded.
[[noreturn]] void shutDownJuceDuringAHangingCheck()
{
    LoopbackServer server ({}, LoopbackServer::Behaviour::neverAnswer);
    // Released from its unique_ptr and never deleted, so that JUCE's shutdown, not the checker's
    // destructor, has to end the check.
    auto* checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true, 30000).release();

    checker->launchCheckVersion (0);

    // Code 2 means the request never arrived, as distinct from 1, where the check outlived the
    // shutdown or took 10 s or more to end.
    if (!pumpMessagesUntil ([&] { return server.getRequestCount() > 0; }, 5000))
        std::_Exit (2);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    juce::DeletedAtShutdown::deleteAll();
    const auto elapsedMs = juce::Time::getMillisecondCounterHiRes() - start;

    // The checker is still asked for its state after the shutdown. _Exit then leaves at once,
    // without running static destructors in a process whose JUCE is already shut down.
    std::_Exit (VersionCheckerTestAccess{ *checker }.waitForCheckToEnd (0) && elapsedMs < 10000 ? 0 : 1);
}

TEST (VersionCheckerShutdown, JuceShutdownEndsAHangingCheckBeforeItsTimeOutOf30s)
{
    // The threadsafe style starts the test program afresh for the child instead of carrying on
    // from a fork of a process that may have threads running.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (shutDownJuceDuringAHangingCheck(), ::testing::ExitedWithCode (0), "");
}
} // namespace
