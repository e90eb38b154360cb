#include "editor/LevelRangeSlider.h"

namespace
{
int connectedEdgesOf (const juce::Button& button)
{
    return (button.isConnectedOnLeft() ? juce::Button::ConnectedOnLeft : 0) |
           (button.isConnectedOnRight() ? juce::Button::ConnectedOnRight : 0) |
           (button.isConnectedOnTop() ? juce::Button::ConnectedOnTop : 0) |
           (button.isConnectedOnBottom() ? juce::Button::ConnectedOnBottom : 0);
}
} // namespace

LevelRangeSlider::LevelRangeSlider()
{
    // MAXDB changes by its buttons only; a wheel turned over them does nothing.
    setScrollWheelEnabled (false);
}

LevelRangeSlider::~LevelRangeSlider() = default;

void LevelRangeSlider::resized()
{
    juce::Slider::resized();

    if (getSliderStyle() != IncDecButtons)
        return;

    juce::Button* increment = nullptr;
    juce::Button* decrement = nullptr;

    // JUCE has just laid its increment button above the decrement button (or right of it, side
    // by side), whatever their texts say: swap places and texts.
    for (auto* child : getChildren())
    {
        if (auto* button = dynamic_cast<juce::Button*> (child))
        {
            if (increment == nullptr)
                increment = button;
            else
                decrement = button;
        }
    }

    if (increment == nullptr || decrement == nullptr)
        return;

    if (decrement->getY() < increment->getY() || decrement->getX() > increment->getX())
        std::swap (increment, decrement);

    const auto incrementBounds = increment->getBounds();
    const auto incrementEdges = connectedEdgesOf (*increment);
    increment->setBounds (decrement->getBounds());
    increment->setConnectedEdges (connectedEdgesOf (*decrement));
    decrement->setBounds (incrementBounds);
    decrement->setConnectedEdges (incrementEdges);
    for (auto [button, text] : { std::pair{ increment, "-" }, std::pair{ decrement, "+" } })
    {
        button->setName (text);
        button->setButtonText (text);
    }
}
