#include "engine/KolvAudioProcessor.h"

#include "engine/ChannelCapture.h"
#include "engine/FftOrder.h"

#include <algorithm>
#include <cmath>

std::atomic<int> KolvAudioProcessor::nextInstanceId{ 1 };

int KolvAudioProcessor::takeInstanceId() noexcept
{
    // fetch_add returns the value before the addition, so the first instance gets 1 and 0 stays
    // free to mean that a group has no generator.
    return nextInstanceId.fetch_add (1);
}

KolvAudioProcessor::KolvAudioProcessor()
    : qel::MyAudioProcessor (createKolvParameterLayout(), createBuses())
    , instanceId (takeInstanceId())
    , analyzer (apvts, sharedState)
{
    bypassValue = apvts.getRawParameterValue (ParamIds::bypass);
    analyzer.ownerGroup = &currentGroup;

    sharedState->addMember (0, instanceId);
    // This object is not registered as a listener yet, so the push changes GROUP without moving
    // the instance; currentGroup still reads 0, the slot joined above.
    chooseFirstGroupWithRoom();

    for (const auto& id : getWatchedParameterIDs())
        apvts.addParameterListener (id, this);

    refreshWatchedParameters();
    isGenerator.store (sharedState->getGeneratorId (currentGroup.load()) == instanceId);

    timerCallback();
    startTimer (16);
}

KolvAudioProcessor::~KolvAudioProcessor()
{
    stopTimers();
    stopListening();

    const int group = currentGroup.load();
    sharedState->removeMember (group, instanceId);
    // -1 waits without a time limit. Clearing comes after it, because a last pass could otherwise
    // refill the group's curves.
    analyzer.stopThread (-1);
    sharedState->clearResults (group);
}

juce::AudioProcessor::BusesProperties KolvAudioProcessor::createBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

void KolvAudioProcessor::chooseFirstGroupWithRoom()
{
    for (int g = 1; g <= SharedGroupState::lastGroup; ++g)
    {
        if (sharedState->getMemberCount (g) < maxInstancesPerGroup)
        {
            pushParameter (ParamIds::group, (float) g);
            return;
        }
    }
}

// The wrapper need not destroy us on the thread that runs the timers. Stopping a timer from another
// thread does not wait for a callback under way, so there the message thread is held meanwhile
// (JUCE's Linux VST3 wrapper already holds it, and the lock is re-entrant). The parameter state's
// timer goes too: the base would stop it only after the lock is gone.
void KolvAudioProcessor::stopTimers()
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    std::unique_ptr<juce::MessageManagerLock> lock;

    if (messageManager != nullptr && !messageManager->isThisTheMessageThread())
        lock = std::make_unique<juce::MessageManagerLock>();

    stopTimer();
    processCallManager.stopTimer();
    stopParameterStateTimer();
}

void KolvAudioProcessor::stopListening()
{
    // Removing a listener waits for a call to it that is under way on another thread.
    for (const auto& id : getWatchedParameterIDs())
        apvts.removeParameterListener (id, this);

    const juce::ScopedLock lock (listenerLock);
    listening = false;
}

void KolvAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // An id left from an earlier run would be found by the first block and taken for a second
    // turn, making this instance the generator too early.
    sharedState->clearProcessOrder (currentGroup.load());
    analyzer.sampleRate.store ((float) sampleRate);
    analyzer.numChannels.store (getTotalNumInputChannels());
    analyzer.startThread();
}

//==============================================================================
juce::AudioProcessorParameter* KolvAudioProcessor::getBypassParameter() const
{
    return apvts.getParameter (ParamIds::bypass);
}

void KolvAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    qel::MyAudioProcessor::setStateInformation (data, sizeInBytes);
    refreshWatchedParameters();
}

juce::StringArray KolvAudioProcessor::getWatchedParameterIDs() const
{
    return { ParamIds::group,   ParamIds::autoOrder, ParamIds::setGen,
             ParamIds::latency, ParamIds::genOut,    ParamIds::fftOrder };
}

