#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"
#include "Support/CollidingKeys.h"
#include "VemraSDK/Player/Entities/IdList.h"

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

/// A server's choice of keys must cost no more than ordinary keys of the same length: compare with the next.
void ParseJsonObjectOfKeysThatShareAStandardHash(benchmark::State& state) {
    const std::string text = ObjectOfKeys(KeysOfOneStdHash(state.range()));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonNode::Parse(text));
}
BENCHMARK(ParseJsonObjectOfKeysThatShareAStandardHash)->Arg(20'000)->Unit(benchmark::kMillisecond);

void ParseJsonObjectOfOrdinaryKeys(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int64_t number = 0; number < state.range(); ++number)
        keys.push_back(Format("{0}", number + 1'000'000'000'000'000));
    const std::string text = ObjectOfKeys(keys);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonNode::Parse(text));
}
BENCHMARK(ParseJsonObjectOfOrdinaryKeys)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// A check's required answers looked up in a save's used ones: the cost of each lookup must not grow with the save.
void LookUpRequiredAnswers(benchmark::State& state) {
    IdList used, required;
    for (int64_t number = 0; number < state.range(); ++number)
        used.push_back(Format("answer_{0}", number));
    for (int number = 0; number < 20'000; ++number)
        required.push_back(Format("option_{0}", number));
    for (auto _ : state)
        for (const std::string& id : required)
            benchmark::DoNotOptimize(used.Contains(id));
}
BENCHMARK(LookUpRequiredAnswers)->Arg(10)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fablekit
