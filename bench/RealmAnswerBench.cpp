// Writing a large answer of the practice realm as it goes on the wire: an alliance of 10,000 members and an inbox of
// 10,000 mails, each a numbered row ("a0" to "a9999") of a dozen fields, whose rows are written in the order of their
// numbers. `PlainDump` writes the same answer in the JSON library's own order, with the copy that the realm's writing
// takes, for the cost of that order beside it.
#include <benchmark/benchmark.h>

#include "realm/Json.h"
#include "realm/server/Envelope.h"

namespace {

using realm::Json;

constexpr int kRows = 10'000;

Json members() {
  Json rows = Json::object();
  for (int index = 0; index < kRows; ++index)
    rows["a" + std::to_string(index)] = {{"userId", 2000 + index},
                                         {"name", "Ruler " + std::to_string(index)},
                                         {"genderAndName", "Lord Ruler " + std::to_string(index)},
                                         {"might", 5'000'000 - 37 * index},
                                         {"level", 1 + index % 30},
                                         {"rank", 1 + index % 5},
                                         {"cities", 1 + index % 4},
                                         {"lastLogin", 1'782'000'000 + index},
                                         {"xCoord", index % 800},
                                         {"yCoord", index / 800},
                                         {"donated", 12.0 * index},
                                         {"title", index % 7 == 0 ? "Officer" : ""}};
  return {{"ok", true}, {"members", rows}, {"totalMembers", kRows}, {"currentPage", 1}};
}

Json mails() {
  Json rows = Json::object();
  for (int index = 0; index < kRows; ++index)
    rows["a" + std::to_string(index)] = {{"messageId", 90'000 + index},
                                         {"subject", "Reinforcements for the " + std::to_string(index) + "th"},
                                         {"fromUserId", 2000 + index % 40},
                                         {"fromName", "Ruler " + std::to_string(index % 40)},
                                         {"toUserId", 1000},
                                         {"dateSent", 1'782'000'000 - 60 * index},
                                         {"read", index % 3 == 0},
                                         {"type", index % 4},
                                         {"saved", false},
                                         {"hasAttachment", index % 9 == 0},
                                         {"preview", "My lord, the troops ride at dawn"},
                                         {"replied", false}};
  return {{"ok", true}, {"messages", rows}, {"count", kRows}, {"noOfPages", kRows / 20}};
}

void WriteLargeAnswer(benchmark::State& state) {
  const Json answer = state.range(0) == 0 ? members() : mails();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = realm::wireText(answer);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = double(bytes);
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(WriteLargeAnswer)->ArgName("mails")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PlainDump(benchmark::State& state) {
  const Json answer = state.range(0) == 0 ? members() : mails();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const Json copy = answer;
    const std::string text = copy.dump(-1, ' ', true, Json::error_handler_t::replace);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = double(bytes);
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(PlainDump)->ArgName("mails")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
