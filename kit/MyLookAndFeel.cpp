/*
 * Draws the kit's buttons, labels and sliders in one dark palette with one embedded typeface.
 * Constructing an instance makes it JUCE's default look, and destroying the default passes the
 * role to the newest survivor through a shared list. The drawing methods take their colours from
 * the component, which falls back to those the constructor sets, and their geometry from small
 * arithmetic helpers. Buttons, bars, round thumbs and rotary knobs also get a frame when the
 * host's highlight colour is set on them.
 */
#include "kit/MyLookAndFeel.h"

#include "kit/MyColours.h"

#include "TonvisorBinaryData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qel
{

namespace
{
// JUCE holds its default look-and-feel by weak reference only, so the kit keeps the live ones to hand the
// role on when the default goes. Message thread only.
std::vector<MyLookAndFeel*>& liveKitLookAndFeels()
{
    // Kept in order of construction, so the last entry is the newest. The pointers do not own: the
    // constructor adds an instance and the destructor takes it out again.
    static std::vector<MyLookAndFeel*> live;
    return live;
}

// Made once under the singleton's lock, so concurrent first callers wait for it. It goes with JUCE's own
// shutdown rather than at static destruction, which runs after JUCE's leak checks, and takes the glyphs it
// cached with it.
struct EmbeddedTypefaceHolder : public juce::DeletedAtShutdown
{
    EmbeddedTypefaceHolder()
        : typeface (juce::Typeface::createSystemTypefaceFor (TonvisorBinary::DejaVuSans_ttf,
                                                             getEmbeddedTypefaceDataSize()))
    {
    }

    // Resets the singleton's stored pointer; without this, the next getInstance would hand out the
    // deleted holder.
    ~EmbeddedTypefaceHolder() override { clearSingletonInstance(); }

    // Reference-counted, so a font that still holds the typeface keeps it alive after the holder
    // has gone.
    const juce::Typeface::Ptr typeface;

    // With false, getInstance may build a new holder after the old one was deleted, which matters
    // when JUCE is shut down and started again within one process.
    JUCE_DECLARE_SINGLETON (EmbeddedTypefaceHolder, false)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedTypefaceHolder)

juce::Typeface::Ptr embeddedTypeface()
{
    return EmbeddedTypefaceHolder::getInstance()->typeface;
}

// Lets getLinearTrack choose between points with the conditional operator, whose operands cannot
// be bare braced lists.
juce::Point<float> pointAt (float x, float y) noexcept
{
    return { x, y };
}
} // namespace

juce::Font getEmbeddedTypeface()
{
    return juce::Font (embeddedTypeface());
}

size_t getEmbeddedTypefaceDataSize() noexcept
{
    // The binary data carries two zero bytes after the file's own.
    return (size_t) TonvisorBinary::DejaVuSans_ttfSize + 2;
}

//==============================================================================
MyLookAndFeel::MyLookAndFeel()
    : juce::LookAndFeel_V4 (getKitColourScheme())
{
    // Joins the list before taking the default role, so the destructor of any other instance can
    // already find this one as a successor. The newest look takes the role even while an older one
    // is alive.
    liveKitLookAndFeels().push_back (this);
    juce::LookAndFeel::setDefaultLookAndFeel (this);
    // getTypefaceForFont already answers with this typeface for any font; this sets the base
    // class's own default to match.
    setDefaultSansSerifTypeface (getEmbeddedTypeface().getTypefacePtr());

    // Gives controls without a highlight of their own a transparent one to find. For an ID that is
    // not registered, JUCE's lookup asserts and returns black, which is not transparent.
    setColour (MyColourIds::hostHighlightColourId, MyColours::transparent);

    setColour (juce::Slider::textBoxOutlineColourId, MyColours::transparent);
    // An opaque blend, so nothing behind a rotary knob shows through: white at 0.8 over the
    // background's 17 gives about 207 per channel.
    setColour (juce::Slider::rotarySliderFillColourId, MyColours::textOpaque);
    setColour (juce::Slider::rotarySliderOutlineColourId,
               getCurrentColourScheme().getUIColour (ColourScheme::outline));
    // Transparent in both toggle states, and the background overlays below are transparent too, so
    // a button has no visible fill until a control sets its own colour.
    setColour (juce::TextButton::buttonColourId, MyColours::transparent);
    setColour (juce::TextButton::buttonOnColourId, MyColours::transparent);
    setColour (juce::TextButton::textColourOffId, MyColours::text.darker (0.2f));
    setColour (juce::TextButton::textColourOnId, MyColours::onState);

    setColour (MyColourIds::Button::outlineColourId, MyColours::text.darker (0.2f));
    setColour (MyColourIds::Button::outlineOnColourId, MyColours::onState);
    setColour (MyColourIds::Button::contentDownOverlayColourId, juce::Colours::black.withAlpha (0.1f));
    setColour (MyColourIds::Button::contentOverOverlayColourId, juce::Colours::white.withAlpha (0.3f));
    setColour (MyColourIds::Button::backgroundDownOverlayColourId, MyColours::transparent);
    setColour (MyColourIds::Button::backgroundOverOverlayColourId, MyColours::transparent);
    // Overlaying a colour on a fully transparent one yields the overlay itself. A control that
    // wants no outline must therefore clear these two IDs as well as the outline colour, or the
    // outline appears on hover and press.
    setColour (MyColourIds::Button::outlineDownOverlayColourId, juce::Colours::black.withAlpha (0.1f));
    setColour (MyColourIds::Button::outlineOverOverlayColourId, juce::Colours::white.withAlpha (0.3f));

    setColour (MyColourIds::PathButton::backgroundColourId, MyColours::transparent);
    setColour (MyColourIds::PathButton::backgroundOnColourId, MyColours::transparent);
    setColour (MyColourIds::PathButton::pathColourId, MyColours::text.darker (0.2f));
    setColour (MyColourIds::PathButton::pathOnColourId, MyColours::onState);
}

MyLookAndFeel::~MyLookAndFeel()
{
    auto& live = liveKitLookAndFeels();
    // Must come before the hand-over below, or live.back() could be the very instance being
    // destroyed.
    live.erase (std::remove (live.begin(), live.end(), this), live.end());

    // A window closing while another is open must not leave that one on JUCE's own look.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel (live.empty() ? nullptr : live.back());
}

// Runs in the constructor's initialiser list, before the base class exists, so it must not use any
// state of the instance.
juce::LookAndFeel_V4::ColourScheme MyLookAndFeel::getKitColourScheme()
{
    // The entries are positional: window, widget and menu background, outline, default text and
    // fill, highlighted text and fill, menu text. Swapping two still compiles but recolours the
    // stock widgets. The constructor reads the fourth back as the rotary outline.
    return { MyColours::background,
             MyColours::panel,
             juce::Colours::white.darker (0.4f),
             juce::Colour (0xff6e6e6e),
             MyColours::text,
             MyColours::textOpaque,
             juce::Colours::white,
             MyColours::textOpaque.darker (0.4f),
             juce::Colours::black };
}

// The requested family and style are ignored, so asking for a bold or differently named font still
// gives this one face.
juce::Typeface::Ptr MyLookAndFeel::getTypefaceForFont (const juce::Font&)
{
    return embeddedTypeface();
}

//==============================================================================
juce::Colour MyLookAndFeel::getButtonFillColour (juce::Button& button, juce::Colour backgroundColour,
                                                 bool shouldDrawButtonAsHighlighted,
                                                 bool shouldDrawButtonAsDown)
{
    // Keyboard focus, on the button or a child of it, shows only as stronger saturation. A grey
    // fill has no saturation to scale, so it looks the same with and without focus.
    auto fill = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                    .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (fill, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::backgroundDownOverlayColourId,
                             MyColourIds::Button::backgroundOverOverlayColourId);
}

// Shared last step of the fill, outline and text colours. The overlay goes on after the disabled
// dimming, so it is not dimmed itself. The colours are looked up on the button, which lets a
// single control override them.
juce::Colour MyLookAndFeel::withStateOverlay (juce::Colour base, const juce::Button& button,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown,
                                              int downOverlayColourId, int overOverlayColourId)
{
    // Tested first because JUCE reports a held button as highlighted too; the other order would
    // hide the pressed look.
    if (shouldDrawButtonAsDown)
        return base.overlaidWith (button.findColour (downOverlayColourId));

    if (shouldDrawButtonAsHighlighted)
        return base.overlaidWith (button.findColour (overOverlayColourId));

    return base;
}

juce::Colour MyLookAndFeel::getButtonOutlineColour (const juce::Button& button,
                                                    bool shouldDrawButtonAsHighlighted,
                                                    bool shouldDrawButtonAsDown)
{
    const auto id = button.getToggleState() ? MyColourIds::Button::outlineOnColourId
                                            : MyColourIds::Button::outlineColourId;
    // A disabled button keeps its hue and loses half its opacity: the default outline's alpha of
    // 0.8 becomes 0.4.
    const auto outline = button.findColour (id).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (outline, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::outlineDownOverlayColourId,
                             MyColourIds::Button::outlineOverOverlayColourId);
}

juce::Colour MyLookAndFeel::getButtonTextColour (const juce::Button& button,
                                                 bool shouldDrawButtonAsHighlighted,
                                                 bool shouldDrawButtonAsDown)
{
    // Follows the same steps as the outline, but with JUCE's own text colour IDs, so colours set
    // on a stock TextButton apply here unchanged.
    const auto id =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    const auto text = button.findColour (id).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (text, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::contentDownOverlayColourId,
                             MyColourIds::Button::contentOverOverlayColourId);
}

float MyLookAndFeel::getButtonOutlineThickness (bool shouldDrawButtonAsHighlighted,
                                                bool shouldDrawButtonAsDown) noexcept
{
    return shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted ? 1.5f : 1.25f;
}

juce::Rectangle<float> MyLookAndFeel::getButtonOutlineArea (int width, int height, float thickness) noexcept
{
    // A stroke is centred on its path, so the rectangle is inset by half the thickness to keep the
    // whole line inside the button. At width 100 and thickness 1.5 it runs from 0.75 to 99.25, and
    // the line covers 0 to 100. The clamps stop a tiny button from giving a negative size.
    return { thickness * 0.5f, thickness * 0.5f, juce::jmax (0.0f, (float) width - thickness),
             juce::jmax (0.0f, (float) height - thickness) };
}

juce::Rectangle<float> MyLookAndFeel::getHostHighlightArea (int width, int height) noexcept
{
    // Sized for a 2 px line: an inset of 1 px puts the line's outer edge exactly on the control's
    // edge.
    return { 1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2) };
}

