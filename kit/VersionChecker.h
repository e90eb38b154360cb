#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace qel
{

/** Asks the maker's web site once for the latest released version and flags a newer one for the
    branding bars. The request runs on a worker thread that this object owns, cancels and joins, so
    that nothing of the check outlives the object (the process-wide one dies when the plug-in file
    is unloaded). */
class VersionChecker
{
public:
    /** Static initialisation or message thread; allocates. An empty siteAddress makes no request, nor
        does an address that is not https. */
    explicit VersionChecker (const juce::String& siteAddress);

    /** Cancels a running request or a pending delayed start and joins the worker (bounded
        wait). JUCE's shutdown (the last plug-in instance going) does the same
        earlier, while everything the request uses is still alive. */
    ~VersionChecker();

    /** Message thread; allocates. Starts the worker, which makes the request delayMs later; a
        checker makes at most one request in its life, however often this is called. */
    void launchCheckVersion (int delayMs);

    /** Worker thread; holds the write lock for the whole check, network exchange included. */
    void checkVersion();

    /** The build's own version text. */
    static juce::String getCurrentVersion();

private:
    // The branding bar launches the check and reads its outcome under the lock.
    friend class BrandingPrefab;
    friend struct VersionCheckerTestAccess;

    class Worker;
    class ShutdownStop;

    /** Longer replies (not counting a UTF-8 byte-order mark in front) are rejected unread: a
        version number is a few bytes. */
    static constexpr int maxReplyBytes = 64;

    /** Connection time-out, and the longest stall allowed while the reply is read. */
    static constexpr int defaultTimeoutMs = 3000;

    /** As the public constructor; allowPlainHttp lets an http address make its request too. */
    VersionChecker (const juce::String& siteAddress, bool allowPlainHttp, int timeoutMs);

    /** Any thread but the worker; blocks up to waitMs. True once no check is running. */
    bool waitForCheckToEnd (int waitMs) const;

    void startWorker (int delayMs);
    void stopWorker(); // message thread or static destruction; blocks up to a few seconds
    // Worker thread; the body of a 200 reply as received, less a UTF-8 byte-order mark in front, or
    // nothing on failure.
    std::optional<std::string> fetchReply();
    void cancelRequest();

    juce::ReadWriteLock lock;
    const juce::URL url;
    juce::String latestVersion;   // guarded by lock
    bool updateAvailable = false; // guarded by lock
    bool checkLaunched = false;   // message thread only

    const int timeoutMs;
    std::unique_ptr<Worker> worker;       // message thread
    ShutdownStop* shutdownStop = nullptr; // message thread; owned by JUCE's shutdown list
    bool workerStarted = false;           // message thread

    juce::CriticalSection streamLock; // short sections around activeStream only
    juce::WebInputStream* activeStream = nullptr;
    std::atomic<bool> cancelled{ false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionChecker)
};

/** The process's one checker, shared by every branding bar; its site is the build's
    TONVISOR_MAKER_SITE setting. */
extern VersionChecker versionChecker;

} // namespace qel
