#include "kit/VersionChecker.h"

#include "kit/VersionCompare.h"

#include <juce_events/juce_events.h>

#include <optional>
#include <string>
#include <string_view>

namespace qel
{

namespace
{
// Longer than a cancelled request takes to notice (curl waits at most about a second per step)
// and than the connection time-out, so the join never has to give up on a well-behaved worker.
constexpr int shutdownWaitMs = 4000;

// A reply may start with a UTF-8 byte-order mark, which JUCE's text reading drops too.
constexpr std::string_view byteOrderMark{ "\xEF\xBB\xBF" };

juce::URL makeLatestVersionUrl (const juce::String& siteAddress, bool allowPlainHttp)
{
    const auto address = siteAddress.trim();
    const bool secure = address.startsWithIgnoreCase ("https://");
    const bool plainAllowed = allowPlainHttp && address.startsWithIgnoreCase ("http://");

    if (!secure && !plainAllowed)
        return {};

    return juce::URL (address).getChildURL ("latestversions/kolv");
}
} // namespace

class VersionChecker::Worker : public juce::Thread
{
public:
    Worker (VersionChecker& c, int delay)
        : juce::Thread ("Version check")
        , checker (c)
        , delayMs (delay)
    {
    }

    void run() override
    {
        // Stopping the thread cuts the delay short, and then no request is made.
        if (delayMs > 0)
            wait (delayMs);

        if (!threadShouldExit())
            checker.checkVersion();
    }

private:
    VersionChecker& checker;
    const int delayMs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Worker)
};

// Stops the worker when JUCE shuts down, before the plug-in file goes and takes with it what the
// request runs on. Whichever of it and the checker goes first unlinks the other.
class VersionChecker::ShutdownStop : private juce::DeletedAtShutdown
{
public:
    explicit ShutdownStop (VersionChecker& c)
        : checker (&c)
    {
    }

    ~ShutdownStop() override
    {
        if (checker != nullptr)
        {
            checker->shutdownStop = nullptr;
            checker->stopWorker();
        }
    }

    VersionChecker* checker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShutdownStop)
};

VersionChecker::VersionChecker (const juce::String& siteAddress)
    : VersionChecker (siteAddress, false, defaultTimeoutMs)
{
}

VersionChecker::VersionChecker (const juce::String& siteAddress, bool allowPlainHttp, int timeout)
    : url (makeLatestVersionUrl (siteAddress, allowPlainHttp))
    , timeoutMs (juce::jmax (1, timeout))
{
}

VersionChecker::~VersionChecker()
{
    // Unlinked, not deleted: JUCE's shutdown list owns it, and at static destruction that list may
    // already be gone.
    if (shutdownStop != nullptr)
        shutdownStop->checker = nullptr;

    stopWorker();
}

void VersionChecker::stopWorker()
{
    cancelRequest();

    // Deleted as soon as it has stopped, so that no thread object outlives JUCE's shutdown.
    if (worker != nullptr && worker->stopThread (shutdownWaitMs))
        worker.reset();
}

// The worker waits out the delay itself: a pending message-thread timer would be left behind
// (and leaked) when the plug-in file is unloaded within the delay.
void VersionChecker::launchCheckVersion (int delayMs)
{
    startWorker (delayMs);
}

void VersionChecker::startWorker (int delayMs)
{
    if (workerStarted)
        return;

    workerStarted = true;
    worker = std::make_unique<Worker> (*this, delayMs);
    shutdownStop = new ShutdownStop (*this);
    worker->startThread();
}

bool VersionChecker::waitForCheckToEnd (int waitMs) const
{
    return worker == nullptr || worker->waitForThreadToExit (waitMs);
}

void VersionChecker::checkVersion()
{
    const juce::ScopedWriteLock writeLock (lock);

    const auto reply = fetchReply();

    if (!reply.has_value())
    {
        latestVersion = {};
        return;
    }

    const auto* bytes = reply->data();
    const auto numBytes = (int) reply->size();

    latestVersion = juce::CharPointer_UTF8::isValidString (bytes, numBytes)
                        ? juce::String::fromUTF8 (bytes, numBytes)
                        : juce::String();

    // A zero byte or a byte that is not UTF-8 does not survive as text: such a reply is no number.
    if (latestVersion.getNumBytesAsUTF8() != reply->size())
    {
        latestVersion = {};
        return;
    }

    if (isNewerRelease (latestVersion, getCurrentVersion()))
        updateAvailable = true;
}

std::optional<std::string> VersionChecker::fetchReply()
{
    if (url.isEmpty())
        return std::nullopt;

    // The site answers at its own https address. A redirect could lead the check to plain http or
    // to any host, so none is followed: a redirecting reply fails like every status but 200.
    juce::WebInputStream stream (url, false);
    stream.withConnectionTimeout (timeoutMs).withNumRedirectsToFollow (0);

    {
        const juce::ScopedLock sl (streamLock);

        if (cancelled.load())
            return std::nullopt;

        activeStream = &stream;
    }

    // Room for a byte-order mark and the longest reply allowed; one byte more tells an over-long
    // reply from one that just fits. An error page is no version, whatever its body says.
    char buffer[byteOrderMark.size() + maxReplyBytes + 1];
    int numRead = 0;
    bool ok = stream.connect (nullptr) && stream.getStatusCode() == 200;

    while (ok && numRead < (int) sizeof (buffer) && !cancelled.load())
    {
        const auto n = stream.read (buffer + numRead, (int) sizeof (buffer) - numRead);

        if (n <= 0)
            break;

        numRead += n;
    }

    {
        const juce::ScopedLock sl (streamLock);
        activeStream = nullptr;
    }

    std::string_view text (buffer, (size_t) numRead);

    if (text.substr (0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix (byteOrderMark.size());

    const auto announcedLength = ok ? stream.getTotalLength() : -1;
    ok = ok && !cancelled.load() && !stream.isError() && text.size() <= (size_t) maxReplyBytes &&
         (announcedLength < 0 || announcedLength == numRead);

    if (!ok)
        return std::nullopt;

    return std::string (text);
}

void VersionChecker::cancelRequest()
{
    cancelled.store (true);

    const juce::ScopedLock sl (streamLock);

    if (activeStream != nullptr)
        activeStream->cancel();
}

juce::String VersionChecker::getCurrentVersion()
{
    return JucePlugin_VersionString;
}

VersionChecker versionChecker{ TONVISOR_MAKER_SITE };

} // namespace qel
