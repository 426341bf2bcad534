// World chat after a long day: a channel keeps only its last lines, so scrolling it costs what a short chat does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Session.h"
#include "chat/ChatData.h"
#include "core/JSONParse.h"
#include "engine/input/Input.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// A poll's answer with `count` lines of world chat from a handful of players.
Hash worldLines(std::int64_t count) {
  std::string lines;
  for (std::int64_t i = 0; i < count; ++i)
    lines += fmt::format(R"({}{{"a0":"Warden{}","a3":"Line {} of the day, as rulers write them","a4":{},"a6":{},)"
                         R"("a7":{},"a8":0,"a9":""}})",
                         i ? "," : "", 1002 + i % 7, i, 1002 + i % 7, i + 1, 1'700'000'000 + i);
  return JSONParse::Parse(fmt::format(
      R"({{"ok":true,"resmicrotime":0,"data":{{"newChats":{{"1":[{}]}},"nextNewests":{{"1":{}}},"userInfo":{{}}}}}})",
      lines, count));
}

/// One frame of a drag through world chat once 20 or 10,000 lines have come in: at most 1.2 times the cost with 20.
void ScrollWorldChat(benchmark::State& state) {
  constexpr float kStep = 24;
  const Session session;
  MenuMgr::Instance().PushMenu("ChatMenu", Hash{}, "trans_immediate");
  engine::App::frame(frameLength.count());
  ChatData::getInstance().onPollAnswer(worldLines(state.range()));
  for (int frame = 0; frame < 5; ++frame) engine::App::frame(frameLength.count());
  Vec2 finger{float(engine::Screen::width()) / 2, float(engine::Screen::height()) * 0.5f};
  engine::Input::postFingerDown(0, finger);
  float moved = 0;
  for (auto _ : state) {
    // Back and forth within the list, so that twenty lines scroll as far as many do.
    const float step = (int(moved / 240) % 2 == 0) ? kStep : -kStep;
    moved += kStep;
    finger.y += step;
    engine::Input::postFingerMove(0, finger);
    engine::App::frame(frameLength.count());
  }
  engine::Input::postFingerUp(0, finger);
}
BENCHMARK(ScrollWorldChat)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace vellgard
