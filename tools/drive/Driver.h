#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/ClientOptions.h"
#include "tools/drive/Step.h"

namespace engine {
class Window;
}

namespace drive {

/// Thrown by a step to have the process started again on the same data.
struct Relaunch {};

/// The game under a journey's control: no display, a virtual clock, and real requests that are awaited before time
/// moves on. Verbs are written against it.
class Driver {
 public:
  Driver(vellgard::ClientOptions options, std::filesystem::path shotFolder);
  ~Driver();

  /// What the client will be started with. Change it before `launch`.
  vellgard::ClientOptions& options() { return options_; }
  const std::filesystem::path& shotFolder() const { return shotFolder_; }

  /// Starts the extensions and the client, and runs the first frame.
  void launch();
  /// Starts the engine with an empty scene and no server, if nothing runs yet.
  void startEngine();
  bool launched() const { return launched_; }
  /// Notes an option that the journey gave itself, by its name, as "size"; a journey that it plays does not override
  /// it.
  void noteOption(const std::string& name) { givenOptions_.insert(name); }
  bool optionGiven(const std::string& name) const { return givenOptions_.contains(name); }
  /// Quits the client and the extensions. The destructor does so too.
  void shutDown();
  /// Whether this process goes on from a `relaunch`.
  bool resumed() const { return resumed_; }
  void setResumed() { resumed_ = true; }

  /// One frame of the game's own length, or of `seconds`.
  void frame();
  void frame(double seconds);
  /// Plays the posted input, then runs until requests are answered and transitions have ended.
  void settle();
  /// Until what the realm is to answer now has been answered, and the sockets have sent what they were given: for a
  /// step that moves the clock on between frames.
  void awaitRequests();
  /// Lets game time pass; long waits take long frames.
  void wait(double seconds);
  /// Runs frames until `done`; false if `seconds` of game time pass first.
  bool runUntil(const std::function<bool()>& done, double seconds);
  /// The same, but fails with "timed out waiting for WHAT".
  void waitFor(std::string_view what, const std::function<bool()>& done, double seconds = 30);
  /// From now on, every frame is drawn in parts as the game's window draws it, and fails the journey where it differs
  /// from the same frame drawn whole. Before the first frame.
  void checkRedraws();
  /// Rasterises the last frame into the shot folder, and returns the file.
  std::filesystem::path shoot(const std::string& name);
  /// Runs another line of the language.
  void run(std::string_view line);
  void run(const Step& step);

  /// Records a fault that fails the journey at the end of this step, unless an `expect` line names it. Thread-safe.
  void report(std::string fault);
  /// Tolerates the faults that contain `text`; the journey fails if none comes.
  void expect(std::string text);
  /// Tolerates them whether or not they come.
  void allow(std::string text);
  /// While it is on, no fault is reported: for play in which the server misbehaves on purpose.
  void setLenient(bool lenient);
  /// While it is on, settling and waiting take few and long frames: for play that needs many steps more than smooth
  /// ones.
  void setHurried(bool hurried) { hurried_ = hurried; }
  /// While it is on, the desktop has nothing to open links with.
  void setBrowserless(bool browserless) { browserless_ = browserless; }
  /// Fails for expected faults that never came.
  void finish();

 private:
  struct State;
  /// Where frames are drawn: made on first use.
  engine::Window& window();
  /// The length of the frames that only let something come to an end.
  double idleFrame() const;
  void inspectTexts();
  /// Ticks off what was expected of a fault or a log line, and returns whether it is tolerated.
  bool notice(std::string_view event);
  void raiseFaults();

  vellgard::ClientOptions options_;
  std::filesystem::path shotFolder_;
  bool launched_ = false;
  std::set<std::string> givenOptions_;
  bool resumed_ = false;
  bool hurried_ = false;
  bool browserless_ = false;
  std::unique_ptr<State> state_;
};

}  // namespace drive
