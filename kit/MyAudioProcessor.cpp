#include "kit/MyAudioProcessor.h"

#include "kit/ValueTreeStreamCheck.h"

#include <cmath>
#include <exception>

namespace qel
{

MyAudioProcessor::MyAudioProcessor (juce::AudioProcessorValueTreeState::ParameterLayout layout,
                                    const juce::AudioProcessor::BusesProperties& buses)
    : juce::AudioProcessor (buses)
    , apvts (*this, &undoManager, "Parameters", std::move (layout))
{
    takeSavedShape();
}

MyAudioProcessor::~MyAudioProcessor() = default;

const juce::String MyAudioProcessor::getName() const
{
    return JucePlugin_Name;
}

void MyAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // copyState would flush pending values into the tree through the undo manager, which the message
    // thread uses at the same time; the parameters' own values are current without that.
    juce::MemoryOutputStream stream (destData, false);

    {
        const juce::ScopedLock lock (savedShapeLock);

        // As the parameter state flushes: a value that reads back as the parameter's is kept as it was.
        for (auto& [child, value] : savedShape.valueChildren)
        {
            const float current = value->load();
            const auto* saved = child.getPropertyPointer ("value");

            if (saved == nullptr || (float) *saved != current)
                child.setProperty ("value", current, nullptr);
        }

        savedShape.tree.writeToStream (stream);
    }

    stream.flush();
    destData.setSize (stream.getDataSize());
}

void MyAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    // JUCE's reader trusts every count and nesting level of the bytes: it sees only a stream that
    // holds exactly one tree it can read safely. Bytes left over mean the data was not ours either.
    if (!ValueTreeStreamCheck::isSafeToRead (data, (size_t) sizeInBytes))
        return;

    // Exceptions must not reach the host; a state too large for the memory left stays unread.
    try
    {
        juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);
        auto tree = juce::ValueTree::readFromStream (stream);

        // The check passes only what reads as exactly one tree; anything else still changes nothing.
        if (!tree.isValid() || !stream.isExhausted())
            return;

        replaceNonFiniteValues (tree);
        apvts.state = tree;
        takeSavedShape();
    }
    catch (const std::exception&)
    {
    }
}

void MyAudioProcessor::takeSavedShape()
{
    SavedShape shape;
    shape.tree = apvts.state.createCopy();

    // The parameter state follows the last child that carries a parameter's ID, of whatever type.
    for (auto* parameter : getParameters())
    {
        const auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);

        if (withId == nullptr)
            continue;

        for (int i = shape.tree.getNumChildren(); --i >= 0;)
        {
            auto child = shape.tree.getChild (i);

            if (child.getProperty ("id").toString() == withId->paramID)
            {
                shape.valueChildren.emplace_back (child, apvts.getRawParameterValue (withId->paramID));
                break;
            }
        }
    }

    const juce::ScopedLock lock (savedShapeLock);
    std::swap (savedShape, shape);
}

void MyAudioProcessor::stopParameterStateTimer()
{
    // The parameter state derives from juce::Timer privately and has no call to stop it; a C-style
    // cast is the one conversion the language allows to an inaccessible base.
    ((juce::Timer&) apvts).stopTimer();
}

// JUCE's range clamping lets NaN through, and a NaN whole-number setting later becomes INT_MIN:
// such a value keeps the parameter's current value instead.
void MyAudioProcessor::replaceNonFiniteValues (juce::ValueTree& tree) const
{
    for (auto child : tree)
    {
        if (!child.hasProperty ("value"))
            continue;

        const auto value = (double) child.getProperty ("value");

        if (std::isfinite (value))
            continue;

        if (auto* param = apvts.getParameter (child.getProperty ("id").toString()))
            child.setProperty ("value", param->convertFrom0to1 (param->getValue()), nullptr);
        else
            child.removeProperty ("value", nullptr);
    }
}

void MyAudioProcessor::refreshWatchedParameters()
{
    for (const auto& id : getWatchedParameterIDs())
    {
        auto* raw = apvts.getRawParameterValue (id);
        jassert (raw != nullptr);

        if (raw != nullptr)
            parameterChanged (id, raw->load());
    }
}

} // namespace qel
