/*
 * Checks the two decisions around a version request that need no server: whether a reply names a
 * newer release than the current one, and which address a checker asks. Both are driven by tables,
 * and a failure prints the case it came from. An empty address stands for no request at all.
 */
#include "kit/VersionCompare.h"
#include "kit/VersionChecker.h"
#include "support/VersionCheckerTestAccess.h"

#include <gtest/gtest.h>

namespace
{
struct ReplyCase
{
    const char* reply;
    // True only when the reply is well formed and ranks above 1.3.5; equal, older and malformed
    // replies all give false.
    bool newer;
};

// Each reply is a whole body, compared with the build version 1.3.5.
const ReplyCase replyCases[] = {
    { "1.3.6", true },
    { "1.3.10", true },
    { "1.4", true },
    { "2", true },
    { "1.3.5.1", true },
    { "01.03.06", true },
    { "1.4.", true },
    { "1.3.5", false },
    { "1.3.5.0", false },
    { "1.3.5.", false },
    { "1.3.05", false },
    { "1.3", false },
    { "1.2.9", false },
    { "0.9.9", false },
    { "1..6", false },
    { ".4", false },
    { ".", false },
    { "", false },
    { "abc", false },
    { "v1.4", false },
    { "1.4-beta", false },
    { "1.3.6\n", false },
    { "1.3.6\r\n", false },
    { " 1.3.6", false },
    { "1.3.6 ", false },
    { "1.3.6\t", false },
    { "1,4", false },
    // Leading zeros do not count, however many there are.
    { "0000000000000000000000000000001.0000000000000000000000000000003.0000000000000000000000000000006",
      true },
    { "0000000000000000000000000000001.0000000000000000000000000000003.0000000000000000000000000000005",
      false },
    // Parts far beyond any integer type: 2^32 + 5 and 2^64 + 5 would wrap to 5 (equal) in a fixed-width
    // accumulator.
    { "1.3.4294967301", true },
    { "1.3.18446744073709551621", true },
    { "1.2.99999999999999999999999999999999999999", false },
    { "1.99999999999999999999999999999999999999", true },
    { "99999999999999999999999999999999999999999999999999999999999999999999999999999999", true },
};

TEST (VersionCompare, RepliesAgainstBuildVersion135)
{
    for (const auto& c : replyCases)
        EXPECT_EQ (qel::isNewerRelease (juce::String (c.reply), "1.3.5"), c.newer)
            << "reply \"" << juce::String (c.reply).replace ("\n", "\\n").replace ("\r", "\\r") << "\"";
}

TEST (VersionCompare, LongerCurrentVersionAgainstShortReply)
{
    // The short reply is filled up with zeros: 1.3 becomes 1.3.0.0.0 and loses to 1.3.0.0.1 only
    // at the fifth part.
    EXPECT_FALSE (qel::isNewerRelease ("1.3", "1.3.0.0.1"));
    EXPECT_TRUE (qel::isNewerRelease ("1.3.0.0.2", "1.3.0.0.1"));
    EXPECT_FALSE (qel::isNewerRelease ("1.3.0.0.1", "1.3.0.0.1"));
}

struct AddressCase
{
    const char* siteAddress;
    bool allowPlainHttp;
    const char* expectedUrl;
};

TEST (VersionCheckerUrl, LatestVersionPathOnTheSiteHttpsOnly)
{
    // A slash at the end of the address is not doubled. The scheme is recognised in capitals too
    // and kept as written, while an address without a scheme gives no URL.
    const AddressCase cases[] = {
        { "", false, "" },
        { "", true, "" },
        { "https://example.com", false, "https://example.com/latestversions/kolv" },
        { "https://example.com/", false, "https://example.com/latestversions/kolv" },
        { "HTTPS://example.com", false, "HTTPS://example.com/latestversions/kolv" },
        { "http://example.com", false, "" },
        { "ftp://example.com", true, "" },
        { "example.com", false, "" },
        { "http://127.0.0.1:8080", true, "http://127.0.0.1:8080/latestversions/kolv" },
    };

    for (const auto& c : cases)
    {
        const auto checker = qel::VersionCheckerTestAccess::makeChecker (c.siteAddress, c.allowPlainHttp);
        EXPECT_EQ (qel::VersionCheckerTestAccess{ *checker }.url().toString (false),
                   juce::String (c.expectedUrl))
            << "address \"" << c.siteAddress << "\" plain http " << c.allowPlainHttp;
    }
}

TEST (VersionCheckerUrl, NoAddressMeansNoRequestAndNoFlag)
{
    qel::VersionChecker checker ("");
    const qel::VersionCheckerTestAccess access{ checker };
    // Runs on this thread and no check was launched, so the values below can be read without the
    // lock.
    checker.checkVersion();

    EXPECT_TRUE (access.latestVersion().isEmpty());
    EXPECT_FALSE (access.updateAvailable());
}

} // namespace
