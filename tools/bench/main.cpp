// gorb-bench [CASE]: prints one "name value unit" line a figure; with no case, runs them all.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/Sprites.h"

int main(int argc, char** argv) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"sprites-500", [] { bench::SpritesBareAndBatch(500); }},
        {"sprites-2000", [] { bench::SpritesBareAndBatch(2000); }},
    };
    std::string wanted = argc > 1 ? argv[1] : "";
    if (wanted == "--help") {
        std::printf("usage: gorb-bench [CASE]\ncases:");
        for (const auto& [name, run] : cases)
            std::printf(" %s", name.c_str());
        std::printf("\n");
        return 0;
    }
    bool ran = false;
    for (const auto& [name, run] : cases)
        if (wanted.empty() || wanted == name) run(), ran = true;
    if (!ran) {
        std::fprintf(stderr, "gorb-bench: no case named %s\n", wanted.c_str());
        return 2;
    }
    return 0;
}
