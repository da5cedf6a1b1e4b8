// Reading content JSON with many siblings: a scene's long list of objects, and one object with many keys.
// The time per sibling should stay flat from 10k to 100k.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/JsonFile.h"

namespace engine {
namespace {

std::string SiblingObjects(int count) {
    std::string text = R"({"name": "Scene", "children": [)";
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ",\n") + std::string(R"({"name": "Crate)") + std::to_string(i) +
                R"(", "position": [1, 2, 3], "components": [{"type": "Box", "fields": {"size": 1.5}}]})";
    }
    return text + "]}";
}

std::string SiblingKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ", ") + std::string("\"key") + std::to_string(i) +
                "\": {\"v\": " + std::to_string(i) + "}";
    }
    return text + "}";
}

void ParseSiblingObjects(benchmark::State& state) {
    const std::string text = SiblingObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ParseJsonText(text, "bench.json"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseSiblingObjects)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void ParseSiblingKeys(benchmark::State& state) {
    const std::string text = SiblingKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ParseJsonText(text, "bench.json"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseSiblingKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
