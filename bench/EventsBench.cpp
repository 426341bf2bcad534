// The event center, the screen that a busy week fills most: its first push with fifty events, a frame of the whole
// game, before rasterising.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Session.h"
#include "core/JSONParse.h"
#include "events/EventCenter.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The list answer of fifty events, running, coming and ended, some of them a series.
Hash fiftyEvents() {
  const std::int64_t now = GameMain::unixtime();
  std::string events;
  for (int index = 0; index < 50; ++index) {
    const std::int64_t start = now + (index % 3 - 1) * 86'400;
    events += fmt::format(
        R"({}"a{}":{{"eventId":{},"name":"EventCenter.Event{}","eventType":{},"rewardType":1,"startTime":{},)"
        R"("endTime":{},"rewardEndTime":{},"status":{},"prize":{},"priority":{}}})",
        index ? "," : "", index, 9000 + index, index % 7, index % 12, start, start + 86'400, start + 2 * 86'400,
        index % 3 == 0 ? 2 : 1, index % 5 == 0 ? 1 : 0, index % 4);
  }
  return JSONParse::Parse(R"({"ok":true,"events":{)" + events + "}}");
}

/// From the list's answer to the first frame of the menu; at most 10 ms.
void FirstPushOfTheEventCenter(benchmark::State& state) {
  const Session session;
  const Hash answer = fiftyEvents();
  MenuMgr& menus = MenuMgr::Instance();
  for (auto _ : state) {
    EventCenter::getInstance().onEventList(answer, false);
    int frames = 0;
    do {
      if (++frames > 20) throw std::runtime_error("the event center did not open");
      engine::App::frame(frameLength.count());
    } while (menus.Top() != menus.getMenu("EventCenterMenu"));
    state.PauseTiming();
    state.counters["frames"] = frames;
    menus.PopMenuImmidiate("EventCenterMenu");
    Session::runUntil([&] { return !menus.hasMenuByName("EventCenterMenu"); });
    state.ResumeTiming();
  }
}
BENCHMARK(FirstPushOfTheEventCenter)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace vellgard