juce::Rectangle<int> MyLookAndFeel::getButtonTextArea (int width, int height, bool connectedOnLeft,
                                                       bool connectedOnRight) noexcept
{
    // The vertical margin is 30 % of the height, at most 4 px, and it also divides the side
    // margins. An 80 by 24 button gives y = 4 and c = 12, so each side margin is 3 and the text
    // area is 74 by 16. A side joined to a neighbour divides by 8 instead, leaving 1 px. At height
    // 1 the margin rounds to 0, and the clamp to 1 avoids a division by zero.
    const auto y = juce::jmin (4, (int) std::nearbyint ((float) height * 0.3f));
    const auto c = juce::jmin (width, height) / 2;
    const auto l = c / juce::jmax (1, connectedOnLeft ? y * 2 : y);
    const auto r = c / juce::jmax (1, connectedOnRight ? y * 2 : y);
    return { l, y, juce::jmax (0, width - l - r), juce::jmax (0, height - 2 * y) };
}

MyLookAndFeel::RoundedCorners MyLookAndFeel::getRoundedCorners (bool connectedOnLeft, bool connectedOnRight,
                                                                bool connectedOnTop,
                                                                bool connectedOnBottom) noexcept
{
    // A corner stays round only if neither of the two sides meeting there is joined. A button
    // joined on the left alone has square left corners and round right ones.
    return { !(connectedOnLeft || connectedOnTop), !(connectedOnRight || connectedOnTop),
             !(connectedOnLeft || connectedOnBottom), !(connectedOnRight || connectedOnBottom) };
}

void MyLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                          const juce::Colour& backgroundColour,
                                          bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    constexpr auto cornerSize = 4.0f;
    // One thickness feeds both the area and the stroke. They must agree, or the outline is clipped
    // at the button's edge or leaves a gap there.
    const auto thickness = getButtonOutlineThickness (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    const auto fill =
        getButtonFillColour (button, backgroundColour, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    const auto outline =
        getButtonOutlineColour (button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    const auto bounds = getButtonOutlineArea (button.getWidth(), button.getHeight(), thickness);

    const auto left = button.isConnectedOnLeft();
    const auto right = button.isConnectedOnRight();
    const auto top = button.isConnectedOnTop();
    const auto bottom = button.isConnectedOnBottom();

    if (!(left || right || top || bottom))
    {
        // The fill goes first because the outline is centred on the fill's edge, and its inner
        // half would otherwise be covered.
        g.setColour (fill);
        g.fillRoundedRectangle (bounds, cornerSize);
        g.setColour (outline);
        g.drawRoundedRectangle (bounds, cornerSize, thickness);
    }
    else
    {
        // Joined buttons need a path, since the plain rounded rectangle calls round all four
        // corners alike.
        const auto corners = getRoundedCorners (left, right, top, bottom);
        juce::Path shape;
        shape.addRoundedRectangle (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(),
                                   cornerSize, cornerSize, corners.topLeft, corners.topRight,
                                   corners.bottomLeft, corners.bottomRight);
        g.setColour (fill);
        g.fillPath (shape);
        g.setColour (outline);
        g.strokePath (shape, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered,
                                                   juce::PathStrokeType::butt));
    }

    const auto highlight = button.findColour (MyColourIds::hostHighlightColourId);

    if (isHostHighlight (highlight))
    {
        // Drawn last so that neither fill nor outline covers it. This frame rounds all four
        // corners, on joined buttons too.
        g.setColour (highlight);
        g.drawRoundedRectangle (getHostHighlightArea (button.getWidth(), button.getHeight()), cornerSize,
                                2.0f);
    }
}

juce::Font MyLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // JUCE's width-to-fit measurement asks for this font as well, so a change of the factor moves
    // drawn text and measured widths together. A 20 px high button gets a 12 px font.
    return juce::Font ((float) buttonHeight * 0.6f);
}

void MyLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button,
                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (getButtonTextColour (button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));

    const auto area = getButtonTextArea (button.getWidth(), button.getHeight(), button.isConnectedOnLeft(),
                                         button.isConnectedOnRight());

    // getButtonTextArea clamps its width to 0 when the margins use up the button, and then there
    // is nothing to fit text into.
    if (area.getWidth() > 0)
        g.drawFittedText (button.getButtonText(), area, juce::Justification::centred, 2);
}

void MyLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // During editing the label's text editor shows the text, so only the background and the
    // outline are drawn here.
    if (!label.isBeingEdited())
    {
        const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = getLabelFont (label);

        g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
        g.setFont (font);

        const auto textArea = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
        // As many lines as fit whole, and at least one: a 40 px high area with a 15 px font allows
        // two.
        g.drawFittedText (label.getText(), textArea, label.getJustificationType(),
                          juce::jmax (1, (int) ((float) textArea.getHeight() / font.getHeight())),
                          label.getMinimumHorizontalScale());

        // Left set for the outline call at the end, which picks no colour of its own.
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    // The half-pixel line is inset by a quarter pixel, so it just fits inside the label's bounds.
    g.drawRoundedRectangle (0.25f, 0.25f, juce::jmax (0.0f, (float) label.getWidth() - 0.5f),
                            juce::jmax (0.0f, (float) label.getHeight() - 0.5f), 4.0f, 0.5f);
}

