// A signed-in game for benchmarks to measure.
#pragma once

#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/Client.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/window/App.h"
#include "realm/Console.h"
#include "realm/Realm.h"

namespace vellgard {

inline constexpr std::chrono::duration<double> frameLength{0.05};
inline constexpr int mostFrames = 1200;

/// The real client at its own frame rate, against a realm of its own whose player starts as `scenario` has it.
class Session {
 public:
  explicit Session(std::string scenario = "empire")
      : server({.contentDir = engine::resources::root(), .scenario = std::move(scenario)}) {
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
      const std::chrono::duration<double> length{1.0 / engine::Screen::frameRate()};
      const auto next = std::chrono::steady_clock::now() + length;
      engine::App::frame(length.count());
      std::this_thread::sleep_until(next);
    }
  }

  /// The realm's operator side, to shape its answers.
  realm::Console& console() { return server.console(); }

  static void enterCity() {
    runUntil([] { return GameMain::exists() && GameMain::instance().signupOver; });
    Datas::SetOldUserId(Datas::Instance().tvuid());
    Datas::SetPrivacyPolicySetting(1);
    runUntil([] { return GameMain::instance().fteComplete; });
  }

 private:
  realm::Realm server;
  ClientOptions options;
  std::optional<Client> client;
};

}  // namespace vellgard
