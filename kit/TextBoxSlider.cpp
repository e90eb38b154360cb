#include "kit/TextBoxSlider.h"

#include "kit/MyColours.h"

#include <cmath>

namespace qel
{

TextBoxSlider::TextBoxSlider()
{
    setHorizontalDrag (false);
    // Set before the setColour() calls, because those reach colourChanged(), which can already
    // read it through updateOutlineColour().
    outlineColour = MyColours::text;
    setColour (textBoxOutlineColourId, MyColours::text);
    setColour (trackColourId, MyColours::transparent);
    setColour (backgroundColourId, juce::Colours::black);
    setSliderSnapsToMousePosition (false);
}

TextBoxSlider::~TextBoxSlider() = default;

void TextBoxSlider::setHorizontalDrag (bool horizontal)
{
    setSliderStyle (horizontal ? LinearBar : LinearBarVertical);
    setMouseCursor (horizontal ? juce::MouseCursor::LeftRightResizeCursor
                               : juce::MouseCursor::UpDownResizeCursor);
}

void TextBoxSlider::mouseUp (const juce::MouseEvent& e)
{
    MySlider::mouseUp (e);
    juce::Desktop::setMousePosition (e.getMouseDownScreenPosition());
}

double TextBoxSlider::getValueFromText (const juce::String& text)
{
    const auto value = MySlider::getValueFromText (text);
    return std::isfinite (value) ? value : 0.0;
}

void TextBoxSlider::valueChanged()
{
    if (!std::isfinite (getValue()))
        setValue (0.0, juce::dontSendNotification);

    MySlider::valueChanged();
}

juce::Colour TextBoxSlider::getHostHighlight() const
{
    // A look-and-feel that does not know the kit's IDs would answer opaque black.
    if (isColourSpecified (MyColourIds::hostHighlightColourId) ||
        getLookAndFeel().isColourSpecified (MyColourIds::hostHighlightColourId))
        return findColour (MyColourIds::hostHighlightColourId);

    return MyColours::transparent;
}

// The first Label among the children counts as the value box, so a label added ahead of it would
// be taken instead.
juce::Label* TextBoxSlider::findValueBox() const
{
    for (auto* child : getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;

    return nullptr;
}

void TextBoxSlider::paint (juce::Graphics& g)
{
    g.fillAll (findColour (backgroundColourId));

    if (const auto highlight = getHostHighlight(); highlight.getAlpha() != 0)
    {
        g.setColour (highlight);
        g.drawRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2),
                                (float) juce::jmax (0, getHeight() - 2), 4.0f, 2.0f);
    }
}

void TextBoxSlider::updateOutlineColour()
{
    const auto current = findColour (textBoxOutlineColourId);
    auto wanted = outlineColour;

    if (isHostHighlighted())
    {
        // A transparent outline is taken as the one set here earlier; remembering it would lose
        // the colour to restore.
        if (current != MyColours::transparent)
            outlineColour = current;

        wanted = MyColours::transparent;
    }

    if (current != wanted)
    {
        // setColour() calls colourChanged() before it returns; the flag makes that nested call
        // leave at once.
        const juce::ScopedValueSetter<bool> ownChange (updatingOutline, true);
        setColour (textBoxOutlineColourId, wanted);
    }
}

void TextBoxSlider::applyOutlineToValueBox()
{
    if (auto* box = findValueBox())
    {
        // The same IDs JUCE's text box takes from textBoxOutlineColourId when it is made.
        const auto outline = findColour (textBoxOutlineColourId);
        box->setColour (juce::Label::outlineColourId, outline);
        // The label hands this colour to editors it opens later; one already open gets it
        // separately below.
        box->setColour (juce::TextEditor::outlineColourId, outline);

        if (auto* editor = box->getCurrentTextEditor())
            editor->setColour (juce::TextEditor::outlineColourId, outline);
    }
}

void TextBoxSlider::colourChanged()
{
    if (updatingOutline)
        return;

    if (const auto highlight = getHostHighlight(); highlight != shownHighlight)
    {
        shownHighlight = highlight;
        updateOutlineColour();
        applyOutlineToValueBox();
        repaint();
        return;
    }

    // Another colour: an outline set while not highlighted is the one to come back to.
    if (!isHostHighlighted())
        outlineColour = findColour (textBoxOutlineColourId);

    MySlider::colourChanged();
}

void TextBoxSlider::lookAndFeelChanged()
{
    // Settled before the base call, since JUCE's Slider makes its text box anew on a look-and-feel
    // change and takes the outline colour then.
    shownHighlight = getHostHighlight();
    updateOutlineColour();
    MySlider::lookAndFeelChanged();
}

} // namespace qel
