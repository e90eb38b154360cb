#include "editor/SpectrumComponent.h"

#include <cmath>

SpectrumComponent::SpectrumComponent() = default;

SpectrumComponent::~SpectrumComponent() = default;

void SpectrumComponent::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (!(path == outlineOf && strokeType == outlineStroke && scale == outlineScale))
    {
        strokeType.createStrokedPath (outline, path, {}, scale);
        outlineOf = path;
        outlineStroke = strokeType;
        outlineScale = scale;
    }

    g.setColour (colour);
    g.fillPath (outline);
}

void SpectrumComponent::resized()
{
    rescalePath();
}

void SpectrumComponent::rescalePath()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // Scaling to 0 would collapse the path for good, and scaling back from 0 would divide by it.
    // Scaling by 1 would change nothing.
    if (width <= 0 || height <= 0 || lastWidth <= 0 || lastHeight <= 0 ||
        (width == lastWidth && height == lastHeight))
        return;

    const auto sx = (float) width / (float) lastWidth;
    const auto sy = (float) height / (float) lastHeight;
    path.applyTransform (juce::AffineTransform::scale (sx, sy));
    lastWidth = width;
    lastHeight = height;

    // A path built from a degenerate frequency range may hold non-finite points: show nothing.
    const auto bounds = path.getBounds();
    if (!(std::isfinite (bounds.getX()) && std::isfinite (bounds.getY()) &&
          std::isfinite (bounds.getRight()) && std::isfinite (bounds.getBottom())))
        path.clear();
}
