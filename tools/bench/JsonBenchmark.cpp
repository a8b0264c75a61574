#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"

#include <benchmark/benchmark.h>

namespace Fablekit {
namespace {

void ParseJsonObject(benchmark::State& state) {
    JsonObject object;
    for (int64_t key = 0; key < state.range(); ++key)
        object.Set(Format("chapter_1_text_{0}", key), "A line of the story, about as long as most of them are.");
    const std::string text = object.ToString();
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonNode::Parse(text));
}
BENCHMARK(ParseJsonObject)->Arg(50'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fablekit
