#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qel
{

/** The kit palette. Internal linkage: every file holds its own identical copy. */
namespace MyColours
{
static constexpr juce::uint32 backgroundArgb = 0xff111111;

static const juce::Colour background{ backgroundArgb };
static const juce::Colour transparent{ 0x00000000 };
static const juce::Colour foreground = juce::Colours::white;
static const juce::Colour onState{ 0xff79e58d };
static const juce::Colour alert{ 0xffe5798c };
static const juce::Colour panel = background.overlaidWith (foreground.withAlpha (0.08f));
static const juce::Colour text = foreground.withAlpha (0.8f);
static const juce::Colour textOpaque = background.overlaidWith (text);
} // namespace MyColours

/** The kit's colour IDs. In a toggle pair the on-state ID is the off-state ID plus one. */
namespace MyColourIds
{
struct Button
{
    enum ColourIds
    {
        outlineColourId = 0xf0000000,
        outlineOnColourId = 0xf0000001,
        contentDownOverlayColourId = 0xf0000002,
        contentOverOverlayColourId = 0xf0000003,
        backgroundDownOverlayColourId = 0xf0000004,
        backgroundOverOverlayColourId = 0xf0000005,
        outlineDownOverlayColourId = 0xf0000006,
        outlineOverOverlayColourId = 0xf0000007
    };
};

struct PathButton
{
    enum ColourIds
    {
        backgroundColourId = 0xf0000100,
        backgroundOnColourId = 0xf0000101,
        pathColourId = 0xf0000102,
        pathOnColourId = 0xf0000103
    };
};

/** Carries the host's control-highlight colour on a control; transparent means not highlighted. */
static constexpr int hostHighlightColourId = (int) 0xfffffff0;
} // namespace MyColourIds

} // namespace qel
