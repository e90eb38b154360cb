#pragma once

#include "engine/KolvAudioProcessor.h"

#include <memory>

/** A new instance made as a host makes it, through the plug-in's factory function. Message thread;
    allocates. Header-only, for the tests, benchmarks and the fuzz target alike. */
inline std::unique_ptr<KolvAudioProcessor> makeInstance()
{
    return std::unique_ptr<KolvAudioProcessor> (dynamic_cast<KolvAudioProcessor*> (createPluginFilter()));
}
