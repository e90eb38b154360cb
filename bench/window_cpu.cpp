// The message thread's CPU seconds per second while the real plug-in window is open on the screen
// with all its timers, for 10 s in each case: a steady measurement with the pointer elsewhere
// (idle); a measurement whose curves change every period at FFT length 1024; the pointer moving
// across the graph over a steady measurement. Each at 807 x 403 and 3840 x 2160, beside a
// reference measured in the same run: the idle window made to paint itself whole once per tick of
// a 40 ms and a 50 ms timer. A host's audio thread runs two instances around a peak filter in real
// time throughout; also what the processors alone cost the message thread with no window open.
// Needs an X display with a window manager (Xvfb and twm will do) at least
// 3840 x 2160 large, for the window and for the pointer.

#include "editor/KolvAudioProcessorEditor.h"
#include "engine/KolvAudioProcessor.h"
#include "support/EditorTestAccess.h"
#include "support/ParameterValues.h"
#include "support/PluginInstance.h"
#include "support/ReferenceBiquad.h"

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int measuredMilliseconds = 10000;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + 1.0e-9 * (double) t.tv_nsec;
}

/** A host's audio thread: generator, a 1 kHz peak filter, measuring instance, in real time. With
    noise on, a little noise joins the filter's output, so that every period measures differently. */
class AudioThread
{
public:
    AudioThread (KolvAudioProcessor& generatorToRun, KolvAudioProcessor& measuringToRun)
        : generator (generatorToRun)
        , measuring (measuringToRun)
        , thread ([this] { run(); })
    {
    }

    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

    std::atomic<bool> noise{ false };

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        const auto blockDuration = std::chrono::duration_cast<Clock::duration> (
            std::chrono::duration<double> (blockSize / sampleRate));
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (3);
        ReferenceBiquad filters[2] = { { ReferenceBiquad::Type::peak, sampleRate, 1000.0, 1.0, 6.0 },
                                       { ReferenceBiquad::Type::peak, sampleRate, 1000.0, 1.0, 6.0 } };
        auto deadline = Clock::now();

        while (!stop.load())
        {
            buffer.clear();
            generator.processBlock (buffer, midi);

            for (int ch = 0; ch < 2; ++ch)
            {
                auto* samples = buffer.getWritePointer (ch);

                for (int i = 0; i < blockSize; ++i)
                {
                    auto y = (float) filters[ch].processSample (samples[i]);

                    if (noise.load (std::memory_order_relaxed))
                        y += 1.0e-3f * (random.nextFloat() - 0.5f);

                    samples[i] = y;
                }
            }

            measuring.processBlock (buffer, midi);
            deadline += blockDuration;
            std::this_thread::sleep_until (deadline);
        }
    }

    KolvAudioProcessor& generator;
    KolvAudioProcessor& measuring;
    std::atomic<bool> stop{ false };
    std::thread thread;
};

/** Moves the real pointer back and forth across an area of the screen on a thread of its own,
    with its own X connection, as a hand on a mouse does: a step every 4 ms. */
class PointerMover
{
public:
    explicit PointerMover (juce::Rectangle<int> areaOnScreen)
        : area (areaOnScreen)
        , thread ([this] { run(); })
    {
    }

    ~PointerMover()
    {
        stop = true;
        thread.join();
    }

private:
    void run()
    {
        auto* display = XOpenDisplay (nullptr);

        if (display == nullptr)
            return;

        const auto root = DefaultRootWindow (display);

        for (int step = 0; !stop.load(); ++step)
        {
            const int span = area.getWidth();
            const int along = (3 * step) % (2 * span);
            const int x = area.getX() + (along < span ? along : 2 * span - along);
            const int y = area.getCentreY() + (int) (0.4 * area.getHeight() * std::sin (0.01 * step));
            XWarpPointer (display, None, root, 0, 0, 0, 0, x, y);
            XFlush (display);
            std::this_thread::sleep_for (std::chrono::milliseconds (4));
        }

        XCloseDisplay (display);
    }

    juce::Rectangle<int> area;
    std::atomic<bool> stop{ false };
    std::thread thread;
};

/** Paints the whole window at every tick, as the reference does. */
struct WholeWindowRepaint : juce::Timer
{
    explicit WholeWindowRepaint (juce::Component& windowToPaint, int periodMs)
        : window (windowToPaint)
    {
        startTimer (periodMs);
    }

    ~WholeWindowRepaint() override { stopTimer(); }

    void timerCallback() override { window.repaint(); }

    juce::Component& window;
};

} // namespace

