#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holds a component at its own position and records, in the recorder's coordinates, every area
    that the component or one of its children asks to have repainted. A repaint travels up the
    parents to the screen, and a cached image on the way is told of it: the recorder's own cached
    image notes the areas (and paints nothing). Message thread only. */
class RepaintRecorder : public juce::Component
{
public:
    explicit RepaintRecorder (juce::Component& childToWatch)
    {
        setSize (childToWatch.getRight(), childToWatch.getBottom());
        addAndMakeVisible (childToWatch);
        setCachedComponentImage (new Notes (areas, getLocalBounds()));
        setVisible (true);
        areas.clear();
    }

    ~RepaintRecorder() override
    {
        setCachedComponentImage (nullptr);
        removeAllChildren();
    }

    /** The areas asked for since construction or the last clear. */
    juce::RectangleList<int> areas;

private:
    struct Notes : juce::CachedComponentImage
    {
        Notes (juce::RectangleList<int>& areasToFill, juce::Rectangle<int> wholeArea)
            : noted (areasToFill)
            , whole (wholeArea)
        {
        }

        void paint (juce::Graphics&) override {}

        bool invalidateAll() override
        {
            noted.add (whole);
            return false;
        }

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            noted.add (area);
            return false;
        }

        void releaseResources() override {}

        juce::RectangleList<int>& noted;
        juce::Rectangle<int> whole;
    };
};
