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