//==============================================================================
void KolvAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    const juce::ScopedLock lock (listenerLock);

    if (!listening || isPushFromAnotherGroup())
        return;

    auto& state = *sharedState;
    const int group = currentGroup.load();

    if (parameterID == ParamIds::group)
    {
        // A value that is no number names no group, as one that is no level sets no level.
        if (std::isfinite (newValue))
            moveToGroup (wholeNumberValue (newValue, 1, SharedGroupState::lastGroup));
    }
    else if (parameterID == ParamIds::setGen)
    {
        handOverGenerator (newValue != 0.0f);
    }
    else if (parameterID == ParamIds::autoOrder)
    {
        state.setAutoOrder (group, newValue != 0.0f);
    }
    else if (parameterID == ParamIds::genOut)
    {
        if (std::isfinite (newValue))
            state.setGeneratorLevel (group, newValue);
    }
    else if (parameterID == ParamIds::fftOrder)
    {
        state.setFftOrder (group, wholeNumberValue (newValue, FftOrder::minimum, FftOrder::maximum));
    }
    else if (parameterID == ParamIds::latency)
    {
        const int samples = wholeNumberValue (newValue, 0, ChannelCapture::capacity);

        for (auto& capture : analyzer.captures)
            capture.latencyOffset.store (samples);
    }
}

// currentGroup changes first: an analysis pass still running for the old group then publishes
// nothing there, and whatever it published before is cleared below.
void KolvAudioProcessor::moveToGroup (int group)
{
    auto& state = *sharedState;
    const int old = currentGroup.exchange (group);

    if (group == old)
        return;

    state.addMember (group, instanceId);
    state.clearProcessOrder (group);
    state.removeMember (old, instanceId);
    state.clearProcessOrder (old);
    state.clearResults (old);

    // 0 matches no instance, so in manual mode the old group has no generator until another id is
    // stored.
    if (state.getGeneratorId (old) == instanceId)
        state.setGeneratorId (old, 0);
}

void KolvAudioProcessor::handOverGenerator (bool toThisInstance)
{
    auto& state = *sharedState;
    const int group = currentGroup.load();

    if (toThisInstance)
    {
        state.setGeneratorId (group, instanceId);
        return;
    }

    int other = 0;

    {
        const juce::ScopedReadLock lock (state.memberLocks[(size_t) group]);
        const auto& members = state.members[(size_t) group];
        const auto it =
            std::find_if (members.begin(), members.end(), [this] (int id) { return id != instanceId; });

        if (it != members.end())
            other = *it;
    }

    // With members 1 and 2 in manual mode, switching instance 1 off names 2, whose timer then
    // turns its own SETGEN on; a lone member leaves 0.
    state.setGeneratorId (group, other);
}

void KolvAudioProcessor::pushParameter (const char* id, float value)
{
    if (auto* parameter = apvts.getParameter (id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// The timer's pushes reach the listener synchronously on its own thread; a move made meanwhile on
// another thread has already taken listenerLock and changed currentGroup, so what the timer read
// belongs to a group the instance has left and must not be written into the one it is in now.
bool KolvAudioProcessor::isPushFromAnotherGroup() const
{
    return mirrorThread.load() == juce::Thread::getCurrentThreadId() &&
           mirrorGroup.load() != currentGroup.load();
}

void KolvAudioProcessor::timerCallback()
{
    auto& state = *sharedState;
    const int group = currentGroup.load();
    mirrorGroup.store (group);
    mirrorThread.store (juce::Thread::getCurrentThreadId());

    const float level = state.getGeneratorLevel (group);
    const int order = state.getFftOrder (group);
    const bool autoOn = state.isAutoOrder (group);

    if (apvts.getRawParameterValue (ParamIds::genOut)->load() != level)
        pushParameter (ParamIds::genOut, level);

    if (apvts.getRawParameterValue (ParamIds::fftOrder)->load() != (float) order)
        pushParameter (ParamIds::fftOrder, (float) order);

    if ((apvts.getRawParameterValue (ParamIds::autoOrder)->load() != 0.0f) != autoOn)
        pushParameter (ParamIds::autoOrder, autoOn ? 1.0f : 0.0f);

    const bool wanted = autoOn ? isGenerator.load() : state.getGeneratorId (group) == instanceId;

    if ((apvts.getRawParameterValue (ParamIds::setGen)->load() != 0.0f) != wanted)
        pushParameter (ParamIds::setGen, wanted ? 1.0f : 0.0f);

    mirrorThread.store (nullptr);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KolvAudioProcessor();
}
