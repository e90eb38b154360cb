#pragma once

#include "engine/AnalyzerThread.h"
#include "support/TestProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** A mouse event at a point in the component's own coordinates, from the main mouse source. */
inline juce::MouseEvent makeMouseEvent (juce::Component& component, juce::Point<int> position)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position.toFloat(),
             juce::ModifierKeys(),
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             position.toFloat(),
             now,
             1,
             false };
}

/** An analysis thread that is never started, over a parameter state of the plug-in's layout. */
struct AnalyzerHolder
{
    TestProcessor processor;
    juce::SharedResourcePointer<SharedGroupState> shared;
    std::unique_ptr<KolvAnalyzer> analyzer = std::make_unique<KolvAnalyzer> (processor.apvts, shared);
};

/** Paints a component (and its children) into an image of its own size. */
inline juce::Image paintToImage (juce::Component& component, juce::Colour background = juce::Colours::black)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()),
                       juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (background);
    component.paintEntireComponent (g, true);
    return image;
}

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
