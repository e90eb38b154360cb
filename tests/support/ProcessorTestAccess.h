#pragma once

#include "engine/KolvAudioProcessor.h"

/** The processor's 16 ms timer tick, driven directly. */
struct KolvAudioProcessorTestAccess
{
    static void tick (KolvAudioProcessor& p) { p.timerCallback(); }
};
