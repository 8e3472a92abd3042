/*
 * Sets up the environment for drawing benchmarks, turns their runs into rates and prints how pairs
 * of them compare. ChooseDisplay works through environment variables, so it must run before SDL
 * starts video or audio. RunFrames and RendererName look the renderer up from hMainWnd on each
 * call, and without one they skip the wait or answer "none". RatioReporter gathers times as runs
 * are reported and divides them only in Finalize.
 */
#include "bench_figures.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ostream>

#include "engine/AppWindow.h"
#include "platform/window.h"

namespace bench {

namespace {

SDL_Renderer* CurrentRenderer() {
    auto* window = static_cast<SDL_Window*>(platform::NativeWindow(hMainWnd));
    return window != nullptr ? SDL_GetRenderer(window) : nullptr;
}

}  // namespace

void ChooseDisplay() {
    const bool display = std::getenv("SDL_VIDEODRIVER") != nullptr || std::getenv("DISPLAY") != nullptr ||
                         std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!display) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The last argument 0 keeps a value the user has already set, here and for the audio
        // driver.
        setenv("POMKA_HEADLESS", "1", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b) {
    return b->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void FinishDrawing() {
    SDL_Renderer* renderer = CurrentRenderer();
    if (renderer == nullptr) return;
    // Reading a pixel back waits for every draw before it.
    const SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

void RunFrames(benchmark::State& state, int quadsPerFrame, void (*frame)()) {
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) frame();
    FinishDrawing();
    // Read after FinishDrawing, so CPU spent on draws still queued when the loop ends is counted.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double quads = static_cast<double>(quadsPerFrame) * static_cast<double>(state.iterations());
    // The library multiplies this by the iterations and divides by the run's time: 431 quads over
    // 100 frames in 2 s give 21550.
    state.counters["quads_per_s"] = benchmark::Counter(quadsPerFrame, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["quads_per_cpu_s"] = cpuSeconds > 0.0 ? quads / cpuSeconds : 0.0;
}

std::string RendererName() {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = CurrentRenderer();
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
    return info.name;
}

void RatioReporter::CompareRuns(std::string numerator, std::string denominator, std::string label) {
    pairs.push_back(Pair{std::move(numerator), std::move(denominator), std::move(label)});
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // The bare name, without the suffixes that timing options add, so it matches the names
        // given to CompareRuns.
        const std::string name = run.run_name.function_name;
        Times* kept = nullptr;
        for (auto& [n, t] : times)
            if (n == name) kept = &t;
        // The pointer into the vector holds only until the next emplace_back, so it is looked up
        // afresh for each run.
        if (kept == nullptr) kept = &times.emplace_back(name, Times{}).second;
        // A median outranks the single runs of its repetitions.
        if (kept->median && !median) continue;
        *kept = Times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median};
    }
    ConsoleReporter::ReportRuns(runs);
}

const RatioReporter::Times* RatioReporter::Find(const std::string& name) const {
    for (const auto& [n, t] : times)
        if (n == name) return &t;
    return nullptr;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Pair& pair : pairs) {
        const Times* a = Find(pair.numerator);
        const Times* b = Find(pair.denominator);
        // A pair is left out when either benchmark did not report, or when a divisor is zero.
        if (a == nullptr || b == nullptr || b->wall <= 0.0 || b->cpu <= 0.0) continue;
        GetOutputStream() << pair.label << ": " << a->wall / b->wall << "x wall-clock, " << a->cpu / b->cpu
                          << "x CPU\n";
    }
}

}  // namespace bench
