#pragma once

#include <juce_dsp/juce_dsp.h>

#include <memory>

/** Owner of the transform object; re-creates it only when the order changes. Analysis thread only;
    setOrder allocates when the order changes. */
struct FFTHolder
{
    void setOrder (int newOrder)
    {
        if (newOrder == order)
            return;

        order = newOrder;
        fft = std::make_unique<juce::dsp::FFT> (newOrder); // the old one goes only once the new one exists
    }

    std::unique_ptr<juce::dsp::FFT> fft;
    int order = 0;
};
