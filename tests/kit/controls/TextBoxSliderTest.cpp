/*
 * Checks the value box's style, colours, painting, text entry and handling of NaN. ValueBox is a
 * slider with fixed settings, and valueBoxOf finds the label inside it that shows and edits the
 * number. The highlight tests switch a colour on and off and look at the slider's colours, the
 * label and rendered pixels, also while a text edit or a drag is under way. The text tests enter
 * strings through type, with the box either bound to a parameter or given its own text function,
 * and expect finite values.
 */
#include "kit/TextBoxSlider.h"
#include "kit/MyColours.h"
#include "support/MessagePump.h"
#include "support/MouseDriver.h"
#include "support/NonNumberTexts.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace
{

const juce::Colour highlight{ 0xffff0000 };

// Returns the first direct child that is a label, or null if there is none. JUCE's slider deletes
// and recreates this label when its style changes, so look it up afresh, or keep a SafePointer,
// rather than holding a raw pointer.
juce::Label* valueBoxOf (juce::Component& slider)
{
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;

    return nullptr;
}

struct ValueBox : qel::TextBoxSlider
{
    ValueBox()
    {
        setSize (100, 24);
        setRange (0.0, 1000.0, 1.0);
        // 1000 pixels over 0..1000 make one pixel worth one unit, and starting at 500 leaves room
        // to drag either way.
        setMouseDragSensitivity (1000);
        setValue (500.0, juce::dontSendNotification);
    }

    // A default-constructed Colour has alpha 0 and ends the highlight.
    void setHighlight (juce::Colour c) { setColour (qel::MyColourIds::hostHighlightColourId, c); }

    // Reads the label's own colour, which shows whether the slider passed its outline colour on.
    // The label must exist, as the result of the lookup is dereferenced unchecked.
    juce::Colour boxOutline() { return valueBoxOf (*this)->findColour (juce::Label::outlineColourId); }
};

TEST (TextBoxSlider, StartsAsAVerticalValueBoxInThePaletteColours)
{
    ValueBox box;
    EXPECT_EQ (box.getSliderStyle(), juce::Slider::LinearBarVertical);
    EXPECT_TRUE (box.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::UpDownResizeCursor));
    EXPECT_FALSE (box.getSliderSnapsToMousePosition());
    EXPECT_FALSE (box.getVelocityBasedMode());
    EXPECT_EQ (box.findColour (juce::Slider::textBoxOutlineColourId), qel::MyColours::text);
    EXPECT_EQ (box.findColour (juce::Slider::trackColourId), qel::MyColours::transparent);
    EXPECT_EQ (box.findColour (juce::Slider::backgroundColourId).getARGB(), 0xff000000u);
    // Fatal, because boxOutline below dereferences the label.
    ASSERT_NE (valueBoxOf (box), nullptr);
    EXPECT_EQ (box.boxOutline(), qel::MyColours::text);
}

TEST (TextBoxSlider, HorizontalDragSwitchesStyleAndCursorOnly)
{
    struct Case
    {
        bool horizontal;
        juce::Slider::SliderStyle style;
        juce::MouseCursor::StandardCursorType cursor;
    };
    const Case cases[] = { { true, juce::Slider::LinearBar, juce::MouseCursor::LeftRightResizeCursor },
                           { false, juce::Slider::LinearBarVertical,
                             juce::MouseCursor::UpDownResizeCursor } };

    ValueBox box;

    // The box starts vertical, so the order matters: the first case has to change the style and
    // the second has to change it back.
    for (const auto& c : cases)
    {
        box.setHorizontalDrag (c.horizontal);
        EXPECT_EQ (box.getSliderStyle(), c.style) << "horizontal " << c.horizontal;
        EXPECT_TRUE (box.getMouseCursor() == juce::MouseCursor (c.cursor)) << "horizontal " << c.horizontal;
        EXPECT_EQ (box.getMouseDragSensitivity(), 1000);
        EXPECT_DOUBLE_EQ (box.getValue(), 500.0);
        EXPECT_EQ (box.findColour (juce::Slider::textBoxOutlineColourId), qel::MyColours::text);
    }
}

TEST (TextBoxSlider, HighlightHidesTheBoxOutlineAndTheOutlineComesBackAfterwards)
{
    ValueBox box;
    // Differs from the palette's outline, so a box that went back to the default instead of its
    // previous colour would fail.
    const juce::Colour ownOutline{ 0xff3366ff };
    box.setColour (juce::Slider::textBoxOutlineColourId, ownOutline);
    ASSERT_EQ (box.boxOutline(), ownOutline);

    box.setHighlight (highlight);
    EXPECT_EQ (box.findColour (juce::Slider::textBoxOutlineColourId), qel::MyColours::transparent);
    EXPECT_EQ (box.boxOutline(), qel::MyColours::transparent);

    box.setHighlight (juce::Colour());
    EXPECT_EQ (box.findColour (juce::Slider::textBoxOutlineColourId), ownOutline);
    EXPECT_EQ (box.boxOutline(), ownOutline);
}

