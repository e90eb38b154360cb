#pragma once

#include "engine/KolvAudioProcessor.h"
#include "kit/ValueTreeStreamCheck.h"
#include "support/ParameterValues.h"
#include "support/PluginInstance.h"
#include "support/StateBytes.h"

#include <cmath>
#include <memory>
#include <string>

/** What a host does with a saved state of unknown origin: it restores the bytes into an instance,
    saves that instance, and a later session restores the save into a fresh instance. Shared by the
    fuzz target and the test that replays the cases it found; header-only, so the fuzz program needs
    no test framework. Message thread; allocates. */
namespace staterestore
{

inline std::string outOfRange (const KolvAudioProcessor& p, const char* which)
{
    std::string problems;

    for (auto* parameter : p.getParameters())
    {
        const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter);
        const auto range = ranged->getNormalisableRange();
        const float value = plainValue (p.apvts, ranged->paramID);

        if (!std::isfinite (value) || value < range.start || value > range.end)
            problems += std::string (which) + " " + ranged->paramID.toStdString() + " = " +
                        std::to_string (value) + " is outside its range; ";
    }

    return problems;
}

/** Everything that went wrong, empty when nothing did. The fuzz target dispatches no message, so the
    settings mirror (each instance's timer) never copies a group's settings into the instances: the
    group's GENOUT, FFTORDER, AUTO and SETGEN come back as the first instance held them, like every
    setting of the instance's own, whatever group the fresh instance picked when it was made. */
inline std::string roundTripProblems (const void* data, size_t size)
{
    std::string problems;

    // What the check passes, JUCE must read as exactly one tree.
    if (qel::ValueTreeStreamCheck::isSafeToRead (data, size))
    {
        juce::MemoryInputStream in (data, size, false);

        if (!juce::ValueTree::readFromStream (in).isValid() || !in.isExhausted())
            problems += "a stream that passed the check is not one tree; ";
    }

    auto first = makeInstance();
    first->setStateInformation (data, (int) size);
    problems += outOfRange (*first, "first");
    const auto saved = stateOf (*first);

    auto second = makeInstance();
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    problems += outOfRange (*second, "second");

    for (auto* parameter : first->getParameters())
    {
        const auto& id = dynamic_cast<const juce::RangedAudioParameter*> (parameter)->paramID;
        const float before = plainValue (first->apvts, id);
        const float after = plainValue (second->apvts, id);

        if (before != after)
            problems += id.toStdString() + " " + std::to_string (before) + " came back as " +
                        std::to_string (after) + "; ";
    }

    if (stateOf (*second) != saved)
        problems += "the restored save saves differently; ";

    return problems;
}

} // namespace staterestore
