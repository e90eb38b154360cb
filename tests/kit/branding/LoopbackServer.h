/*
 * Gives the tests a real HTTP peer on the same machine. The constructor opens the listening socket
 * and starts a thread, which takes one connection at a time, reads its request up to the blank
 * line, records it, and then replies or holds the connection open. Tests read the count and the
 * last request line from their own thread, hence the atomic and the lock.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

/** A one-purpose HTTP server on 127.0.0.1 with a port of its own: it answers every request with
    one fixed status line, extra header lines and body, or, when silent, reads the request and
    never answers. */
class LoopbackServer : private juce::Thread
{
public:
    enum class Behaviour
    {
        answer,
        neverAnswer
    };

    /** status is the status line's code and reason ("200 OK"); each header line of extraHeaders
        ends with "\r\n". */
    explicit LoopbackServer (std::string replyBody, Behaviour b = Behaviour::answer,
                             std::string status = "200 OK", std::string extraHeaders = {})
        : juce::Thread ("Loopback server")
        , body (std::move (replyBody))
        , statusLine (std::move (status))
        , headers (std::move (extraHeaders))
        , behaviour (b)
    {
        /* Port 0 lets the system pick a free port. Listening begins before the thread starts, so
           the address is valid once the constructor returns. */
        listening = listener.createListener (0, "127.0.0.1");
        startThread();
    }

    ~LoopbackServer() override
    {
        signalThreadShouldExit();
        /* The thread looks at its exit flag about every 20 ms. The listener is closed only after
           the wait, as the thread still uses it until then. */
        waitForThreadToExit (5000);
        listener.close();
    }

    bool isListening() const { return listening; }

    juce::String getBaseAddress() const
    {
        return "http://127.0.0.1:" + juce::String (listener.getBoundPort());
    }

    int getRequestCount() const { return requestCount.load(); }

    /** The request line of the latest request. */
    juce::String getLastRequestLine() const
    {
        const juce::ScopedLock sl (requestLineLock);
        return lastRequestLine;
    }

private:
    void run() override
    {
        /* Destroying a socket closes it, which a client would notice. Unanswered connections are
           therefore kept here until run() ends. */
        std::vector<std::unique_ptr<juce::StreamingSocket>> heldOpen;

        while (!threadShouldExit())
        {
            /* Only 1 means a connection is waiting; a time-out or an error goes round again and
               checks the exit flag. */
            if (listener.waitUntilReady (true, 20) != 1)
                continue;

            std::unique_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());

            if (connection == nullptr || !readRequest (*connection))
                continue;

            if (behaviour == Behaviour::neverAnswer)
            {
                heldOpen.push_back (std::move (connection));
                continue;
            }

            /* The length counts bytes, so a body with a zero byte arrives whole. */
            const auto response =
                "HTTP/1.1 " + statusLine +
                "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string (body.size()) + "\r\n" +
                headers + "Connection: close\r\n\r\n" + body;
            connection->write (response.data(), (int) response.size());
        }
    }

    bool readRequest (juce::StreamingSocket& connection)
    {
        std::string request;

        /* The blank line may be split between two reads, so the search covers all the text
           gathered so far. */
        while (request.find ("\r\n\r\n") == std::string::npos && !threadShouldExit())
        {
            if (connection.waitUntilReady (true, 20) != 1)
                continue;

            char chunk[512];
            /* The false lets read return what has arrived instead of waiting for 512 bytes. */
            const auto n = connection.read (chunk, (int) sizeof (chunk), false);

            if (n <= 0)
                return false;

            request.append (chunk, (size_t) n);
        }

        {
            const juce::ScopedLock sl (requestLineLock);
            lastRequestLine = juce::String (request.substr (0, request.find ("\r\n")));
        }

        /* Counted after the line is stored and before any reply, so whoever sees the count or the
           reply also finds the line. */
        ++requestCount;
        return true;
    }

    const std::string body, statusLine, headers;
    const Behaviour behaviour;
    juce::StreamingSocket listener;
    bool listening = false;
    std::atomic<int> requestCount{ 0 };
    juce::CriticalSection requestLineLock;
    juce::String lastRequestLine;
};
