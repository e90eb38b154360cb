/*
 * Each timer tick consumes the flag set by the audio callback; without one it counts up, and
 * raises notProcessing once the count exceeds 2.
 */
#include "engine/ProcessCallManager.h"

ProcessCallManager::ProcessCallManager()
{
    startTimer (100);
}

ProcessCallManager::~ProcessCallManager()
{
    stopTimer();
}

void ProcessCallManager::timerCallback()
{
    if (notProcessing.load())
        return;

    if (processCalled.load())
    {
        processCalled.store (false);
        idleTicks = 0;
    }
    else if (idleTicks > 2)
    {
        notProcessing.store (true);
    }
    else
    {
        ++idleTicks;
    }
}
