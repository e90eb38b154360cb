/*
 * Exercises the branding bar through access objects that reach its buttons, timers and counters.
 * The fixture hands its bars a checker with no site address, already marked as launched, so a test
 * decides when a result appears by writing it under the checker's lock. Polls and blinks are then
 * called directly instead of waiting for timers, which keeps their counts exact. The last test
 * does without the fixture and follows a real check from the first bar's launch through a loopback
 * server to the text of two bars.
 */
#include "kit/BrandingPrefab.h"
#include "LoopbackServer.h"
#include "kit/MyLookAndFeel.h"
#include "support/BrandingPrefabTestAccess.h"
#include "support/MessagePump.h"
#include "support/VersionCheckerTestAccess.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <vector>

namespace
{
using qel::BrandingPrefab;
using qel::BrandingPrefabTestAccess;
using qel::VersionCheckerTestAccess;

// JUCE takes a plain char literal for ASCII, so the three UTF-8 bytes go through CharPointer_UTF8
// to become one character.
const juce::String emDash{ juce::CharPointer_UTF8 ("\xe2\x80\x94") };

// Holds a checker's write lock on a thread of its own, as the worker does during its exchange.
class LockHolder : private juce::Thread
{
public:
    // The lock is kept by reference and must outlive the holder.
    explicit LockHolder (juce::ReadWriteLock& l)
        : juce::Thread ("Lock holder")
        , lock (l)
    {
        // Waiting for the signal means the lock is already held when the constructor returns;
        // otherwise a poll right after it could still get in. The wait gives up after 5 s.
        startThread();
        taken.wait (5000);
    }

    ~LockHolder() override
    {
        // The signal comes first because the thread sleeps on this event, and stopThread alone
        // would not wake it. The thread then leaves run() and drops the lock itself.
        release.signal();
        stopThread (5000);
    }

private:
    void run() override
    {
        // A JUCE write lock still admits the thread that owns it, so only a lock taken on another
        // thread can make the test's own poll find it busy.
        const juce::ScopedWriteLock writeLock (lock);
        taken.signal();
        release.wait (10000);
    }

    juce::ReadWriteLock& lock;
    juce::WaitableEvent taken, release;
};

class BrandingBar : public ::testing::Test
{
protected:
    // With the launch marked as done, a new bar has no check of its own to start, and the result
    // stays as the test sets it.
    BrandingBar() { checkerState.checkLaunched() = true; }

    std::unique_ptr<BrandingPrefab> makeBar (const juce::String& site = {})
    {
        // The callback captures the fixture and records each address instead of opening a browser.
        auto bar = BrandingPrefabTestAccess::makeBar (
            "Tonvisor", juce::URL (site), checker, [this] (const juce::URL& url) { opened.push_back (url); });
        // The margin is set before the bounds, since the layout follows from setBounds. The
        // version slot's right edge is then 807 - 25 = 782.
        bar->rightMargin = 25;
        bar->setBounds (0, 0, 807, 25);
        return bar;
    }

    void flagUpdate (const juce::String& version)
    {
        // One write lock covers both values, so a reader never sees the flag without its version.
        // Calling this while a LockHolder lives would block.
        const juce::ScopedWriteLock writeLock (checkerState.lock());
        checkerState.latestVersion() = version;
        checkerState.updateAvailable() = true;
    }

    // The button text font of a bar 25 px high is the embedded typeface at 0.6 x 25 = 15 px; a slot is
    // the text's width rounded up plus the height.
    static int slotWidthFor (const juce::String& text)
    {
        return (int) std::ceil (qel::getEmbeddedTypeface().withHeight (15.0f).getStringWidthFloat (text)) +
               25;
    }

    static void writePng (juce::Component& c, const juce::String& fileName)
    {
        // A failed ASSERT leaves only this function; the calling test carries on.
        const juce::File folder (TONVISOR_TEST_OUTPUT_DIR);
        ASSERT_TRUE (folder.createDirectory());
        const auto file = folder.getChildFile (fileName);
        // FileOutputStream appends to a file that exists, so an older picture has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (
            juce::PNGImageFormat().writeImageToStream (c.createComponentSnapshot (c.getLocalBounds()), out));
    }

    qel::MyLookAndFeel lookAndFeel;
    qel::VersionChecker checker{ "" };
    // Declared after the checker it refers to, so that the checker is built first and destroyed
    // last.
    const VersionCheckerTestAccess checkerState{ checker };
    std::vector<juce::URL> opened;
};

