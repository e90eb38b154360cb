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

/** The kit's colour IDs, above JUCE's own. Ints, as JUCE's colour IDs are, so that they pass and
   brace-initialise like them. In a toggle pair the on-state ID is the off-state ID plus one. */
namespace MyColourIds
{
struct Button
{
    enum ColourIds : int
    {
        outlineColourId = (int) 0xf0000000,
        outlineOnColourId = (int) 0xf0000001,
        contentDownOverlayColourId = (int) 0xf0000002,
        contentOverOverlayColourId = (int) 0xf0000003,
        backgroundDownOverlayColourId = (int) 0xf0000004,
        backgroundOverOverlayColourId = (int) 0xf0000005,
        outlineDownOverlayColourId = (int) 0xf0000006,
        outlineOverOverlayColourId = (int) 0xf0000007
    };
};

struct PathButton
{
    enum ColourIds : int
    {
        backgroundColourId = (int) 0xf0000100,
        backgroundOnColourId = (int) 0xf0000101,
        pathColourId = (int) 0xf0000102,
        pathOnColourId = (int) 0xf0000103
    };
};

/** Carries the host's control-highlight colour on a control; transparent means not highlighted. */
static constexpr int hostHighlightColourId = (int) 0xfffffff0;
} // namespace MyColourIds

} // namespace qel
