#include "tools/drive/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "tools/drive/LeakChecker.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// Real seconds after which a journey is taken to hang.
constexpr unsigned kTimeLimit = 600;
/// What starting the game costs, in steps: signing in, downloading the tables and loading the city take about as long
/// as twenty taps and checks.
constexpr std::size_t kStartCost = 20;
/// Drawing every frame twice makes a journey that checks its redraws some four times slower.
constexpr std::size_t kRedrawsFactor = 4;

struct Run {
  fs::path journey;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{std::tmpfile(), std::fclose};
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::vector<fs::path> findJourneys(const std::vector<fs::path>& paths) {
  std::vector<fs::path> journeys;
  for (const fs::path& path : paths) {
    if (!fs::is_directory(path)) {
      journeys.push_back(path);
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path))
      if (entry.path().extension() == ".journey") journeys.push_back(entry.path());
  }
  std::sort(journeys.begin(), journeys.end());
  return journeys;
}

/// About how long a journey takes, from its steps alone: from a fresh checkout there is no earlier run to go by.
std::size_t costOf(const fs::path& journey) {
  try {
    const std::vector<Step> steps = Step::readAll(journey);
    std::size_t cost = 0, factor = 1;
    for (const Step& step : steps) {
      const std::string& verb = step.verb();
      cost += verb == "start" || verb == "relaunch" || verb == "restart" ? kStartCost : 1;
      if (verb == "option" && step.size() > 0 && step.word(0) == "redraws") factor = kRedrawsFactor;
    }
    return cost * factor;
  } catch (const Failure&) {
    // It fails as it starts, and the sooner that shows, the better.
    return std::numeric_limits<std::size_t>::max();
  }
}

/// The longest first, so that the last minutes of a suite are not one long journey running alone.
void orderByCost(std::vector<fs::path>& journeys) {
  std::vector<std::pair<std::size_t, fs::path>> costs;
  for (fs::path& journey : journeys) costs.emplace_back(costOf(journey), std::move(journey));
  std::stable_sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t index = 0; index < costs.size(); ++index) journeys[index] = std::move(costs[index].second);
}

pid_t start(const Suite& suite, const Run& run) {
  std::vector<std::string> arguments = suite.arguments;
  if (suite.shotFolder.empty())
    arguments.emplace_back("--no-shots");
  else
    arguments.insert(arguments.end(),
                     {"--shots", suite.shotFolder / run.journey.parent_path().filename() / run.journey.stem()});
  arguments.push_back(run.journey);

  std::fflush(nullptr);
  const pid_t child = run.output ? fork() : -1;
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a journey");
  if (child > 0) return child;
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(fileno(run.output.get()), stream);
  alarm(kTimeLimit);
  replaceProcess(arguments);
}

std::string outputOf(const Run& run) {
  std::string text;
  std::rewind(run.output.get());
  for (int byte = 0; (byte = std::fgetc(run.output.get())) != EOF;) text.push_back(static_cast<char>(byte));
  return text;
}

bool conclude(const Run& run, int status) {
  const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - run.start;
  fmt::print("{} {} ({:.1f} s)\n", passed ? "ok  " : "FAIL", run.journey.string(), took.count());
  if (passed) return true;
  std::fputs(outputOf(run).c_str(), stdout);
  if (WIFSIGNALED(status)) fmt::print("  ended by a signal: {}\n", strsignal(WTERMSIG(status)));
  return false;
}

}  // namespace

void replaceProcess(const std::vector<std::string>& arguments) {
  static constexpr char kSelf[] = "/proc/self/exe";
  std::string name = "vellgard-drive";
  std::vector<std::string> copies = arguments;
  std::vector<char*> pointers{name.data()};
  for (std::string& argument : copies) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  std::fflush(nullptr);
  close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
  execv(kSelf, pointers.data());
  std::perror("vellgard-drive: cannot start again");
  std::_Exit(EXIT_FAILURE);
}

bool runSuite(const Suite& suite) {
  std::vector<fs::path> journeys = findJourneys(suite.paths);
  if (journeys.empty()) throw std::runtime_error("no journey was found");
  orderByCost(journeys);
  std::map<pid_t, Run> running;
  std::set<fs::path> again;
  std::size_t next = 0, passed = 0;
  while (next < journeys.size() || !running.empty()) {
    if (next < journeys.size() && running.size() < std::max(suite.jobs, 1U)) {
      Run run{journeys[next++]};
      const pid_t child = start(suite, run);
      running.emplace(child, std::move(run));
      continue;
    }
    int status = 0;
    auto ended = running.extract(wait(&status));
    if (!ended) continue;
    const Run& run = ended.mapped();
    const bool exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exitedWell && again.insert(run.journey).second && onlyTheLeakCheckerDied(outputOf(run))) {
      fmt::print("again {}: the leak checker died at exit after every step passed\n", run.journey.string());
      Run retry{run.journey};
      const pid_t child = start(suite, retry);
      running.emplace(child, std::move(retry));
      continue;
    }
    passed += conclude(run, status);
  }
  fmt::print("{} of {} journeys passed\n", passed, journeys.size());
  return passed == journeys.size();
}

}  // namespace drive
