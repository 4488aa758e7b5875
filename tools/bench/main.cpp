// gorb-bench [CASE]: prints one "name value unit" line a figure; with no case, runs them all.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/CatchUp.h"
#include "bench/FarmFrame.h"
#include "bench/GameFrames.h"
#include "bench/Home.h"
#include "bench/Memory.h"
#include "bench/Minimised.h"
#include "bench/SpriteEntities.h"
#include "bench/Sprites.h"
#include "bench/Start.h"

namespace {

// N moving sprite entities through whole runtime frames, against the same quads in one bare call and through a bare
// draw list, interleaved in one run. Times are medians over rounds, ratios medians of the ratios within a round.
void Sprites(int count) {
    std::string name = "sprites-" + std::to_string(count);
    auto window = engine::Window::Headless(bench::SpriteScene::Width, bench::SpriteScene::Height);
    engine::RenderDevice device;
    bench::SpriteScene scene(count);
    bench::BarePath bare(scene);
    bench::BatchPath batch(scene, device);
    bench::EntityPath entities(scene, device, *window);
    // A figure for drawing the wrong picture would mean nothing.
    auto picture = [&](const std::function<void(int)>& path) {
        path(7);
        return device.ReadPixels(nullptr, {0, 0, bench::SpriteScene::Width, bench::SpriteScene::Height});
    };
    // Drawn whole into the back buffer, as the bare call draws: the device's kept target rounds a few blended pixels
    // otherwise (by 1 of 255), and the two paths' frames are the same, so the second would be drawn there.
    device.SetRedrawChangedOnly(false);
    auto expected = picture([&](int f) { bare.Frame(f); });
    if (picture([&](int f) { entities.Frame(f); }) != expected || picture([&](int f) { batch.Frame(f); }) != expected)
        throw std::runtime_error(name + ": the engine's picture differs from the bare one");
    device.SetRedrawChangedOnly(true);
    auto ms = bench::TimeInterleaved(
        {[&](int f) { bare.Frame(f); }, [&](int f) { entities.Frame(f); }, [&](int f) { batch.Frame(f); }});
    std::printf("%s %.3f ms\n", name.c_str(), bench::Median(ms[1]));
    std::printf("%s-bare %.3f ms\n", name.c_str(), bench::Median(ms[0]));
    std::fflush(stdout);
    bench::WriteFigure(std::cout, name + "-ratio", bench::MedianRatio(ms[1], ms[0]), "x", 1.05);
    std::cout.flush();
    std::printf("%s-batch %.3f ms\n", name.c_str(), bench::Median(ms[2]));
    std::printf("%s-batch-ratio %.3f x\n", name.c_str(), bench::MedianRatio(ms[2], ms[0]));
    std::fflush(stdout);
}

// A case that measures the whole process (its peak, its window) runs as this program of its own, named alone;
// true when it ran through and printed its figures.
bool RunAlone(const std::string& name) {
    char* const arguments[] = {const_cast<char*>("gorb-bench"), const_cast<char*>(name.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Case {
    std::string Name;
    std::function<void()> Run;
    bool OwnProcess = false;
};

} // namespace

int main(int argc, char** argv) {
    const std::vector<Case> cases = {
        {"sprites-500", [] { Sprites(500); }},
        {"sprites-2000", [] { Sprites(2000); }},
        {"start", [] { bench::Start(); }},
        {"farm-frame", [] { bench::FarmFrame(std::cout); }},
        {"catch-up", [] { bench::CatchUp(); }},
        {"home-frame", [] { bench::HomeFrame(std::cout); }},
        {"home-growth", [] { bench::HomeGrowth(std::cout); }},
        {"save", [] { bench::Save(std::cout); }},
        {"home-load", [] { bench::HomeLoad(std::cout); }},
        {"memory-farm", [] { bench::MemoryFarm(std::cout); }, true},
        {"memory-home", [] { bench::MemoryHome(std::cout); }, true},
        {"memory-scene-changes", [] { bench::MemoryOverSceneChanges(std::cout); }, true},
        {"minimised", [] { bench::Minimised(std::cout); }, true},
    };
    std::string wanted = argc > 1 ? argv[1] : "";
    if (wanted == "--help") {
        std::printf("usage: gorb-bench [CASE]\ncases:");
        for (const Case& each : cases)
            std::printf(" %s", each.Name.c_str());
        std::printf("\n");
        return 0;
    }
    bool ran = false;
    for (const Case& each : cases)
        if (wanted.empty() || wanted == each.Name) {
            std::cout.flush();
            std::fflush(stdout);
            if (wanted.empty() && each.OwnProcess) {
                if (!RunAlone(each.Name)) {
                    std::fprintf(stderr, "gorb-bench: %s did not run through\n", each.Name.c_str());
                    return 1;
                }
            } else {
                try {
                    each.Run();
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "gorb-bench: %s\n", error.what());
                    return 1;
                }
            }
            ran = true;
        }
    if (!ran) {
        std::fprintf(stderr, "gorb-bench: no case named %s\n", wanted.c_str());
        return 2;
    }
    return 0;
}