//==============================================================================
int MyLookAndFeel::getThumbRadius (bool horizontal, int width, int height) noexcept
{
    // Half the size across the track, capped at 18. drawLinearSlider uses the result as the
    // thumb's full width, so a 30 px high horizontal slider gets a thumb 15 px across, and one of
    // 36 px or more gets 18.
    return juce::jmin (18, (int) ((float) (horizontal ? height : width) * 0.5f));
}

int MyLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    return getThumbRadius (slider.isHorizontal(), slider.getWidth(), slider.getHeight());
}

juce::Label* MyLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = juce::LookAndFeel_V4::createSliderTextBox (slider);
    // Lets long values be squeezed to half their width before they are cut short; drawLabel passes
    // this limit on to the text drawing.
    label->setMinimumHorizontalScale (0.5f);
    return label;
}

// Computes the points that drawLinearSlider joins: background from start to min and from knob to
// end, value from min to knob. A horizontal single-value slider at x 10, y 0, 200 by 30, with
// sliderPos 60 has start (10, 15), knob (60, 15), end (210, 15) and a width of 6.
MyLookAndFeel::LinearTrack MyLookAndFeel::getLinearTrack (int x, int y, int width, int height,
                                                          float sliderPos, float minSliderPos,
                                                          float maxSliderPos, bool horizontal,
                                                          juce::Slider::SliderStyle style) noexcept
{
    const auto fx = (float) x;
    const auto fy = (float) y;
    const auto w = (float) width;
    const auto h = (float) height;
    const auto twoValue =
        style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
    const auto threeValue =
        style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;

    LinearTrack track{};
    // A quarter of the size across the track, at most 6 px: a slider 16 px high gets a 4 px track.
    track.width = juce::jmin (6.0f, 0.25f * (horizontal ? h : w));
    // A vertical track starts at the bottom and ends at the top, so low values lie low on screen
    // although y grows downwards.
    track.start = horizontal ? pointAt (fx, fy + 0.5f * h) : pointAt (fx + 0.5f * w, fy + h);
    track.end = horizontal ? pointAt (fx + w, track.start.y) : pointAt (track.start.x, fy);

    if (twoValue || threeValue)
    {
        // As JUCE's own drawing does, these take half the extent without the origin.
        track.min = horizontal ? pointAt (minSliderPos, 0.5f * h) : pointAt (0.5f * w, minSliderPos);
        track.max = horizontal ? pointAt (maxSliderPos, 0.5f * h) : pointAt (0.5f * w, maxSliderPos);
        // Only a three-value slider has a knob of its own between min and max. With two values the
        // knob point is max, so the value stroke spans the whole selected range.
        track.knob = threeValue ? (horizontal ? pointAt (sliderPos, 0.5f * h) : pointAt (0.5f * w, sliderPos))
                                : track.max;
    }
    else
    {
        // With min on start, the first background piece has no length and the value stroke begins
        // at the track's low end.
        track.min = track.start;
        track.max = horizontal ? pointAt (sliderPos, fy + 0.5f * h) : pointAt (fx + 0.5f * w, sliderPos);
        track.knob = track.max;
    }

    return track;
}

// The filled part of a bar slider: from the left edge to sliderPos, or from sliderPos down to the
// bottom. A vertical bar at y 0 with height 100 and sliderPos 30 fills from 30 to 100. Half a
// pixel is left free on each long side.
juce::Rectangle<float> MyLookAndFeel::getBarArea (int x, int y, int width, int height, float sliderPos,
                                                  bool horizontal) noexcept
{
    if (horizontal)
        return { (float) x, (float) y + 0.5f, sliderPos - (float) x, (float) height - 1.0f };

    return { (float) x + 0.5f, sliderPos, (float) width - 1.0f, (float) y + (float) height - sliderPos };
}

