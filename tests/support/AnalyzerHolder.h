#pragma once

#include "engine/AnalyzerThread.h"
#include "support/TestProcessor.h"

#include <memory>

/** An analysis thread that is never started, over a parameter state of the plug-in's layout: its
    captures are filled by hand and its passes run on the caller's thread. */
struct AnalyzerHolder
{
    TestProcessor processor;
    juce::SharedResourcePointer<SharedGroupState> shared;
    std::unique_ptr<KolvAnalyzer> analyzer = std::make_unique<KolvAnalyzer> (processor.apvts, shared);
};
