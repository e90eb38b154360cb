#pragma once

#include "kit/BrandingPrefab.h"

#include <memory>

namespace qel
{

/** A branding bar's private side, for tests: bars that read a checker of the test's own and report
    the pages they would open, the bar's timers, driven by hand, and its children. Message thread. */
struct BrandingPrefabTestAccess
{
    using SiteOpener = BrandingPrefab::SiteOpener;

    static std::unique_ptr<BrandingPrefab> makeBar (juce::String productName, juce::URL makerSite,
                                                    VersionChecker& checker, SiteOpener openSite)
    {
        return std::unique_ptr<BrandingPrefab> (new BrandingPrefab (
            std::move (productName), std::move (makerSite), checker, std::move (openSite)));
    }

    void poll() { bar.timerCallback (BrandingPrefab::pollTimerId); }
    void blink() { bar.timerCallback (BrandingPrefab::blinkTimerId); }
    bool isPolling() const { return bar.isTimerRunning (BrandingPrefab::pollTimerId); }
    bool isBlinking() const { return bar.isTimerRunning (BrandingPrefab::blinkTimerId); }
    int getBlinkInterval() const { return bar.getTimerInterval (BrandingPrefab::blinkTimerId); }
    int getPollCount() const { return bar.pollCount; }
    PathButton& logo() { return bar.logo; }
    TextOnlyButton& nameButton() { return bar.nameButton; }
    TextOnlyButton& versionButton() { return bar.versionButton; }
    juce::Colour getVersionTextColour() const
    {
        return bar.versionButton.findColour (juce::TextButton::textColourOffId);
    }

    BrandingPrefab& bar;
};

} // namespace qel
