#pragma once
// What every drawing benchmark reports: wall-clock figures (the Time column and the
// quads_per_s rate) next to the CPU of the whole process (the CPU column and
// quads_per_cpu_s), so that a renderer drawing on threads of its own (Mesa's GL) is
// neither flattered nor hidden; and the renderer they ran on.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace bench {

// Headless (SDL's offscreen video, the software renderer) unless a display is there, so
// that the figures are those of the renderer the game itself picks: GL under X, the
// software renderer without a display. Silent audio either way.
void ChooseDisplay();

// Wall-clock time and the process's CPU for every run of the benchmark.
benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* b);

// Runs the frames of one benchmark run, waiting at the end until the renderer has drawn
// them, and sets the rates: quads a wall-clock second and a CPU second.
void RunFrames(benchmark::State& state, int quadsPerFrame, void (*frame)());

// Waits until the renderer of the current window has drawn everything sent to it.
void FinishDrawing();

// The renderer of the current window, for the figures' header.
std::string RendererName();

// The console report, followed by the ratio of each pair of benchmarks given to
// CompareRuns: their median (or only) wall-clock and CPU times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void CompareRuns(std::string numerator, std::string denominator, std::string label);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Times {
        double wall = 0.0;
        double cpu = 0.0;
        bool median = false;
    };
    struct Pair {
        std::string numerator, denominator, label;
    };
    std::vector<std::pair<std::string, Times>> times;
    std::vector<Pair> pairs;
    const Times* Find(const std::string& name) const;
};

}  // namespace bench