juce::Rectangle<int> MyLookAndFeel::getThumbShadowClip (juce::Rectangle<int> sliderBounds, int width,
                                                        int height, float trackWidth,
                                                        bool horizontal) noexcept
{
    const auto twi = (int) trackWidth;
    const auto e = (int) (0.5f * trackWidth);

    if (horizontal)
    {
        // Trims the slider's bounds to the strip the track occupies: height 30 and track width 6
        // cut 12 px from top and bottom, leaving 6.
        const auto cut = (height - twi) / 2;
        auto clip = sliderBounds.withTrimmedTop (cut).withTrimmedBottom (cut);
        // The track's round caps reach half its width beyond both ends, so the strip is lengthened
        // by the same amount, 3 px at each end for a 6 px track.
        return clip.withX (clip.getX() - e).withWidth (juce::jmax (0, clip.getWidth() + 2 * e));
    }

    // The same calculation with the axes swapped.
    const auto cut = (width - twi) / 2;
    auto clip = sliderBounds.withTrimmedLeft (cut).withTrimmedRight (cut);
    return clip.withY (clip.getY() - e).withHeight (juce::jmax (0, clip.getHeight() + 2 * e));
}

// Scales the blur with the track: a 6 px track gives a radius of 21.
int MyLookAndFeel::getThumbShadowRadius (float trackWidth) noexcept
{
    // From the truncated track width, so that a track thinner than a pixel still casts a 1-pixel shadow.
    return juce::jmax (1, (int) (3.5f * (float) (int) trackWidth));
}

void MyLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                      float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                      juce::Slider& slider)
{
    const auto horizontal = slider.isHorizontal();
    const auto highlight = slider.findColour (MyColourIds::hostHighlightColourId);

    if (slider.isBar())
    {
        // Bars have neither track nor thumb, so this branch draws the filled part and returns.
        const auto bar = getBarArea (x, y, width, height, sliderPos, horizontal);
        g.setColour (slider.findColour (juce::Slider::trackColourId));
        g.fillRect (bar);

        if (isHostHighlight (highlight))
        {
            // The frame follows the filled part, not the whole slider.
            g.setColour (highlight);
            // Small values leave a bar narrower than the frame's 2 px inset; the clamps keep the
            // frame's size from going negative.
            g.drawRect (juce::Rectangle<float> (bar.getX() + 1.0f, bar.getY() + 1.0f,
                                                juce::jmax (0.0f, bar.getWidth() - 2.0f),
                                                juce::jmax (0.0f, bar.getHeight() - 2.0f)),
                        2.0f);
        }

        return;
    }

    const auto twoValue =
        style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
    const auto threeValue =
        style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;
    const auto track =
        getLinearTrack (x, y, width, height, sliderPos, minSliderPos, maxSliderPos, horizontal, style);
    const juce::PathStrokeType stroke (track.width, juce::PathStrokeType::curved,
                                       juce::PathStrokeType::rounded);

    // Two separate pieces leave out the stretch between min and knob, so a translucent track
    // colour is not tinted by a background running beneath it. The value is stroked afterwards,
    // which puts its round caps on top at the joins.
    juce::Path background;
    background.startNewSubPath (track.start);
    background.lineTo (track.min);
    background.startNewSubPath (track.knob);
    background.lineTo (track.end);
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.strokePath (background, stroke);

    juce::Path value;
    value.startNewSubPath (track.min);
    value.lineTo (track.knob);
    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.strokePath (value, stroke);

    // A two-value slider has no round thumb, only the pointers drawn further down; a three-value
    // slider gets both.
    if (!twoValue)
    {
        const auto d = (float) getSliderThumbRadius (slider);
        const auto thumb = juce::Rectangle<float> (d, d).withCentre (track.knob);

        {
            // The thumb's shadow shows only inside the track's rounded outline.
            const auto clip = getThumbShadowClip (getSliderLayout (slider).sliderBounds, width, height,
                                                  track.width, horizontal);
            juce::Path clipShape;
            clipShape.addRoundedRectangle (clip.toFloat(), 0.5f * track.width);

            // Restores the clip region at the end of this block. The thumb is wider than the
            // track, so filling it with the clip still in place would cut it down to the track's
            // outline.
            juce::Graphics::ScopedSaveState saved (g);
            g.reduceClipRegion (clipShape);
            juce::DropShadow (juce::Colours::black, getThumbShadowRadius (track.width), {})
                .drawForRectangle (g, thumb.toNearestInt());
        }

        g.setColour (slider.findColour (juce::Slider::thumbColourId));
        g.fillEllipse (thumb);

        if (isHostHighlight (highlight))
        {
            g.setColour (highlight);
            g.drawEllipse (thumb.reduced (1.0f), 3.0f);
        }
    }

    if (twoValue || threeValue)
    {
        const auto tw = track.width;
        // The track is at most a quarter of the cross size, so for any positive size this picks
        // tw. Both pointers, 2 * tw across, are thus centred on their values.
        const auto sr = juce::jmin (tw, 0.4f * (float) (horizontal ? height : width));
        const auto pointerColour = slider.findColour (juce::Slider::thumbColourId);

        if (horizontal)
        {
            // The min pointer sits above the centre line and the max pointer below it, so they
            // stay apart when the values meet. With y 0, height 30 and tw 6, they cover 3 to 15
            // and 15 to 27. The jmax and jmin keep them from leaving the slider's top and bottom.
            drawPointer (g, minSliderPos - sr,
                         juce::jmax (0.0f, (float) y + 0.5f * (float) height - 2.0f * tw), 2.0f * tw,
                         pointerColour, 2);
            drawPointer (g, maxSliderPos - tw,
                         juce::jmin ((float) (y + height) - 2.0f * tw, (float) y + 0.5f * (float) height),
                         2.0f * tw, pointerColour, 4);
        }
        else
        {
            // In a vertical slider the min pointer lies left of the centre line and the max
            // pointer right of it.
            drawPointer (g, juce::jmax (0.0f, (float) x + 0.5f * (float) width - 2.0f * tw),
                         minSliderPos - tw, 2.0f * tw, pointerColour, 1);
            drawPointer (g, juce::jmin ((float) (x + width) - 2.0f * tw, (float) x + 0.5f * (float) width),
                         maxSliderPos - sr, 2.0f * tw, pointerColour, 3);
        }
    }
}