TEST_F (BrandingBar, TextsAndTitleFromTheBuild)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };

    EXPECT_EQ (inspect.nameButton().getButtonText(), "VARNEL " + emDash + " TONVISOR");
    EXPECT_EQ (inspect.versionButton().getButtonText(), "1.3.5");
    EXPECT_EQ (inspect.versionButton().getTitle(), "Version 1.3.5");

    // The name and the logo are hidden from screen readers. The version button stays visible to
    // them and has a title, because a bare number would say little when read aloud.
    EXPECT_FALSE (inspect.nameButton().isAccessible());
    EXPECT_FALSE (inspect.logo().isAccessible());
    EXPECT_TRUE (inspect.versionButton().isAccessible());
    EXPECT_TRUE (bar->isAccessible());

    // Both start as true, so a false below must come from the button.
    bool clicksSelf = true, clicksChildren = true;
    inspect.nameButton().getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_FALSE (clicksSelf);
    EXPECT_FALSE (clicksChildren);

    // The logo lies above the names, where their bounds overlap.
    EXPECT_EQ (bar->getIndexOfChildComponent (&inspect.logo()), 2);
}

TEST_F (BrandingBar, LayoutAt807x25WithRightMargin25)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };

    // The logo is taller than the bar: from -6 to 31 it sticks out 6 px above and below the 25 px.
    // It spans x from 1 to 33 while the name starts at 22, so the two overlap by 11 px.
    EXPECT_EQ (inspect.logo().getBounds(), juce::Rectangle<int> (1, -6, 32, 37));
    EXPECT_EQ (inspect.nameButton().getBounds(),
               juce::Rectangle<int> (22, 0, slotWidthFor ("VARNEL " + emDash + " TONVISOR"), 25));

    const auto versionWidth = slotWidthFor ("1.3.5");
    EXPECT_EQ (inspect.versionButton().getBounds(),
               juce::Rectangle<int> (782 - versionWidth, 0, versionWidth, 25));
}

TEST_F (BrandingBar, BarsTooSmallForTheirContentsNeverGetNegativeSizes)
{
    struct SizeCase
    {
        int width, height;
        // True where the width leaves the version no room, so its slot must shrink to 0 px.
        // Otherwise the slot must still end at the right margin.
        bool versionSqueezedOut;
    };

    // A width of 30 leaves only 30 - 25 = 5 px beside the margin, too little for the version. The
    // low bars keep the full width, so there the right edge stays at 782.
    for (const auto& c : { SizeCase{ 30, 25, true }, SizeCase{ 0, 25, true }, SizeCase{ 807, 3, false },
                           SizeCase{ 807, 0, false }, SizeCase{ 0, 0, true } })
    {
        auto bar = makeBar();
        BrandingPrefabTestAccess inspect{ *bar };
        bar->setSize (c.width, c.height);
        const auto size = juce::String (c.width) + " x " + juce::String (c.height);

        for (auto* child : bar->getChildren())
        {
            EXPECT_GE (child->getWidth(), 0) << size;
            EXPECT_GE (child->getHeight(), 0) << size;
            EXPECT_GE (child->getX(), -1) << size;
        }

        if (c.versionSqueezedOut)
            EXPECT_EQ (inspect.versionButton().getWidth(), 0) << size;
        else
            EXPECT_EQ (inspect.versionButton().getRight(), c.width - bar->rightMargin) << size;
    }
}

TEST_F (BrandingBar, ThirtyOnePollsWithoutAnUpdateThenNone)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };

    // No messages are pumped here, so the bar's own timer cannot add polls. The assertion before
    // each poll names the poll at which polling ended too early.
    for (int poll = 1; poll <= 31; ++poll)
    {
        ASSERT_TRUE (inspect.isPolling()) << "before poll " << poll;
        inspect.poll();
    }

    EXPECT_FALSE (inspect.isPolling());
    EXPECT_EQ (inspect.getPollCount(), 31);
    EXPECT_FALSE (inspect.isBlinking());
    EXPECT_EQ (inspect.versionButton().getButtonText(), "1.3.5");
}

TEST_F (BrandingBar, BusyCheckCountsAsAPollWithoutAnUpdate)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };
    // Flagged before the lock is held elsewhere, since flagUpdate needs the same write lock.
    flagUpdate ("1.4.0");

    {
        // The update is already there, but the poll cannot read it: it must return with the old
        // text and keep polling.
        const LockHolder checkRunning (checkerState.lock());
        inspect.poll();
        EXPECT_EQ (inspect.versionButton().getButtonText(), "1.3.5");
        EXPECT_TRUE (inspect.isPolling());
    }

    // With the lock free again the next poll finds the update. A count of 2 shows that the busy
    // poll was counted too.
    inspect.poll();
    EXPECT_EQ (inspect.getPollCount(), 2);
    EXPECT_EQ (inspect.versionButton().getButtonText(), "1.3.5 " + emDash + "> 1.4.0");
}

TEST_F (BrandingBar, NoticeReplacesVersionAndWidensItsSlot)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };
    flagUpdate ("1.4.0");

    inspect.poll();

    const auto notice = "1.3.5 " + emDash + "> 1.4.0";
    EXPECT_EQ (inspect.versionButton().getButtonText(), notice);
    EXPECT_EQ (inspect.versionButton().getTitle(), "Version 1.3.5 : update available 1.4.0");
    // The right edge stays at 782 and the wider slot grows to the left.
    EXPECT_EQ (inspect.versionButton().getBounds(),
               juce::Rectangle<int> (782 - slotWidthFor (notice), 0, slotWidthFor (notice), 25));
    // Finding the update ends the polling and starts the blinking, at 70 ms a tick.
    EXPECT_FALSE (inspect.isPolling());
    EXPECT_TRUE (inspect.isBlinking());
    EXPECT_EQ (inspect.getBlinkInterval(), 70);
    EXPECT_EQ (inspect.getPollCount(), 1);
}

