#pragma once

#include "kit/PathButton.h"
#include "kit/TextOnlyButton.h"
#include "kit/VersionChecker.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace qel
{

/** The maker's branding strip: logo, names, and the version number that turns into a blinking
    update notice when the version check flags a newer release. The logo and the version open the
    maker's site. Message thread only; construction and the notice allocate. */
class BrandingPrefab : public juce::Component, private juce::MultiTimer
{
public:
    /** The first bar of the process launches the process's version check. */
    BrandingPrefab (juce::String productName, juce::URL makerSite);

    ~BrandingPrefab() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The width kept free to the right of the version number; set before laying the bar out. */
    int rightMargin = 0;

private:
    friend struct BrandingPrefabTestAccess;

    /** Opens a page in the default browser. */
    using SiteOpener = std::function<void (const juce::URL&)>;

    /** A bar that reads checker and opens the maker's site through openSite. */
    BrandingPrefab (juce::String productName, juce::URL makerSite, VersionChecker& checker,
                    SiteOpener openSite);

    enum TimerIds
    {
        pollTimerId = 0,
        blinkTimerId = 1
    };

    void timerCallback (int timerID) override;
    void poll();
    void showUpdateNotice();
    void blink();
    void openMakerSite();

    int pollCount = 0;
    int blinkCount = 0;
    PathButton logo{ {} };
    TextOnlyButton nameButton;
    TextOnlyButton versionButton;
    juce::URL makerSite;
    juce::Colour updateNoticeColour = MyColours::alert;

    VersionChecker& checker;
    SiteOpener openSite;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrandingPrefab)
};

} // namespace qel
