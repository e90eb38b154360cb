/*
 * Lays out the kit's buttons, sliders and a label on one component, paints it into an image and
 * writes that as a PNG to look at. The sheet's constructor creates the widgets through small add
 * helpers, and its final setSize triggers resized, which places them by array and index. The test
 * paints the whole component tree once, checks a few pixels, then saves the picture and reads it
 * back. The order in which widgets are added is therefore also their order on the sheet.
 */
#include "kit/MyColours.h"
#include "kit/MyLookAndFeel.h"
#include "kit/PathButton.h"
#include "kit/TextOnlyButton.h"

#include "TonvisorBinaryData.h"

#include <gtest/gtest.h>

namespace
{
namespace Ids = qel::MyColourIds;

const auto hostBlue = juce::Colour (0xff3d8bff);

// The explicit size means the text's length does not depend on a terminating zero in the embedded
// data.
juce::String resourceText (const char* data, int size)
{
    return juce::String::fromUTF8 (data, size);
}

// Every kit widget in its states, on the kit background, for a look by eye.
struct WidgetSheet : juce::Component
{
    WidgetSheet()
    {
        addTextButton ("Off", false, juce::Button::buttonNormal, true);
        addTextButton ("On", true, juce::Button::buttonNormal, true);
        addTextButton ("Over", false, juce::Button::buttonOver, true);
        addTextButton ("Down", true, juce::Button::buttonDown, true);
        addTextButton ("Disabled", true, juce::Button::buttonNormal, false);
        addTextButton ("Host", false, juce::Button::buttonNormal, true)
            .setColour (Ids::hostHighlightColourId, hostBlue);
        // These three form a joined group. The edge flags tell each button which sides touch a
        // neighbour, and resized reads the left flag to close the gap, so their order here
        // matters.
        addTextButton ("Left", false, juce::Button::buttonNormal, true)
            .setConnectedEdges (juce::Button::ConnectedOnRight);
        addTextButton ("Mid", true, juce::Button::buttonNormal, true)
            .setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        addTextButton ("Right", false, juce::Button::buttonNormal, true)
            .setConnectedEdges (juce::Button::ConnectedOnLeft);

        const auto power =
            resourceText (TonvisorBinary::power_symbol_svgpath, TonvisorBinary::power_symbol_svgpathSize);
        const auto logo =
            resourceText (TonvisorBinary::varnel_logo_svgpath, TonvisorBinary::varnel_logo_svgpathSize);
        addPathButton (power, false, juce::Button::buttonNormal, true);
        addPathButton (power, true, juce::Button::buttonNormal, true);
        addPathButton (power, false, juce::Button::buttonOver, true);
        addPathButton (power, true, juce::Button::buttonDown, true);
        addPathButton (power, true, juce::Button::buttonNormal, false);
        addPathButton (power, false, juce::Button::buttonNormal, true)
            .setColour (Ids::hostHighlightColourId, hostBlue);
        auto& logoButton = addPathButton (logo, false, juce::Button::buttonNormal, true);
        logoButton.strokeType =
            juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

        for (const auto on : { false, true })
        {
            auto& b = *onOffButtons.add (
                new qel::OnOffPathButton (power, qel::MyColours::onState, qel::MyColours::alert));
            b.setToggleState (on, juce::dontSendNotification);
            addAndMakeVisible (b);
        }

        for (const auto& [text, state] :
             { std::pair<const char*, juce::Button::ButtonState>{ "Tonvisor", juce::Button::buttonNormal },
               { "v1.3.5", juce::Button::buttonOver },
               { "Pressed", juce::Button::buttonDown } })
        {
            auto& b = *textOnlyButtons.add (new qel::TextOnlyButton());
            b.setButtonText (text);
            // Pure red occurs nowhere else on the sheet's widgets by choice of this code, so the
            // test can look for it near each button's corner.
            b.setColour (juce::TextButton::buttonColourId, juce::Colours::red); // must never show
            b.setState (state);
            addAndMakeVisible (b);
        }

        using S = juce::Slider;
        // resized addresses these by index: 0 to 4 are the horizontal ones, 5 and 6 the vertical
        // ones, 7 to 9 the rotary ones. Inserting a slider in between shifts the rest into the
        // wrong places.
        addSlider (S::LinearHorizontal, 0.3, false);
        addSlider (S::LinearHorizontal, 0.7, true);
        addSlider (S::TwoValueHorizontal, 0.5, false);
        addSlider (S::ThreeValueHorizontal, 0.5, true);
        addSlider (S::LinearBar, 0.6, true);
        addSlider (S::LinearVertical, 0.4, false);
        addSlider (S::LinearVertical, 0.8, true);
        addSlider (S::Rotary, 0.25, false);
        addSlider (S::Rotary, 0.5, true);
        addSlider (S::Rotary, 0.9, false).setTextBoxStyle (S::TextBoxBelow, false, 60, 18);

        // The dash and the degree sign are multi-byte UTF-8, which JUCE's plain const char*
        // constructor does not accept, so the text goes through fromUTF8.
        label.setText (juce::String::fromUTF8 ("Label: 12.5 dB \xe2\x80\x94 1 kHz \xc2\xb0"),
                       juce::dontSendNotification);
        label.setColour (juce::Label::outlineColourId, qel::MyColours::text);
        addAndMakeVisible (label);

        // Must stay last. setSize calls resized, which dereferences sliders 0 to 9, and these must
        // exist by then.
        setSize (760, 400);
    }

    // The array owns the button, and the returned reference lets the constructor chain one more
    // setting. It stays valid as the array grows, because the array holds pointers.
    juce::TextButton& addTextButton (const juce::String& text, bool on, juce::Button::ButtonState state,
                                     bool enabled)
    {
        auto& b = *textButtons.add (new juce::TextButton (text));
        b.setToggleState (on, juce::dontSendNotification);
        b.setState (state);
        b.setEnabled (enabled);
        addAndMakeVisible (b);
        return b;
    }