TEST_F (BrandingBar, BlinkShowsTextFor6TicksThenHides4AndShowsAlert6)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };
    flagUpdate ("1.4.0");
    inspect.poll();

    for (int tick = 1; tick <= 40; ++tick)
    {
        inspect.blink();

        // Ticks 6-9, 16-19, ... hide the text; from tick 10 it shows in the alert colour.
        const auto phase = tick % 10;
        // The first test must come first, or ticks 1 to 5 would count as alert. Tick 5 gives text,
        // tick 8 transparent, tick 10 (phase 0) alert, and tick 26 (phase 6) transparent again.
        const auto expected = tick < 6                     ? qel::MyColours::text
                              : (phase >= 6 && phase <= 9) ? qel::MyColours::transparent
                                                           : qel::MyColours::alert;
        EXPECT_EQ (inspect.getVersionTextColour(), expected) << "after tick " << tick;
    }

    EXPECT_TRUE (inspect.isBlinking());
}

TEST_F (BrandingBar, ClicksOpenTheSiteOnlyWhenThereIsOne)
{
    struct SiteCase
    {
        const char* site;
        // Two with a site, one each for the logo and the version button; the name button adds
        // none.
        size_t expectedOpens;
    };

    for (const auto& c : { SiteCase{ "", 0 }, SiteCase{ "https://example.com", 2 } })
    {
        // The list belongs to the fixture and would otherwise carry over from the previous case.
        opened.clear();
        auto bar = makeBar (c.site);
        BrandingPrefabTestAccess inspect{ *bar };

        inspect.logo().triggerClick();
        inspect.versionButton().triggerClick();
        inspect.nameButton().triggerClick();

        // Clicks are delivered as messages, in order: once this one is through, so are they.
        bool clicksDelivered = false;
        juce::MessageManager::callAsync ([&] { clicksDelivered = true; });
        ASSERT_TRUE (pumpMessagesUntil ([&] { return clicksDelivered; }, 5000));

        EXPECT_EQ (opened.size(), c.expectedOpens) << "site \"" << c.site << "\"";

        for (const auto& url : opened)
            EXPECT_EQ (url.toString (false), "https://example.com");
    }
}

TEST_F (BrandingBar, PicturesWithAndWithoutTheNotice)
{
    auto bar = makeBar();
    BrandingPrefabTestAccess inspect{ *bar };

    const auto plain = bar->createComponentSnapshot (bar->getLocalBounds());
    EXPECT_EQ (plain.getPixelAt (400, 12), juce::Colour (0xff191919))
        << "background 0xff111111 contrasted by 0.03";
    writePng (*bar, "branding-bar.png");

    flagUpdate ("1.4.0");
    inspect.poll();

    // Ten ticks reach the first one in the alert colour. Stopping at ticks 6 to 9 would picture a
    // hidden notice.
    for (int tick = 0; tick < 10; ++tick)
        inspect.blink();

    ASSERT_EQ (inspect.getVersionTextColour(), qel::MyColours::alert);
    writePng (*bar, "branding-bar-update.png");
}

TEST (BrandingBarLaunch, FirstBarLaunchesTheOneCheckAndEveryBarShowsItsResult)
{
    const qel::MyLookAndFeel lookAndFeel;
    LoopbackServer server ("1.4.0");
    // The loopback server speaks plain HTTP, which the second argument permits.
    const auto checker = VersionCheckerTestAccess::makeChecker (server.getBaseAddress(), true);
    const VersionCheckerTestAccess checkerState{ *checker };
    const auto ignoreOpen = [] (const juce::URL&) {};

    const auto first = BrandingPrefabTestAccess::makeBar ("Tonvisor", {}, *checker, ignoreOpen);
    EXPECT_TRUE (checkerState.checkLaunched());
    // Made before any result is in, the second bar must share the check launched by the first; the
    // single request counted at the end proves it.
    const auto second = BrandingPrefabTestAccess::makeBar ("Tonvisor", {}, *checker, ignoreOpen);

    // A request received shows that the check has begun, so the wait after it is for that check's
    // end.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return server.getRequestCount() > 0; }, 5000));
    ASSERT_TRUE (checkerState.waitForCheckToEnd (5000));

    for (auto* bar : { first.get(), second.get() })
    {
        BrandingPrefabTestAccess inspect{ *bar };

        // A slow run may have let the bar's own timer poll already.
        if (inspect.isPolling())
            inspect.poll();

        EXPECT_EQ (inspect.versionButton().getButtonText(), "1.3.5 " + emDash + "> 1.4.0");
    }

    EXPECT_EQ (server.getRequestCount(), 1);
}

} // namespace
