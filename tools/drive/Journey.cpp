/*
 * Plays a journey file step by step against one Driver, under a fixed clock, time zone and random
 * seed. A step that throws Relaunch replaces this process by a new one, which gets the state as
 * arguments, skips to the same line and goes on from there. Any other exception ends the journey
 * with a report of the step and the screen. A temporary data folder belongs to the journey, across
 * its relaunches too, and goes when it ends.
 */
#include "tools/drive/Journey.h"

#include <unistd.h>

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "tools/drive/Crash.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Process.h"
#include "tools/drive/Sight.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Every journey begins at the same moment, a Monday at noon UTC, so that its screens and dates repeat.
constexpr double kFirstMoment = 1781524800;
/// And the game's random numbers begin alike, in each process of it, so that its looks and play repeat as well.
constexpr unsigned kFirstDice = 1;

fs::path makeTemporaryFolder() {
  // mkdtemp writes the folder's real name over the six X's in this very string, which is why the
  // path is held as a mutable string.
  std::string path = fs::temp_directory_path() / "vellgard-journey-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
  return path;
}

// Closes the driver, then starts the program anew on the same file. What the new process must know
// has to be in these arguments: a new field of Journey that should survive a restart needs one
// here too.
[[noreturn]] void relaunch(const Journey& journey, Driver& driver, int line) {
  driver.finish();
  driver.shutDown();
  const vellgard::ClientOptions& options = driver.options();
  // The clock's present moment goes along, so that time in the journey runs on instead of falling
  // back to the first moment.
  std::vector<std::string> arguments{
      "--data-dir",    options.dataDir,      "--scenario",  options.scenario,
      "--resume-line", std::to_string(line), "--unix-time", fmt::format("{}", engine::clock::unixTime())};
  if (options.width > 0) arguments.push_back(fmt::format("--size={}x{}", options.width, options.height));
  // The phone keeps its language across the restart, and so does a device new to the journey that starts there.
  arguments.push_back("--language=" + engine::device::language());
  arguments.push_back(journey.shotFolder.empty() ? "--no-shots" : "--shots=" + journey.shotFolder.string());
  // Without this the new process would take the temporary folder for one that the user named, and
  // leave it behind.
  if (journey.ownsDataDir) arguments.emplace_back("--owns-data-dir");
  if (journey.verbose) arguments.emplace_back("--verbose");
  if (journey.checkRedraws) arguments.emplace_back("--check-redraws");
  arguments.push_back(journey.file);
  replaceProcess(arguments);
}

void playStep(const Journey& journey, Driver& driver, const Step& step) {
  // Lines before the one resumed were played by an earlier process. Only `option` and `allow` run
  // again, as what they set lives in the driver, which is new.
  if (step.line() < journey.resumeLine) {
    if (step.verb() == "option" || step.verb() == "allow") driver.run(step);
    return;
  }
  if (journey.verbose) fmt::print(stderr, "> {}\n", step.text());
  nameStepForCrash(fmt::format("{}:{}: {}", journey.file.string(), step.line(), step.text()));
  // The step that asked for the relaunch now does its second half: the words after its verb run as
  // a step of their own, and with no words the scenario starts.
  if (step.line() == journey.resumeLine)
    return driver.run(step.size() > 0 ? step.rest(0) : "start " + driver.options().scenario);
  try {
    driver.run(step);
  } catch (const Relaunch&) {
    relaunch(journey, driver, step.line());
  }
}

void explain(const Journey& journey, Driver& driver, const Step* step, std::string_view reason) {
  // Flushed first so that what the steps printed stands before the report on stderr.
  std::fflush(stdout);
  const std::string where = step ? fmt::format("{}: {}", step->line(), step->text()) : " at the end";
  fmt::print(stderr, "{}:{}\n  {}\n{}", journey.file.string(), where, reason, describeScreen());
  if (journey.shotFolder.empty()) return;
  engine::log::contain("shot", [&] { fmt::print(stderr, "  shot {}\n", driver.shoot("failure").string()); });
}

bool playSteps(const Journey& journey, const std::vector<Step>& steps) {
  Driver driver(journey.options, journey.shotFolder);
  if (journey.resumeLine > 0) driver.setResumed();
  if (journey.checkRedraws) driver.checkRedraws();
  const Step* current = nullptr;
  try {
    // `current` is set before the step plays, so the handler below can name the step that threw.
    // It is null again after the loop, and a failure while shutting down is reported as "at the
    // end".
    for (const Step& step : steps) playStep(journey, driver, *(current = &step));
    current = nullptr;
    driver.shutDown();
    driver.finish();
    return true;
  } catch (const std::exception& failure) {
    explain(journey, driver, current, failure.what());
    return false;
  }
}

}  // namespace

void speakLanguage(const std::string& code) {
  if (code.size() != 2 || !std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; }))
    throw std::invalid_argument("a language is two small letters, such as fr");
  std::string country = code;
  // Plain arithmetic is enough, since the check above let only a to z through: "fr" gives
  // "fr_FR.UTF-8".
  std::ranges::transform(country, country.begin(), [](char letter) { return letter - 'a' + 'A'; });
  setenv("LC_ALL", (code + "_" + country + ".UTF-8").c_str(), true);
}

// The journey is taken by value, so the folder filled in here stays unknown to the caller.
bool play(Journey journey) {
  const std::vector<Step> steps = Step::readAll(journey.file);
  if (steps.empty()) throw Failure(journey.file.string() + " has no steps");
  if (journey.options.dataDir.empty()) {
    journey.options.dataDir = makeTemporaryFolder();
    journey.ownsDataDir = true;
  }
  explainCrashes();
  setenv("TZ", "UTC", true);
  tzset();
  engine::clock::useVirtualTime(journey.unixTime > 0 ? journey.unixTime : kFirstMoment);
  engine::random::source().seed(kFirstDice);
  if (journey.verbose) engine::log::setPrintLevel(engine::log::Level::Info);

  const bool passed = playSteps(journey, steps);
  std::error_code ignored;
  // Removed whether the journey passed or failed; an error in removing does not change the result.
  if (journey.ownsDataDir) fs::remove_all(journey.options.dataDir, ignored);
  return passed;
}

}  // namespace drive
