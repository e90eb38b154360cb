#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** What a host saves of an instance. Message thread, or any thread the host saves on; allocates. */
inline juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

/** A tree in JUCE's binary stream format, as a saved state carries it. Any thread; allocates. */
inline juce::MemoryBlock streamOf (const juce::ValueTree& tree)
{
    juce::MemoryOutputStream out;
    tree.writeToStream (out);
    return out.getMemoryBlock();
}