TEST (TextBoxSlider, OtherColourChangesStillReachTheValueBox)
{
    ValueBox box;
    box.setColour (juce::Slider::textBoxTextColourId, juce::Colours::green);
    EXPECT_EQ (valueBoxOf (box)->findColour (juce::Label::textColourId), juce::Colours::green);
}

TEST (TextBoxSlider, TextEditInProgressSurvivesAHighlight)
{
    ValueBox box;
    box.showTextBox();
    // A SafePointer turns null when its component is deleted, so it shows whether the label was
    // rebuilt. A rebuild would take the open editor and the half-typed text with it.
    juce::Component::SafePointer<juce::Label> label (valueBoxOf (box));
    ASSERT_NE (label.getComponent(), nullptr);
    ASSERT_TRUE (label->isBeingEdited());
    label->getCurrentTextEditor()->setText ("321", false);

    box.setHighlight (highlight);
    ASSERT_NE (label.getComponent(), nullptr) << "the value box was rebuilt by the highlight";
    EXPECT_EQ (valueBoxOf (box), label.getComponent());
    ASSERT_TRUE (label->isBeingEdited());
    EXPECT_EQ (label->getCurrentTextEditor()->getText(), "321");
    EXPECT_EQ (label->getCurrentTextEditor()->findColour (juce::TextEditor::outlineColourId),
               qel::MyColours::transparent);

    box.setHighlight (juce::Colour());
    ASSERT_NE (label.getComponent(), nullptr) << "the value box was rebuilt when the highlight ended";
    ASSERT_TRUE (label->isBeingEdited());

    // The argument false means the editor's contents are kept and not discarded, so this is the
    // step that sets the value.
    label->hideEditor (false);
    EXPECT_DOUBLE_EQ (box.getValue(), 321.0) << "the typed text is committed";
}

TEST (TextBoxSlider, DragInProgressSurvivesAHighlight)
{
    ScopedCurrentModifiers noModifiers;
    ValueBox box;
    juce::Component::SafePointer<juce::Label> label (valueBoxOf (box));
    MouseDriver mouse (box);

    mouse.press ({ 50.0f, 12.0f });
    mouse.dragBy (0.0f, -10.0f);
    // Switched between two moves so that a rebuild would fall inside the gesture. The three moves
    // of 10 pixels must still add up from the press: 500 + 30 = 530.
    box.setHighlight (highlight);
    mouse.dragBy (0.0f, -10.0f);
    box.setHighlight (juce::Colour());
    mouse.dragBy (0.0f, -10.0f);

    EXPECT_NE (label.getComponent(), nullptr) << "the value box under the pointer was rebuilt mid-drag";
    EXPECT_DOUBLE_EQ (box.getValue(), 530.0) << "30 pixels of a 1000-pixel sensitivity over 0..1000";
    mouse.release();
}

// Types the text into the box's editor and commits it, as pressing return does.
void type (qel::TextBoxSlider& box, const char* text)
{
    box.showTextBox();
    auto* label = valueBoxOf (box);
    // A failed ASSERT returns from this helper only, which is why it must return void; the calling
    // test carries on.
    ASSERT_NE (label, nullptr);
    ASSERT_NE (label->getCurrentTextEditor(), nullptr);
    label->getCurrentTextEditor()->setText (text, false);
    label->hideEditor (false);
}

TEST (TextBoxSlider, TypedTextWithoutAFiniteNumberGivesEveryBoundParameterAFiniteValue)
{
    TestProcessor p;

    for (const auto& row : nonnumbertexts::rows)
    {
        auto* param = p.apvts.getParameter (row.id);
        ASSERT_NE (param, nullptr) << row.id;
        qel::TextBoxSlider box;
        box.setSize (100, 24);
        // Declared after the box and the processor, so it is destroyed first and detaches while
        // both still exist.
        const juce::AudioProcessorValueTreeState::SliderAttachment attachment (p.apvts, row.id, box);

        // The index pairs texts[i] with row.expected[i], so the two tables must keep the same
        // order.
        for (size_t i = 0; i < nonnumbertexts::texts.size(); ++i)
        {
            const auto* text = nonnumbertexts::texts[i];
            SCOPED_TRACE (juce::String (row.id) + " \"" + text + "\"");
            // From the far end, so that the typed text has to move the value.
            const float far = param->convertTo0to1 (row.expected[i]) < 0.5f ? 1.0f : 0.0f;
            // An expected value in the lower half of the range starts from the top, any other from
            // the bottom. Without this the value might already be right and the test would pass
            // with the text ignored.
            param->setValueNotifyingHost (far);
            ASSERT_NE (p.value (row.id), row.expected[i]);

            type (box, text);
            EXPECT_EQ (p.value (row.id), row.expected[i]);
            EXPECT_EQ (box.getValue(), (double) row.expected[i]);
        }
    }
}

