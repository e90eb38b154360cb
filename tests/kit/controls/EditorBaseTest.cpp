/*
 * Exercises the editor base class through a small editor with three sliders and a button bound to
 * parameters of a test processor. Binding names a control and records its parameter index; the
 * index lookup and the host highlight then work from that record or from a derived editor's own
 * answer. The remaining tests watch destruction, because attachments have to let go of their
 * controls while those still exist.
 */
#include "kit/MyAudioProcessorEditor.h"
#include "kit/TextBoxSlider.h"
#include "support/TestProcessor.h"

#include <gtest/gtest.h>

namespace
{

/** Records, as it is destroyed, whether its parameter still reaches it, that is whether an
    attachment still holds it. */
struct ProbeSlider : qel::TextBoxSlider
{
    // The body runs while the slider base is still whole, so the value can still be read and a
    // live attachment could still move it.
    ~ProbeSlider() override
    {
        if (attachedAtDestruction != nullptr)
            *attachedAtDestruction = parameterReachesIt();
    }

    // Sends the parameter to the end of its range farther from where it stands, so its normalised
    // value changes by at least one half: 0.3 goes to 1, 0.8 goes to 0. The slider is read
    // straight afterwards, so an update has to arrive within the call. The parameter keeps its new
    // value.
    bool parameterReachesIt()
    {
        const auto before = getValue();
        parameter->setValueNotifyingHost (parameter->getValue() > 0.5f ? 0.0f : 1.0f);
        return getValue() != before;
    }

    // Must be set before parameterReachesIt runs, which uses it without a null check.
    juce::RangedAudioParameter* parameter = nullptr;
    // Points to a flag outside the slider, since the slider is gone when the test reads the
    // answer. Null skips the check.
    bool* attachedAtDestruction = nullptr;
};

class TestEditor : public qel::MyAudioProcessorEditor<TestProcessor>
{
public:
    // The base is handed bindings before that member is constructed, so its constructor may keep
    // the reference but not use it. The attach calls wait for the body, where the controls and
    // bindings exist.
    explicit TestEditor (TestProcessor& p)
        : MyAudioProcessorEditor (p, bindings)
    {
        attachSlider (group, ParamIds::group);
        attachSlider (minFreq, ParamIds::minFreq);
        attachButton (autoOrder, ParamIds::autoOrder);
        attachSlider (latency, ParamIds::latency);
        group.parameter = p.apvts.getParameter (ParamIds::group);
    }

    // count comes first because operator[] would insert a missing control with the value 0, which
    // is the valid index of group.
    int getControlParameterIndex (juce::Component& c) override
    {
        return answerFor.count (&c) != 0 ? answerFor[&c]
                                         : MyAudioProcessorEditor::getControlParameterIndex (c);
    }

    // Shows whether a lookup or a failed binding has added an entry.
    size_t numberOfBoundControls() const { return parameterIndices.size(); }

