#pragma once

#include "kit/VersionChecker.h"

#include <memory>

namespace qel
{

/** A version checker's private side, for tests: checkers that may ask a plain-http loopback server
    within a time-out of the test's choosing, the outcome and its lock, and the launch flag that the
    branding bars set. */
struct VersionCheckerTestAccess
{
    static constexpr int maxReplyBytes = VersionChecker::maxReplyBytes;

    /** Message thread; allocates. */
    static std::unique_ptr<VersionChecker> makeChecker (const juce::String& siteAddress, bool allowPlainHttp,
                                                        int timeoutMs = VersionChecker::defaultTimeoutMs)
    {
        return std::unique_ptr<VersionChecker> (new VersionChecker (siteAddress, allowPlainHttp, timeoutMs));
    }

    juce::ReadWriteLock& lock() const { return checker.lock; }
    const juce::URL& url() const { return checker.url; }
    juce::String& latestVersion() const { return checker.latestVersion; } // under lock
    bool& updateAvailable() const { return checker.updateAvailable; }     // under lock
    bool& checkLaunched() const { return checker.checkLaunched; }

    /** Any thread but the worker; blocks up to waitMs. True once no check is running. */
    bool waitForCheckToEnd (int waitMs) const { return checker.waitForCheckToEnd (waitMs); }

    VersionChecker& checker;
};

} // namespace qel