namespace juce
{
// JUCE's own message loop step on Linux (juce_linux_Messaging.cpp): dispatches one event, waiting
// for it when asked to. MessageManager::runDispatchLoopUntil instead wakes every millisecond to
// look at the clock, which would cost the message thread more than the window does.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
/** Runs the message loop as a host's does, asleep until an event comes, for about the given time
    (the window's timers wake it at least every 50 ms). */
void pump (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

/** The message thread's CPU seconds per second over the measured time. */
double measureMessageThread()
{
    const auto wallStart = juce::Time::getMillisecondCounterHiRes();
    const auto cpuStart = threadCpuSeconds();
    pump (measuredMilliseconds);
    const auto cpu = threadCpuSeconds() - cpuStart;
    const auto wall = (juce::Time::getMillisecondCounterHiRes() - wallStart) * 1.0e-3;
    return cpu / wall;
}

enum class Case
{
    idle,
    changingCurves,
    movingPointer,
    reference
};

const char* nameOf (Case c)
{
    switch (c)
    {
        case Case::idle:
            return "idle";
        case Case::changingCurves:
            return "changing_curves_fft1024";
        case Case::movingPointer:
            return "moving_pointer";
        case Case::reference:
            return "reference_whole_window_paint_per_tick";
    }

    return "";
}
} // namespace

/** Runs every case, or with arguments only the cases whose names contain the first and whose
    sizes contain the second (for a profiler). */
int main (int argc, char** argv)
{
    const juce::String caseFilter (argc > 1 ? argv[1] : ""), sizeFilter (argc > 2 ? argv[2] : "");

    if (std::getenv ("DISPLAY") == nullptr)
    {
        std::fprintf (stderr, "window_cpu needs an X display with a window manager\n");
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;

    {
        auto generator = makeInstance();
        auto measuring = makeInstance();

        for (auto* p : { generator.get(), measuring.get() })
        {
            p->setRateAndBufferSizeDetails (sampleRate, blockSize);
            p->prepareToPlay (sampleRate, blockSize);
        }

        setPlainValue (measuring->apvts, ParamIds::showPhase, 1.0f);
        AudioThread audio (*generator, *measuring);

        // What the two processors' own timers cost the message thread with no window open.
        if (caseFilter.isEmpty())
        {
            setPlainValue (measuring->apvts, ParamIds::fftOrder, 12.0f);
            pump (1500);
            std::printf ("window_none_open_cpu_seconds_per_second: %.4f\n", measureMessageThread());
        }

        std::unique_ptr<KolvAudioProcessorEditor> window (
            dynamic_cast<KolvAudioProcessorEditor*> (measuring->createEditor()));
        window->setTopLeftPosition (0, 0);
        window->addToDesktop (0);
        window->setVisible (true);

        auto& desktop = juce::Desktop::getInstance();
        const auto screen = desktop.getDisplays().getPrimaryDisplay()->totalArea;

        for (const auto size : { juce::Point<int> (807, 403), juce::Point<int> (3840, 2160) })
        {
            window->setSize (size.x, size.y);
            const auto label = juce::String (size.x) + "x" + juce::String (size.y);

            if (!label.contains (sizeFilter))
                continue;

            if (screen.getWidth() < size.x || screen.getHeight() < size.y)
            {
                std::printf ("window_cpu_%s_skipped_screen_too_small: 1\n", label.toRawUTF8());
                continue;
            }

            for (const auto c : { Case::reference, Case::idle, Case::changingCurves, Case::movingPointer })
            {
                if (!juce::String (nameOf (c)).contains (caseFilter))
                    continue;

                const bool changing = c == Case::changingCurves;
                setPlainValue (measuring->apvts, ParamIds::fftOrder, changing ? 10.0f : 12.0f);
                audio.noise = changing;

                // The pointer rests outside the window, unless it moves over the graph.
                desktop.setMousePosition (screen.getBottomRight() - juce::Point<int> (2, 2));
                pump (1500); // the group settles on the FFT length and the curves on the signal

                std::unique_ptr<PointerMover> pointer;
                std::unique_ptr<WholeWindowRepaint> readOutTick, scopeTick;

                if (c == Case::movingPointer)
                    pointer = std::make_unique<PointerMover> (
                        window->localAreaToGlobal (partsOf (*window).toolTip.getBounds()).reduced (10));

                if (c == Case::reference)
                {
                    readOutTick = std::make_unique<WholeWindowRepaint> (*window, 40);
                    scopeTick = std::make_unique<WholeWindowRepaint> (*window, 50);
                }

                const auto cpu = measureMessageThread();
                std::printf ("window_%s_%s_cpu_seconds_per_second: %.4f\n", nameOf (c), label.toRawUTF8(),
                             cpu);
                std::fflush (stdout);
            }
        }

        std::printf ("target_idle_807x403_cpu_seconds_per_second: 0.0100\n");
        std::printf ("target_idle_3840x2160_cpu_seconds_per_second: 0.0300\n");

        window->removeFromDesktop();
        window.reset();
    }

    juce::DeletedAtShutdown::deleteAll();
    return 0;
}
