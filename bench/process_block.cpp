// Audio-thread cost of processBlock for the generator and the measuring instance, as a fraction
// of the block's real-time budget, beside the cost of copying the same block, both measured here in
// the same run while the analysis threads, the message thread's timers and automation run. Also
// counts the heap allocations made inside processBlock once running and in the first blocks after a
// group move (there must be none).
//
// The free-running runs change the FFT length all the time. The runs at one FFT length pace the
// blocks in real time, as a host does, so that the analysis thread consumes periods at its own rate
// and the blocks that take a snapshot of a period are as frequent as in use: the largest blocks and
// the 99.9th percentile then show the cost of that snapshot.

#include "engine/KolvAudioProcessor.h"
#include "support/MessagePump.h"
#include "support/ParameterValues.h"
#include "support/PluginInstance.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <thread>
#include <vector>

namespace
{
// One flag per thread: only the audio thread raises it, so allocations by the automation, analysis
// and message threads are not counted.
thread_local bool countingAllocations = false;
std::atomic<long> allocationsInProcessBlock{ 0 };

void countAllocation() noexcept
{
    if (countingAllocations)
        ++allocationsInProcessBlock;
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    countAllocation();
    const auto a = juce::jmax ((std::size_t) alignment, sizeof (void*));
    const auto rounded = (size + a - 1) / a * a;

    if (void* p = std::aligned_alloc (a, rounded == 0 ? a : rounded))
        return p;

    throw std::bad_alloc();
}
} // namespace

// The C allocator is counted: JUCE's containers (a ReadWriteLock's reader list among them) grow and
// shrink with realloc, and the default operator new calls malloc. A sanitizer's runtime owns the C
// allocator, so there only operator new is counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
namespace
{
void* allocate (std::size_t size)
{
    countAllocation();

    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void operator delete (void* p) noexcept
{
    std::free (p);
}
void operator delete[] (void* p) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t) noexcept
{
    std::free (p);
}
#else
extern "C"
{
    void* __libc_malloc (std::size_t size) noexcept;
    void* __libc_calloc (std::size_t count, std::size_t size) noexcept;
    void* __libc_realloc (void* p, std::size_t size) noexcept;

    void* malloc (std::size_t size) noexcept
    {
        countAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        countAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* p, std::size_t size) noexcept
    {
        countAllocation();
        return __libc_realloc (p, size);
    }
}
#endif

void* operator new (std::size_t size, std::align_val_t a)
{
    return allocateAligned (size, a);
}
void* operator new[] (std::size_t size, std::align_val_t a)
{
    return allocateAligned (size, a);
}
void operator delete (void* p, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept
{
    std::free (p);
}

namespace
{
using Clock = std::chrono::steady_clock;
constexpr double sampleRate = 48000.0;
constexpr int numBlocks = 100000;

struct Stats
{
    double median = 0.0, permille999 = 0.0, maximum = 0.0;
};

// Sorts the caller's vector in place, so the time order is lost, and needs at least one element.
// With 100000 values the median is index 50000 and the 99.9 % value is index 99899, with 100
// values after it.
Stats statsOf (std::vector<double>& nanoseconds)
{
    std::sort (nanoseconds.begin(), nanoseconds.end());
    const auto n = nanoseconds.size();
    return { nanoseconds[n / 2], nanoseconds[n - 1 - n / 1000], nanoseconds.back() };
}

// A move takes the pair into a slot whose locks no block has read yet; the blocks there must not
// allocate either. Returns the allocations made inside processBlock in the first cycles after it.
long allocationsRightAfterAMove (KolvAudioProcessor& generator, KolvAudioProcessor& measuring, int blockSize)
{
    // Each run moves into a slot of its own, never used before in this process.
    static int freshGroup = 39;
    ++freshGroup;

    for (auto* p : { &generator, &measuring })
        setPlainValue (p->apvts, ParamIds::group, (float) freshGroup);

    const auto before = allocationsInProcessBlock.load();

    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;

            for (int i = 0; i < 4; ++i)
            {
                buffer.clear();
                countingAllocations = true;
                generator.processBlock (buffer, midi);
                measuring.processBlock (buffer, midi);
                countingAllocations = false;
            }
        });

    audio.join();
    return allocationsInProcessBlock.load() - before;
}

struct Run
{
    int blockSize = 64;
    int fftOrder = 0; // 0: automation changes the FFT order as it goes
    int blocks = numBlocks;
    bool realTime = false;
};

void measure (const Run& run)
{
    const int blockSize = run.blockSize;
    auto generator = makeInstance();
    auto measuring = makeInstance();

    for (auto* p : { generator.get(), measuring.get() })
    {
        p->setRateAndBufferSizeDetails (sampleRate, blockSize);
        p->prepareToPlay (sampleRate, blockSize);
    }

    if (run.fftOrder != 0)
        setPlainValue (generator->apvts, ParamIds::fftOrder, (float) run.fftOrder);

    const auto blocks = (size_t) run.blocks;
    std::vector<double> generatorNs (blocks), measuringNs (blocks), copyNs (blocks);
    std::atomic<bool> done{ false };

    std::thread automation (
        [&]
        {
            std::mt19937 random (7);
            auto pick = [&] (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (random); };

            while (!done.load())
            {
                auto& p = pick (0, 1) == 0 ? *generator : *measuring;
                setPlainValue (p.apvts, ParamIds::genOut, (float) pick (-60, 0));
                setPlainValue (p.apvts, ParamIds::latency, (float) pick (0, 32768));
                if (run.fftOrder == 0)
                    setPlainValue (p.apvts, ParamIds::fftOrder, (float) pick (13, 15));
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            }
        });

    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize), copy (2, blockSize);
            juce::MidiBuffer midi;

