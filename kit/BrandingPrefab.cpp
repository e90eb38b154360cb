#include "kit/BrandingPrefab.h"

#include "TonvisorBinaryData.h"

namespace qel
{

namespace
{
constexpr int pollIntervalMs = 1000;
constexpr int blinkIntervalMs = 70;

// The pollCount of the last poll without an update: 31 polls in all, the last 31 s after construction.
constexpr int lastPollIndex = 30;

// Ticks of the blink: the text goes invisible at the 6th and shows in the notice colour at the 10th.
constexpr int blinkHideTick = 6;
constexpr int blinkShowTick = 10;

juce::String emDash()
{
    return juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x94"));
}

juce::String getLogoPath()
{
    return juce::String::fromUTF8 (TonvisorBinary::varnel_logo_svgpath,
                                   TonvisorBinary::varnel_logo_svgpathSize);
}
} // namespace

BrandingPrefab::BrandingPrefab (juce::String productName, juce::URL site)
    : BrandingPrefab (std::move (productName), std::move (site), versionChecker,
                      [] (const juce::URL& url) { url.launchInDefaultBrowser(); })
{
}

BrandingPrefab::BrandingPrefab (juce::String productName, juce::URL site,
                                VersionChecker& versionCheckerToRead, SiteOpener siteOpener)
    : makerSite (std::move (site))
    , checker (versionCheckerToRead)
    , openSite (std::move (siteOpener))
{
    const auto version = VersionChecker::getCurrentVersion();

    nameButton.setButtonText (
        (juce::String (JucePlugin_Manufacturer) + " " + emDash() + " " + productName).toUpperCase());
    versionButton.setButtonText (version);
    logo.setPath (getLogoPath());

    nameButton.setInterceptsMouseClicks (false, false);
    versionButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    logo.setMouseCursor (juce::MouseCursor::PointingHandCursor);

    nameButton.setColour (juce::TextButton::textColourOffId, MyColours::text);
    versionButton.setColour (juce::TextButton::textColourOffId, MyColours::text);

    logo.setColour (MyColourIds::Button::outlineColourId, MyColours::transparent);
    logo.setColour (MyColourIds::Button::outlineDownOverlayColourId, MyColours::transparent);
    logo.setColour (MyColourIds::Button::outlineOverOverlayColourId, MyColours::transparent);
    logo.strokeType = juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    versionButton.onClick = [this] { openMakerSite(); };
    logo.onClick = [this] { openMakerSite(); };

    addAndMakeVisible (nameButton);
    addAndMakeVisible (versionButton);
    addAndMakeVisible (logo);

    nameButton.setAccessible (false);
    logo.setAccessible (false);

    versionButton.setTitle ("Version " + version);

    if (!checker.checkLaunched)
    {
        checker.checkLaunched = true;
        checker.launchCheckVersion (500);
    }

    startTimer (pollTimerId, pollIntervalMs);
}

BrandingPrefab::~BrandingPrefab() = default;

void BrandingPrefab::paint (juce::Graphics& g)
{
    g.fillAll (MyColours::background.contrasting (0.03f));
}

void BrandingPrefab::resized()
{
    auto area = getLocalBounds();
    const auto height = getHeight();
    auto& lookAndFeel = getLookAndFeel();

    area.removeFromLeft (2);
    // Below 5 px there is no room for the logo; a negative cut would widen what is left.
    const auto logoSlot = area.removeFromLeft (juce::jmax (0, height - 5));
    const auto nameSlot = area.removeFromLeft (lookAndFeel.getTextButtonWidthToFitText (nameButton, height));
    area.removeFromRight (rightMargin);
    const auto versionSlot =
        area.removeFromRight (lookAndFeel.getTextButtonWidthToFitText (versionButton, height));

    // The logo's path button keeps a 6 px margin; growing it by 6 and moving it right by 5 fits the
    // symbol into the slot's full height, 5 px in from its left edge.
    logo.setBounds (logoSlot.getX() - 1, -6, juce::jmax (0, logoSlot.getWidth() + 12),
                    juce::jmax (0, height + 12));
    nameButton.setBounds (nameSlot);
    versionButton.setBounds (versionSlot);
}

void BrandingPrefab::timerCallback (int timerID)
{
    if (timerID == pollTimerId)
        poll();
    else if (timerID == blinkTimerId)
        blink();
}

void BrandingPrefab::poll()
{
    // The checker holds the write lock through its network exchange: never wait for it here.
    bool updateAvailable = false;

    {
        const juce::ScopedTryReadLock tryLock (checker.lock);

        if (tryLock.isLocked())
            updateAvailable = checker.updateAvailable;
    }

    if (!updateAvailable)
    {
        if (pollCount == lastPollIndex)
            stopTimer (pollTimerId);

        ++pollCount;
        return;
    }

    showUpdateNotice();
    ++pollCount;
}

void BrandingPrefab::showUpdateNotice()
{
    // The flag was seen set, so the check is over: this read does not wait, and the text stays.
    juce::String latestVersion;

    {
        const juce::ScopedReadLock readLock (checker.lock);
        latestVersion = checker.latestVersion;
    }

    versionButton.setButtonText (versionButton.getButtonText() + " " + emDash() + "> " + latestVersion);
    resized();
    stopTimer (pollTimerId);
    startTimer (blinkTimerId, blinkIntervalMs);
    versionButton.setTitle (versionButton.getTitle() + " : update available " + latestVersion);
}

void BrandingPrefab::blink()
{
    ++blinkCount;

    if (blinkCount == blinkShowTick)
    {
        versionButton.setColour (juce::TextButton::textColourOffId, updateNoticeColour);
        blinkCount = 0;
    }
    else if (blinkCount == blinkHideTick)
    {
        versionButton.setColour (juce::TextButton::textColourOffId, MyColours::transparent);
    }
}

void BrandingPrefab::openMakerSite()
{
    if (makerSite.toString (true).isNotEmpty() && openSite != nullptr)
        openSite (makerSite);
}

} // namespace qel
