#include "demo_frame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/App.h"
#include "app/Singletons.h"
#include "bench_figures.h"
#include "engine/GameState.h"
#include "platform/clock.h"

namespace {

namespace fs = std::filesystem;

// Frames of 16 ms, about 60 a second. The demo runs for some 800 of them; the measured
// ones start once the level is up and its first effects are on the way.
constexpr int kFrameMs = 16;
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 500;

fs::path runCopy;
fs::path startFolder;

// A copy of the run folder, made once: start-up writes its settings and the player data.
bool CopyRunFolder() {
    if (!runCopy.empty()) return true;
    std::error_code error;
    runCopy = fs::temp_directory_path(error) / ("pomka-demo-bench-" + std::to_string(::getpid()));
    fs::remove_all(runCopy, error);
    fs::copy(POMKA_RUN_DIR, runCopy, fs::copy_options::recursive, error);
    return !error;
}

// The demo, and frames as fast as they come rather than at the display's retrace.
bool AskForTheDemo() {
    const fs::path config = runCopy / "Data" / "Config" / "Config.ini";
    std::ifstream in(config);
    std::stringstream text;
    text << in.rdbuf();
    std::string settings = text.str();
    for (const char* setting : {"DemoMode=1", "Vsync=0"}) {
        const std::string key(setting, std::string_view(setting).find('=') + 1);
        const std::size_t at = settings.find(key);
        if (at == std::string::npos) return false;
        settings.replace(at, settings.find('\n', at) - at, setting);
    }
    std::ofstream(config) << settings;
    return true;
}

void StartTheDemo(const benchmark::State& state) {
    startFolder = fs::current_path();
    if (!CopyRunFolder() || !AskForTheDemo()) {
        const_cast<benchmark::State&>(state).SkipWithError("no copy of the run folder");
        return;
    }
    fs::current_path(runCopy);
    platform::UseTestClock(10000);
    CreateSingletons();
    if (InitApp() != S_OK || nGameMode != 1) {
        const_cast<benchmark::State&>(state).SkipWithError("the demo does not start");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        platform::AdvanceTestClock(kFrameMs);
        AppFrame();
    }
}

void EndTheDemo(const benchmark::State&) {
    TeardownApp();
    DestroySingletons();
    platform::UseRealClock();
    bDemoMode = 0;
    nGameMode = 0;
    bReturnToMenu = false;
    bStartLevel = false;
    std::error_code error;
    fs::current_path(startFolder, error);
}

void DemoFrame() {
    platform::AdvanceTestClock(kFrameMs);
    AppFrame();
}

void BM_DemoFrame(benchmark::State& state) {
    bench::RunFrames(state, 0, DemoFrame);
    state.counters.erase("quads_per_s");
    state.counters.erase("quads_per_cpu_s");
    state.counters["still_in_the_demo"] = nGameMode == 1 ? 1 : 0;
}

}  // namespace

void RegisterDemoFrame() {
    bench::Timed(benchmark::RegisterBenchmark("BM_DemoFrame", BM_DemoFrame))
        ->Setup(StartTheDemo)
        ->Teardown(EndTheDemo)
        ->Iterations(kMeasuredFrames);
    std::atexit([] {
        std::error_code error;
        if (!runCopy.empty()) fs::remove_all(runCopy, error);
    });
}
