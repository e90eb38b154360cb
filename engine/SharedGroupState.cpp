/*
 * Keeps the settings, member lists and published results of the group slots behind three separate
 * locks per slot. The settings accessors go through readSetting and writeSetting, while the list
 * and result methods lock for themselves. No method holds two locks at once, so the methods cannot
 * block each other through lock order. Group and channel numbers index the arrays unchecked, so
 * callers must pass valid ones.
 */
#include "engine/SharedGroupState.h"

#include <algorithm>

SharedGroupState::SharedGroupState()
{
    // With auto order on, decideRole goes by the process order and does not consult the generator
    // id of 0.
    autoOrder.fill (true);
    generatorIds.fill (0);
    fftOrders.fill (initialFftOrder);
    generatorLevels.fill (initialGeneratorLevel);
    generatorPositions.fill (0);

    // Room for both members of a pair, so that the audio thread's appends never allocate.
    for (auto& order : processOrder)
        order.reserve (8);

    // A ReadWriteLock shrinks its list of readers on its first read-unlock (a realloc): that
    // happens here, not in the first audio block of a slot.
    for (auto* locks : { &settingsLocks, &memberLocks, &resultLocks })
        for (auto& lock : *locks)
        {
            lock.enterRead();
            lock.exitRead();
        }
}

// The count is a snapshot that may be outdated once the lock is released; processBlock asks again
// in each block.
int SharedGroupState::getMemberCount (int group) const
{
    const juce::ScopedReadLock lock (memberLocks[(size_t) group]);
    return (int) members[(size_t) group].size();
}

int SharedGroupState::getFftOrder (int group) const
{
    return readSetting (fftOrders, group);
}

float SharedGroupState::getGeneratorLevel (int group) const
{
    return readSetting (generatorLevels, group);
}

bool SharedGroupState::isAutoOrder (int group) const
{
    return readSetting (autoOrder, group);
}

int SharedGroupState::getGeneratorId (int group) const
{
    return readSetting (generatorIds, group);
}

void SharedGroupState::setGeneratorId (int group, int instanceId)
{
    writeSetting (generatorIds, group, instanceId);
}

void SharedGroupState::setAutoOrder (int group, bool on)
{
    writeSetting (autoOrder, group, on);
}

void SharedGroupState::setFftOrder (int group, int order)
{
    writeSetting (fftOrders, group, order);
}

void SharedGroupState::setGeneratorLevel (int group, float levelDb)
{
    writeSetting (generatorLevels, group, levelDb);
}

// Duplicates are not filtered: adding 3 twice counts as two members, and a single removeMember of
// 3 takes both out.
void SharedGroupState::addMember (int group, int instanceId)
{
    const juce::ScopedWriteLock lock (memberLocks[(size_t) group]);
    members[(size_t) group].push_back (instanceId);
}

void SharedGroupState::removeMember (int group, int instanceId)
{
    const juce::ScopedWriteLock lock (memberLocks[(size_t) group]);
    auto& list = members[(size_t) group];
    list.erase (std::remove (list.begin(), list.end(), instanceId), list.end());
}

// Clearing a vector keeps its capacity, so the append that follows in decideAutoRole still fits
// the reserved room.
void SharedGroupState::clearProcessOrder (int group)
{
    const juce::ScopedWriteLock lock (memberLocks[(size_t) group]);
    processOrder[(size_t) group].clear();
}

void SharedGroupState::clearResults (int group)
{
    const juce::ScopedWriteLock lock (resultLocks[(size_t) group]);

    for (int c = 0; c < numChannels; ++c)
    {
        magnitudes[(size_t) group][(size_t) c].clear();
        phases[(size_t) group][(size_t) c].clear();
    }
}

bool SharedGroupState::publishResults (int group, int channel, const float* magnitudesDb,
                                       const float* phasesRad, int count,
                                       const std::atomic<int>* requiredGroup)
{
    const juce::ScopedWriteLock lock (resultLocks[(size_t) group]);

    // A mover must store its new group before it clears the old one's results. If this publish
    // gets the lock first, the clear then erases it; if the clear came first, this load sees the
    // new group and nothing is written.
    if (requiredGroup != nullptr && requiredGroup->load() != group)
        return false;

    // A count of -3 becomes 0, which empties both vectors and still returns true. Otherwise assign
    // replaces the old contents, so a shorter result leaves no tail of a longer one.
    const auto n = (size_t) juce::jmax (0, count);
    auto& mags = magnitudes[(size_t) group][(size_t) channel];
    auto& phs = phases[(size_t) group][(size_t) channel];
    mags.assign (magnitudesDb, magnitudesDb + n);
    phs.assign (phasesRad, phasesRad + n);
    return true;
}