float MyLookAndFeel::getRotaryRadius (int width, int height) noexcept
{
    // Leaves a 4 px margin around the knob: 60 by 50 gives 25 - 4 = 21. Below 8 px in either
    // direction the result is negative, which drawRotarySlider takes as too small to draw.
    return (float) juce::jmin (width / 2, height / 2) - 4.0f;
}

juce::Path MyLookAndFeel::getRotaryPointer (juce::Point<float> centre, float radius, float angle)
{
    juce::Path pointer;
    // Built pointing straight up around the origin, because JUCE measures rotary angles clockwise
    // from twelve o'clock. For a radius of 20 the line runs from 18 px to 10 px away from the
    // centre.
    pointer.startNewSubPath (0.0f, -0.9f * radius);
    pointer.lineTo (0.0f, -0.5f * radius);
    // Rotation has to come before the translation; the other way round, the line would swing about
    // the component's origin instead of the knob's centre.
    pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
    return pointer;
}

void MyLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                      float sliderPosProportional, float rotaryStartAngle,
                                      float rotaryEndAngle, juce::Slider& slider)
{
    const auto r = getRotaryRadius (width, height);

    if (r < 0.0f)
        return;

    const juce::Point<float> centre ((float) x + 0.5f * (float) width, (float) y + 0.5f * (float) height);
    // Position 0 gives the start angle and 1 the end angle, with even steps between; a skewed
    // value range is already accounted for in the proportion.
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const juce::Rectangle<float> knob (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r);

    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    g.fillEllipse (knob);

    // This colour serves both the knob's rim and the pointer, which has to stand out against the
    // fill.
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.drawEllipse (knob, 1.0f);
    g.strokePath (getRotaryPointer (centre, r, angle),
                  juce::PathStrokeType (4.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));

    const auto highlight = slider.findColour (MyColourIds::hostHighlightColourId);

    if (isHostHighlight (highlight))
    {
        g.setColour (highlight);
        // Pulling the ellipse in by 1 px puts the 2 px ring just inside the knob's edge.
        g.drawEllipse (knob.reduced (1.0f), 2.0f);
    }
}

} // namespace qel