            auto cycle = [&] (int index)
            {
                buffer.clear();
                countingAllocations = index >= 0;
                const auto t0 = Clock::now();
                generator->processBlock (buffer, midi);
                const auto t1 = Clock::now();
                for (int ch = 0; ch < 2; ++ch)
                    copy.copyFrom (ch, 0, buffer, ch, 0, blockSize);
                const auto t2 = Clock::now();
                measuring->processBlock (buffer, midi);
                const auto t3 = Clock::now();
                countingAllocations = false;

                if (index >= 0)
                {
                    generatorNs[(size_t) index] = std::chrono::duration<double, std::nano> (t1 - t0).count();
                    copyNs[(size_t) index] = std::chrono::duration<double, std::nano> (t2 - t1).count();
                    measuringNs[(size_t) index] = std::chrono::duration<double, std::nano> (t3 - t2).count();
                }
            };

            const auto blockDuration = std::chrono::duration_cast<Clock::duration> (
                std::chrono::duration<double> (blockSize / sampleRate));
            auto deadline = Clock::now();

            auto paced = [&] (int index)
            {
                cycle (index);

                if (run.realTime)
                {
                    deadline += blockDuration;
                    std::this_thread::sleep_until (deadline);
                }
            };

            // Roles settle within two cycles; the warm-up also lets every lazily built object exist.
            for (int i = 0; i < 2000; ++i)
                paced (-1);

            for (int i = 0; i < run.blocks; ++i)
                paced (i);

            done = true;
        });

    while (!done.load())
        pumpMessages (20);

    audio.join();
    automation.join();

    const double budgetNs = blockSize / sampleRate * 1.0e9;
    const auto g = statsOf (generatorNs), m = statsOf (measuringNs), c = statsOf (copyNs);
    const bool rolesRight = generator->isGenerator.load() && !measuring->isGenerator.load();

    auto label = juce::String (blockSize);

    if (run.fftOrder != 0)
        label << "_fft" << (1 << run.fftOrder);

    if (run.realTime)
        label << "_realtime";

    const auto line = [&label, budgetNs] (const char* name, double ns)
    { std::printf ("%s_%s_percent_of_budget: %.4f\n", name, label.toRawUTF8(), 100.0 * ns / budgetNs); };

    if (run.fftOrder != 0)
        std::printf ("blocks_measured_%s: %d\n", label.toRawUTF8(), run.blocks);

    std::printf ("process_block_%s_roles_settled: %d\n", label.toRawUTF8(), rolesRight ? 1 : 0);
    line ("process_block_generator_median", g.median);
    line ("process_block_generator_p99.9", g.permille999);
    line ("process_block_generator_max", g.maximum);
    line ("process_block_measuring_median", m.median);
    line ("process_block_measuring_p99.9", m.permille999);
    line ("process_block_measuring_max", m.maximum);
    line ("block_copy_median", c.median);
    line ("block_copy_p99.9", c.permille999);
    line ("block_copy_max", c.maximum);
    std::printf ("process_block_generator_median_to_copy_ratio_%s: %.2f\n", label.toRawUTF8(),
                 g.median / c.median);
    std::printf ("process_block_measuring_median_to_copy_ratio_%s: %.2f\n", label.toRawUTF8(),
                 m.median / c.median);

    if (run.fftOrder != 0)
    {
        std::printf ("process_block_measuring_p99.9_%s_us: %.2f\n", label.toRawUTF8(),
                     m.permille999 * 1.0e-3);
        std::printf ("process_block_measuring_max_%s_us: %.2f\n", label.toRawUTF8(), m.maximum * 1.0e-3);
        std::printf ("block_copy_max_%s_us: %.2f\n", label.toRawUTF8(), c.maximum * 1.0e-3);
    }

    std::printf ("heap_allocations_in_process_block_after_group_move_%s: %ld\n", label.toRawUTF8(),
                 allocationsRightAfterAMove (*generator, *measuring, blockSize));
}
} // namespace

int main()
{
    const juce::ScopedJuceInitialiser_GUI juce;
    std::printf ("blocks_measured_per_size: %d\n", numBlocks);
    measure ({ 64 });
    measure ({ 512 });

    // 15 s of real time each.
    for (const int order : { 10, 13, 15 })
        measure ({ 64, order, 11250, true });

    std::printf ("heap_allocations_in_process_block: %ld\n", allocationsInProcessBlock.load());
    juce::DeletedAtShutdown::deleteAll();
    return allocationsInProcessBlock.load() == 0 ? 0 : 1;
}
