// Parsing and freeing a seed-like megabyte of JSON, beside two general-purpose parsers.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <nlohmann/json.hpp>

#include "core/JSONParse.h"

namespace {

/// As in a real seed: small records and short arrays under prefixed ids, with many numbers sent as text.
const std::string& seedLikeText() {
  // The text is made once, on the first call, and then shared, so all three parsers read the same
  // bytes. The first call comes from `measure` before its loop, so making the text is not timed.
  static const std::string text = [] {
    std::string json = R"({"ok":true)";
    // The size is checked before each city is added, so the text ends past 1 MiB by less than one
    // city, plus the last brace. City 41 gets 41 % 40 + 1 = 2 and 100000 + 41 * 37 = 101517.
    for (int i = 0; json.size() < 1 << 20; ++i)
      json += fmt::format(
          R"(,"city{0}":{{"buildings":{{"pos0":["0","{1}","0","{2}"],"pos{1}":["13","7","{1}","{2}"]}},)"
          R"("resources":{{"rec1":[{2},36000000,1250.5,12],"rec2":[{2},36000000,980,0]}},)"
          R"("knight":{{"knightId":"{2}","knightName":"Warden of the Ford {0}","experience":{2},"isMarching":false}},)"
          R"("march":{{"marchUnixTime":1700{2},"destinationUnixTime":1701{2},"toXCoord":"{1}","toYCoord":"412",)"
          R"("unit1Count":"{2}","report":null}}}})",
          i, i % 40 + 1, 100000 + i * 37);
    return json + "}";
  }();
  return text;
}

template <class Parse>
void measure(benchmark::State& state, Parse parse) {
  const std::string& text = seedLikeText();
  // `parse` returns only a count: its document is a temporary that dies inside the lambda, so
  // freeing it is timed along with the parsing.
  for (auto _ : state) benchmark::DoNotOptimize(parse(text));
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void JsonToHashObject(benchmark::State& state) {
  measure(state, [](const std::string& text) { return vellgard::JSONParse::Parse(text).size(); });
}

void JsonToNlohmann(benchmark::State& state) {
  measure(state, [](const std::string& text) { return nlohmann::json::parse(text).size(); });
}

void JsonToRapidJson(benchmark::State& state) {
  // Parsing from a const pointer leaves the shared text as it was for the next iteration.
  measure(state, [](const std::string& text) { return rapidjson::Document().Parse(text.c_str()).MemberCount(); });
}

}  // namespace

BENCHMARK(JsonToHashObject)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonToNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonToRapidJson)->Unit(benchmark::kMillisecond);
