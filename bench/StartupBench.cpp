// A returning player's way into the city, and the cost of a refresh and of a frame there, with the largest scenario.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/Client.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "engine/content/Resources.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/window/App.h"
#include "engine/window/Window.h"
#include "engine/world/Shot.h"
#include "net/http/LoomNet.h"
#include "realm/Realm.h"

namespace vellgard {
namespace {

constexpr std::chrono::duration<double> frameLength{0.05};
constexpr int mostFrames = 1200;

/// The real client at its own frame rate, against a realm of its own.
class Session {
 public:
  Session() {
    options.dataDir = std::filesystem::temp_directory_path() / fmt::format("vellgard-bench-{}", getpid());
    options.serverUrl = server.url();
    client.emplace(options);
    client->start(options);
    enterCity();
  }
  ~Session() {
    GameMain::restartFromAnywhere();
    client.reset();
    std::filesystem::remove_all(options.dataDir);
  }

  static void runUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      if (frame == mostFrames) throw std::runtime_error("the game is stuck");
      const auto next = std::chrono::steady_clock::now() + frameLength;
      engine::App::frame(frameLength.count());
      std::this_thread::sleep_until(next);
    }
  }

  static void enterCity() {
    runUntil([] { return GameMain::exists() && GameMain::instance().signupOver; });
    Datas::SetOldUserId(Datas::Instance().tvuid());
    Datas::SetPrivacyPolicySetting(1);
    runUntil([] { return GameMain::instance().fteComplete; });
  }

 private:
  realm::Realm server{{.contentDir = engine::resources::root(), .scenario = "empire"}};
  ClientOptions options;
  std::optional<Client> client;
};

/// The loading bar alone takes 1.9 s, 38 frames, and starts 0.1 s after its screen.
void ReturnToCity(benchmark::State& state) {
  const Session session;
  for (auto _ : state) {
    GameMain::restartFromAnywhere();
    Session::enterCity();
  }
}
BENCHMARK(ReturnToCity)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void ApplyRefresh(benchmark::State& state) {
  const Session session;
  Hash answer;
  LoomNet::UpdateSeedNet(true, [&](const Hash& received) { answer = received; });
  Session::runUntil([&] { return bool(answer); });
  for (auto _ : state) UpdateSeed::instance().autoUpdateResult(answer);
}
BENCHMARK(ApplyRefresh)->Unit(benchmark::kMicrosecond)->Iterations(500);

/// The full city under the HUD, before rasterising. The aim is 1 ms and 30 draw calls.
void CityFrame(benchmark::State& state) {
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  int frames = 0;
  Session::runUntil([&] { return !GameMain::instance().comeFromLoading && ++frames > 40; });
  for (auto _ : state) engine::App::frame(frameLength.count());
  window.rasteriser().draw(engine::DrawList::current(), engine::Screen::size());
  state.counters["cityDrawCalls"] = double(engine::Shot::lastDrawCalls());
  state.counters["hudDrawCalls"] = window.rasteriser().drawCalls();
}
BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vellgard
