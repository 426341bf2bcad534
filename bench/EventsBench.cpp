// The event center, the screen that a busy week fills most: its first push with fifty events, a frame of the whole
// game with it under a pop-up, before rasterising.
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

/// A frame of the game with the event center of fifty events under a pop-up, in which a new second begins (1), as
/// happens once a second, or does not (0): what the countdowns' walk through the stack costs is the difference.
void FrameOfTheEventCenterUnderAPopUp(benchmark::State& state) {
  const Session session;
  MenuMgr& menus = MenuMgr::Instance();
  EventCenter::getInstance().onEventList(fiftyEvents(), false);
  Session::runUntil([&] { return menus.Top() == menus.getMenu("EventCenterMenu") && menus.isIdle(); });
  menus.PushConfirmDialog(
      "Leave?", "", [] {}, nullptr, true);
  Session::runUntil([&] { return menus.Top() != menus.getMenu("EventCenterMenu") && menus.isIdle(); });
  const bool newSecond = state.range(0) != 0;
  for (auto _ : state) {
    if (newSecond) GameMain::adjustUnixtime(GameMain::unixtime() + 1);
    engine::App::frame(frameLength.count());
  }
}
BENCHMARK(FrameOfTheEventCenterUnderAPopUp)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("newSecond")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(400);

/// A ranking page of 20 out of 10,000 rulers, as the realm sends it.
std::string rankingPage(int page) {
  std::string ranks;
  for (int row = 0; row < 20; ++row) {
    const int rank = (page - 1) * 20 + row + 1;
    ranks += fmt::format(R"({}{{"rank":{},"userId":{},"name":"Ruler {}","allianceName":"House {}","score":{}}})",
                         row ? "," : "", rank, 100'000 + rank, rank, rank % 97, 10'000'000 - rank);
  }
  return fmt::format(R"({{"ok":true,"ranking":{{"page":{},"total":500,"ranks":[{}]}}}})", page, ranks);
}

/// From asking for a page of a ranking of 10,000 rulers to its rows in hand, over the loopback to the realm; the
/// client's share of it is to be at most 2 ms.
void PageOfARankingOfTenThousand(benchmark::State& state) {
  Session session;
  session.console().setMischief([](const realm::Request& request) {
    realm::Interference plan;
    const auto type = request.fields.find("type");
    if (request.endpoint != "eventcenter.php" || type == request.fields.end() || type->second != "ranking") return plan;
    const auto page = request.fields.find("page");
    plan.kind = realm::Interference::Answer;
    plan.text = rankingPage(page == request.fields.end() ? 1 : std::max(1, std::atoi(page->second.c_str())));
    return plan;
  });
  EventCenter& center = EventCenter::getInstance();
  int page = 0;
  for (auto _ : state) {
    page = page % 500 + 1;
    std::size_t rows = 0;
    center.reqGetPageOfRanking(page, "500000",
                               [&](int, int, const std::vector<Hash>* list) { rows = list ? list->size() : 0; });
    int frames = 0;
    while (rows == 0) {
      if (++frames > 2000) throw std::runtime_error("the page did not come");
      engine::App::frame(0.001);
    }
    if (rows != 20) throw std::runtime_error("the page lacked rows");
  }
}
BENCHMARK(PageOfARankingOfTenThousand)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vellgard
