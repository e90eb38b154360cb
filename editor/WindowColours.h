#pragma once

#include <juce_graphics/juce_graphics.h>

/** The window's own colours beside the kit palette. Internal linkage, as the palette's. */
namespace WindowColours
{
/** Behind everything the window draws: its own background, its messages and the overlay. */
static const juce::Colour background{ 0xff141414 };
} // namespace WindowColours