// JUCE's slider hands a NaN back and forth with its own value object for ever, inside one dispatch
// of the message loop; the box must never hold one, whatever the parameter holds.
TEST (TextBoxSlider, BoundParameterHoldingNaNShowsTheRangeLimitOfZero)
{
    TestProcessor p;
    int heldNaN = 0;

    for (const auto& row : nonnumbertexts::rows)
    {
        auto* param = p.apvts.getParameter (row.id);
        qel::TextBoxSlider box;
        const juce::AudioProcessorValueTreeState::SliderAttachment attachment (p.apvts, row.id, box);

        // The frequency range's snapping makes its end of a NaN; every other parameter keeps it.
        param->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
        const float held = p.value (row.id);
        heldNaN += std::isnan (held) ? 1 : 0;

        ASSERT_TRUE (std::isfinite (box.getValue())) << row.id;
        // If the parameter kept the NaN, the box must show what the first text of the table gives;
        // otherwise it shows the number that the parameter made of it.
        EXPECT_EQ (box.getValue(), (double) (std::isnan (held) ? row.expected[0] : held)) << row.id;
        // Compares isnan results because NaN is not equal to itself. A parameter that held NaN
        // must still hold it, so the box has not written its substitute back.
        EXPECT_EQ (std::isnan (p.value (row.id)), std::isnan (held))
            << row.id << ": showing a value sets none";
    }

    // Proves that the NaN branch above really ran. The count changes when a row is added or
    // removed whose parameter keeps a NaN.
    EXPECT_EQ (heldNaN, 11);
    pumpMessages (20);
}

TEST (TextBoxSlider, OwnTextFunctionThatReadsNonFiniteNumbersStillSetsOnlyFiniteValues)
{
    ValueBox box;
    box.valueFromTextFunction = [] (const juce::String& text) { return text.getDoubleValue(); };
    std::vector<double> heard;
    box.onValueChange = [&] { heard.push_back (box.getValue()); };

    for (const auto* text : nonnumbertexts::texts)
    {
        // Reset for each text, because JUCE's slider reports only changes: coming from the
        // previous 0, a new 0 would not be heard.
        box.setValue (500.0, juce::dontSendNotification);
        heard.clear();
        type (box, text);
        EXPECT_EQ (box.getValue(), 0.0) << "\"" << text << "\" reads as 0, inside 0..1000";
        EXPECT_EQ (heard, std::vector<double> ({ 0.0 })) << text;
    }
}

juce::Colour pixelAt (juce::Component& c, int x, int y)
{
    // Renders the component and its children anew on each call, so a colour change shows without
    // waiting for a repaint. The coordinates are the component's own.
    return c.createComponentSnapshot (c.getLocalBounds()).getPixelAt (x, y);
}

// The software renderer's 8-bit compositing and anti-aliasing may be off by a few steps per channel.
::testing::AssertionResult nearColour (juce::Colour actual, juce::Colour expected)
{
    // Applies to alpha as well: a channel of 252 still matches 255, while 251 does not.
    constexpr int tolerance = 3;
    const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= tolerance; };

    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed()) &&
        near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << actual.toDisplayString (true) << " is not within " << tolerance
                                         << " per channel of " << expected.toDisplayString (true);
}

TEST (TextBoxSlider, PaintsBlackWithAHighlightFrameOnlyWhileHighlighted)
{
    ValueBox box;
    // The middle row stays clear of the top and bottom edges of the frame, so only the vertical
    // lines are sampled.
    const int midY = box.getHeight() / 2;

    // The text box draws its 1-pixel outline at the very edge; column 1 is the slider's own black.
    EXPECT_TRUE (nearColour (pixelAt (box, 1, midY), juce::Colours::black))
        << "JUCE's look-and-feel alone draws no frame";
    EXPECT_TRUE (
        nearColour (pixelAt (box, 0, midY), juce::Colours::black.overlaidWith (qel::MyColours::text)))
        << "the value box's outline shows";

    box.setHighlight (highlight);
    // A 2-pixel line on the rectangle inset by 1 covers columns 0 and 1.
    EXPECT_TRUE (nearColour (pixelAt (box, 0, midY), highlight));
    EXPECT_TRUE (nearColour (pixelAt (box, 1, midY), highlight));
    EXPECT_TRUE (nearColour (pixelAt (box, box.getWidth() - 1, midY), highlight));
    EXPECT_TRUE (nearColour (pixelAt (box, 2, midY), juce::Colours::black));

    box.setHighlight (juce::Colour());
    EXPECT_TRUE (nearColour (pixelAt (box, 1, midY), juce::Colours::black));
    EXPECT_TRUE (
        nearColour (pixelAt (box, 0, midY), juce::Colours::black.overlaidWith (qel::MyColours::text)));
}

TEST (TextBoxSlider, AlphaZeroHighlightCountsAsNone)
{
    ValueBox box;
    // Red with alpha 0 is not equal to a default Colour, so this passes only if the alpha decides
    // and not a comparison with Colour().
    box.setHighlight (juce::Colour (0x00ff0000));
    EXPECT_EQ (box.findColour (juce::Slider::textBoxOutlineColourId), qel::MyColours::text);
    // Column 1 is sampled because column 0 carries the value box's own outline even without a
    // highlight.
    EXPECT_TRUE (nearColour (pixelAt (box, 1, box.getHeight() / 2), juce::Colours::black));
}

} // namespace
