#pragma once

#include "engine/AnalyzerThread.h"
#include "engine/ParameterLayout.h"
#include "engine/ProcessCallManager.h"
#include "engine/SharedGroupState.h"
#include "kit/MyAudioProcessor.h"

#include <atomic>

/** The engine's processor: one per plug-in instance. It joins a group of the process-wide group
    state, emits the impulse train or captures the response, and keeps the group's shared settings
    and its own parameters in step. */
class KolvAudioProcessor : public qel::MyAudioProcessor, private juce::Timer
{
public:
    static constexpr int maxInstancesPerGroup = 2;

    // Message thread; allocates, takes the group state's locks.
    KolvAudioProcessor();
    // Any thread the wrapper chooses; off the message thread it holds the message manager lock
    // while it stops its timers (the message thread must be dispatching). Waits for the analysis thread.
    ~KolvAudioProcessor() override;

    // Host thread, before processing; takes one member lock, may start the analysis thread.
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    // Audio thread: no allocation, only the group state's short lock sections.
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override { return 0.0; }
    juce::AudioProcessorParameter* getBypassParameter() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // Any host thread; the replay it ends with locks like parameterChanged.
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::StringArray getWatchedParameterIDs() const override;

    /** Unique within the process, 1 and up; set at construction, read on every thread. */
    const int instanceId;

    /** The slot this instance is registered in; written by the listener, read by every thread. */
    std::atomic<int> currentGroup{ 0 };

    /** The role of the latest block; written by the audio thread, read by the timer. */
    std::atomic<bool> isGenerator{ false };

    ProcessCallManager processCallManager;
    juce::SharedResourcePointer<SharedGroupState> sharedState;
    KolvAnalyzer analyzer;

    static_assert (std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

private:
    friend struct KolvAudioProcessorTestAccess;

    static BusesProperties createBuses();
    static int takeInstanceId() noexcept;

    // Any thread (processBlock never calls it); serialised by listenerLock, takes the group state's
    // locks one at a time, may allocate (group membership).
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    // Message thread; pushes parameter values, so it re-enters parameterChanged.
    void timerCallback() override;

    void chooseFirstGroupWithRoom();
    void moveToGroup (int group);
    void handOverGenerator (bool toThisInstance);
    void pushParameter (const char* id, float value);
    bool isPushFromAnotherGroup() const; // under listenerLock
    void stopTimers();
    void stopListening();

    // Audio thread helpers of processBlock.
    bool decideRole (int group, int fftSize);
    bool decideAutoRole (int group, int fftSize, int ringLength);
    void writeImpulseTrain (juce::AudioBuffer<float>& buffer, int group, int numInputs, int fftSize);
    void captureInput (const juce::AudioBuffer<float>& buffer, int numInputs);
    void setRingSizes (int ringLength) noexcept;
    bool isBypassOn() const noexcept;

    /** Serialises parameterChanged: a group move is several steps that must not interleave. */
    juce::CriticalSection listenerLock;
    bool listening = true; // under listenerLock

    // While the timer pushes a group's settings into the parameters: the thread it runs on and the
    // group it read them from. Written by the timer, read by the listener on any thread.
    std::atomic<juce::Thread::ThreadID> mirrorThread{ nullptr };
    std::atomic<int> mirrorGroup{ 0 };
    static_assert (std::atomic<juce::Thread::ThreadID>::is_always_lock_free);

    int generatorCounter = 0; // audio thread only

    std::atomic<float>* bypassValue = nullptr; // the raw BYPASS value, read on the audio thread

    static std::atomic<int> nextInstanceId; // constructors may run on several host threads

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KolvAudioProcessor)
};