    qel::PathButton& addPathButton (const juce::String& svg, bool on, juce::Button::ButtonState state,
                                    bool enabled)
    {
        auto& b = *pathButtons.add (new qel::PathButton ({}));
        b.setPath (svg);
        b.setToggleState (on, juce::dontSendNotification);
        b.setState (state);
        b.setEnabled (enabled);
        addAndMakeVisible (b);
        return b;
    }

    // With a range of 0 to 1, the proportion is also the slider's value. JUCE does not allow
    // setValue on a two-value slider, so for that style the proportion is ignored and only the
    // pair 0.2 and 0.8 counts. A three-value slider takes both.
    juce::Slider& addSlider (juce::Slider::SliderStyle style, double proportion, bool highlighted)
    {
        auto& s = *sliders.add (new juce::Slider (style, juce::Slider::NoTextBox));
        s.setRange (0.0, 1.0);
        if (style == juce::Slider::TwoValueHorizontal || style == juce::Slider::ThreeValueHorizontal)
            s.setMinAndMaxValues (0.2, 0.8, juce::dontSendNotification);
        if (style != juce::Slider::TwoValueHorizontal)
            s.setValue (proportion, juce::dontSendNotification);
        if (highlighted)
            s.setColour (Ids::hostHighlightColourId, hostBlue);
        addAndMakeVisible (s);
        return s;
    }

    void resized() override
    {
        int x = 100;
        for (auto* b : textButtons)
        {
            const auto connectedLeft = b->isConnectedOnLeft();
            // x already includes the gap of 8 after the previous button. Taking it off again makes
            // joined buttons touch: if one ends at 610, x is 618 and the next starts at 610.
            b->setBounds (connectedLeft ? x - 8 : x, 20, 66, 26);
            x = b->getRight() + 8;
        }

        x = 100;
        for (auto* b : pathButtons)
        {
            b->setBounds (x, 64, 40, 40);
            x += 52;
        }
        // x is not reset, so these continue the row of path buttons: after seven of them it is 100
        // + 7 x 52 = 464.
        for (auto* b : onOffButtons)
        {
            b->setBounds (x, 64, 40, 40);
            x += 52;
        }

        x = 100;
        for (auto* b : textOnlyButtons)
        {
            b->setBounds (x, 122, 90, 22);
            x += 100;
        }

        int row = 160;
        // Two columns, filled row by row: slider 3 lands at x = 360, y = 200, and slider 4 starts
        // the third row at x = 100, y = 240.
        for (int i = 0; i < 5; ++i)
            sliders[i]->setBounds (100 + (i % 2) * 260, row + (i / 2) * 40, 240, 32);

        sliders[5]->setBounds (620, 160, 32, 110);
        sliders[6]->setBounds (670, 160, 32, 110);
        for (int i = 7; i < 10; ++i)
            sliders[i]->setBounds (100 + (i - 7) * 90, 290, 70, i == 9 ? 88 : 70);

        label.setBounds (400, 300, 300, 26);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (qel::MyColours::background);
        g.setColour (qel::MyColours::text);
        g.setFont (14.0f);
        // The second value is the caption's y and is matched by hand to the rows in resized;
        // moving a row means changing it here too.
        const std::pair<const char*, int> captions[] = {
            { "Text", 26 }, { "Path", 76 }, { "Text only", 126 }, { "Linear", 180 }, { "Rotary", 320 },
        };
        for (const auto& [caption, y] : captions)
            g.drawText (caption, 10, y, 85, 16, juce::Justification::left);
    }

    juce::OwnedArray<juce::TextButton> textButtons;
    juce::OwnedArray<qel::PathButton> pathButtons;
    juce::OwnedArray<qel::OnOffPathButton> onOffButtons;
    juce::OwnedArray<qel::TextOnlyButton> textOnlyButtons;
    juce::OwnedArray<juce::Slider> sliders;
    juce::Label label;
};
} // namespace

TEST (WidgetSheet, WritesAPictureOfTheKitWidgetsInTheirStates)
{
    qel::MyLookAndFeel lookAndFeel;
    WidgetSheet sheet;

    juce::Image image (juce::Image::ARGB, sheet.getWidth(), sheet.getHeight(), true,
                       juce::SoftwareImageType());
    {
        // The inner scope ends the graphics context before any pixel is read from the image.
        juce::Graphics g (image);
        sheet.paintEntireComponent (g, true);
    }

    // Text-only buttons never show their (red) background.
    for (auto* b : sheet.textOnlyButtons)
        EXPECT_NE (image.getPixelAt (b->getX() + 1, b->getY() + 1), juce::Colours::red);
    // This point is left of the captions, which start at x = 10, and of the widgets, so it shows
    // the bare fill from paint.
    EXPECT_EQ (image.getPixelAt (2, 2), qel::MyColours::background);

    const auto folder = juce::File (TONVISOR_TEST_OUTPUT_DIR);
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile ("kit-widgets.png");
    // FileOutputStream appends to an existing file. Without the delete, an earlier picture would
    // stay at the front and be the one read back.
    file.deleteFile();
    {
        // The scope closes the stream, which flushes it, before the file is loaded again.
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.writeImageToStream (image, out));
    }

    const auto reread = juce::ImageFileFormat::loadFrom (file);
    ASSERT_TRUE (reread.isValid()) << file.getFullPathName();
    // Only the size is compared; how the widgets look is left to the eye.
    EXPECT_EQ (reread.getBounds(), image.getBounds());
}