    ProbeSlider group;
    qel::TextBoxSlider minFreq, latency, unbound;
    juce::ToggleButton autoOrder;
    juce::Label label;
    std::map<juce::Component*, int> answerFor; // a derived window's own answers
    // Must stay below the controls: members are destroyed in reverse order, so the attachments go
    // first and release sliders and button that are still alive.
    qel::ParameterAttachments bindings{ processor.apvts };
};

// Parameter indices in the layout's host order.
constexpr int groupIndex = 0, autoIndex = 1, latencyIndex = 5, minFreqIndex = 8, bypassIndex = 12;

class EditorBase : public ::testing::Test
{
protected:
    // Declared before the editor, which refers to it and so has to be destroyed first.
    TestProcessor processor;
    std::unique_ptr<TestEditor> editor = std::make_unique<TestEditor> (processor);
};

TEST_F (EditorBase, BoundControlsCarryTheParameterIdNameAndIndex)
{
    struct Case
    {
        juce::Component* control;
        const char* id;
        const char* name;
        int index;
    };
    // The ids are written out, so a changed ParamIds constant fails here instead of altering both
    // sides of the comparison.
    const Case cases[] = { { &editor->group, "GROUP", "Group", groupIndex },
                           { &editor->minFreq, "MINFREQ", "Min Freq", minFreqIndex },
                           { &editor->autoOrder, "AUTO", "Auto", autoIndex },
                           { &editor->latency, "LATENCY", "Latency", latencyIndex } };

    for (const auto& c : cases)
    {
        EXPECT_EQ (c.control->getComponentID(), c.id);
        EXPECT_EQ (c.control->getName(), c.name) << c.id;
        EXPECT_EQ (c.control->getTitle(), c.name) << c.id;
        EXPECT_EQ (editor->getControlParameterIndex (*c.control), c.index) << c.id;
    }
}

TEST_F (EditorBase, BindingKeepsControlAndParameterInStep)
{
    EXPECT_DOUBLE_EQ (editor->minFreq.getValue(), 20.0) << "MINFREQ's default";
    processor.setValue (ParamIds::minFreq, 100.0f);
    EXPECT_NEAR (editor->minFreq.getValue(), 100.0, 1e-3);

    // Sent synchronously, so listeners have run before the next line reads the parameter.
    editor->latency.setValue (64.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (processor.value (ParamIds::latency), 64.0f);
}

TEST_F (EditorBase, UnboundControlsAnswerMinusOneAndLeaveTheMapAlone)
{
    // A lookup that inserted what it failed to find would push the count above the four bound
    // controls, and could answer differently on a later pass.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (editor->getControlParameterIndex (editor->label), -1);
        EXPECT_EQ (editor->getControlParameterIndex (editor->unbound), -1);
        EXPECT_EQ (editor->getControlParameterIndex (*editor), -1);
    }
    EXPECT_EQ (editor->numberOfBoundControls(), 4u);
}

TEST_F (EditorBase, UnknownIdBindsNothingAndNamesNothing)
{
    editor->attachSlider (editor->unbound, "NOSUCHID");
    EXPECT_EQ (editor->getControlParameterIndex (editor->unbound), -1);
    EXPECT_TRUE (editor->unbound.getComponentID().isEmpty());
    EXPECT_EQ (editor->numberOfBoundControls(), 4u);
}

// Lists controls on which the highlight colour was set directly. One whose highlight has ended
// stays listed, because a transparent colour is still a specified one.
std::vector<juce::Component*> highlightedControls (TestEditor& e)
{
    std::vector<juce::Component*> result;

    for (auto* c : std::initializer_list<juce::Component*>{ &e.group, &e.minFreq, &e.latency, &e.autoOrder,
                                                            &e.unbound, &e.label })
        if (c->isColourSpecified (qel::MyColourIds::hostHighlightColourId))
            result.push_back (c);

    return result;
}

TEST_F (EditorBase, HighlightReachesOnlyItsControlAndEndsTransparent)
{
    const juce::Colour suggested{ 0xff20a0ff };
    editor->setControlHighlight ({ groupIndex, true, suggested });
    EXPECT_EQ (highlightedControls (*editor), std::vector<juce::Component*>{ &editor->group });
    EXPECT_EQ (editor->group.findColour (qel::MyColourIds::hostHighlightColourId), suggested);

    // Switching off stores a transparent colour and ignores the suggested one; the entry itself
    // remains, so group is still listed.
    editor->setControlHighlight ({ groupIndex, false, suggested });
    EXPECT_EQ (highlightedControls (*editor), std::vector<juce::Component*>{ &editor->group });
    EXPECT_EQ (editor->group.findColour (qel::MyColourIds::hostHighlightColourId).getARGB(), 0u)
        << "all 32 bits clear";
}

TEST_F (EditorBase, HighlightForNoBoundControlChangesNothing)
{
    // Unbound controls answer -1, so a highlight for -1 must not be taken as a match for them.
    // bypassIndex belongs to a parameter that has no control in this editor.
    for (const int index : { -1, bypassIndex, 13, 1000 })
        editor->setControlHighlight ({ index, true, juce::Colours::red });

    EXPECT_TRUE (highlightedControls (*editor).empty());
}

TEST_F (EditorBase, HighlightFollowsTheDerivedWindowsAnswer)
{
    // minFreq is bound to index 8 but answers 12 here, so the highlight finds it only by asking
    // the virtual method.
    editor->answerFor[&editor->minFreq] = bypassIndex;
    editor->setControlHighlight ({ bypassIndex, true, juce::Colours::red });
    EXPECT_EQ (highlightedControls (*editor), std::vector<juce::Component*>{ &editor->minFreq });
}

TEST_F (EditorBase, AttachmentsAreReleasedBeforeTheControls)
{
    // Starts as true, so the check passes only if the destructor has run and written false.
    bool attachedAtDestruction = true;
    editor->group.attachedAtDestruction = &attachedAtDestruction;
    editor.reset();
    EXPECT_FALSE (attachedAtDestruction) << "a control was destroyed while its attachment still held it";
}

TEST_F (EditorBase, AttachmentHolderReleasesItsControls)
{
    ProbeSlider slider;
    slider.parameter = processor.apvts.getParameter (ParamIds::group);
    auto holder = std::make_unique<qel::ParameterAttachments> (processor.apvts);
    holder->addSlider (slider, ParamIds::group);
    // Shows that the probe can detect a live binding; otherwise the negative answer after the
    // reset would prove nothing.
    EXPECT_TRUE (slider.parameterReachesIt()) << "bound";
    holder.reset();
    EXPECT_FALSE (slider.parameterReachesIt()) << "released with its holder";
}

} // namespace
