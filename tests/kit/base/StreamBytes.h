/*
 * Chains small writers on one memory stream, so that a test spells out a value-tree stream in
 * reading order: type name, property count, each property's name and value, child count, children.
 * No writer checks that a count matches what follows it.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>

/** Writes value-tree stream pieces as JUCE's writer lays them out, and damaged ones it never writes. */
struct StreamBytes
{
    StreamBytes& name (const char* text)
    {
        out.writeString (juce::String::fromUTF8 (text));
        return *this;
    }

    StreamBytes& raw (std::initializer_list<unsigned char> bytes)
    {
        for (auto b : bytes)
            out.writeByte ((char) b);

        return *this;
    }

    StreamBytes& rawName (std::initializer_list<unsigned char> bytes) { return raw (bytes).raw ({ 0 }); }

    StreamBytes& count (int n)
    {
        out.writeCompressedInt (n);
        return *this;
    }

    StreamBytes& doubleVar (double v)
    {
        /* The size covers the marker byte and the eight bytes of the double. */
        out.writeCompressedInt (9);
        out.writeByte (4);
        out.writeDouble (v);
        return *this;
    }

    StreamBytes& var (const juce::var& v)
    {
        v.writeToStream (out);
        return *this;
    }

    StreamBytes& stringVar (const char* text) { return var (juce::String::fromUTF8 (text)); }

    juce::MemoryBlock bytes() const { return out.getMemoryBlock(); }

    juce::MemoryOutputStream out;
};
