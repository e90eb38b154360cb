#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <utility>
#include <vector>

namespace qel
{

/** The kit's processor base: owns the parameter state and its undo manager, answers the host's
    fixed questions and saves the parameter state as a binary value-tree stream. */
class MyAudioProcessor : public juce::AudioProcessor, public juce::AudioProcessorValueTreeState::Listener
{
public:
    MyAudioProcessor (juce::AudioProcessorValueTreeState::ParameterLayout layout,
                      const juce::AudioProcessor::BusesProperties& buses);
    ~MyAudioProcessor() override;

    const juce::String getName() const override;

    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Any host thread; takes the saved-shape lock, allocates; touches neither the parameter state's
    // tree nor the undo manager, so it needs no other thread held.
    void getStateInformation (juce::MemoryBlock& destData) override;
    // Any host thread; allocates, takes the saved-shape lock; throws nothing. The parameter changes it
    // causes are notified on the calling thread.
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** IDs of the parameters whose changes the derived processor's parameterChanged must see. */
    virtual juce::StringArray getWatchedParameterIDs() const = 0;

    /** Calls parameterChanged once per watched ID, in list order, with the current value. */
    void refreshWatchedParameters();

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState apvts;

protected:
    /** Stops the parameter state's own timer, for a destructor that must stop every timer before
        its members go. Message thread, or a thread that holds the message manager lock. */
    void stopParameterStateTimer();

private:
    void replaceNonFiniteValues (juce::ValueTree& tree) const;
    // The thread that constructs or restores; allocates, takes the saved-shape lock.
    void takeSavedShape();

    /** What a save writes: a copy of the parameter state's tree as constructed or last restored,
        and, for each parameter, the child whose "value" follows it. A save fills those values from
        the parameters themselves, so no other thread's tree or undo history is touched. */
    struct SavedShape
    {
        juce::ValueTree tree;
        std::vector<std::pair<juce::ValueTree, std::atomic<float>*>> valueChildren;
    };

    juce::CriticalSection savedShapeLock;
    SavedShape savedShape; // under savedShapeLock

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MyAudioProcessor)
};

} // namespace qel
