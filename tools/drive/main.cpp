// vellgard-drive: plays journeys against the whole game, without a display. docs/journeys.md tells the language.
#include <sched.h>
#include <CLI/CLI.hpp>

#include "engine/content/Resources.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Process.h"
#include "tools/drive/Verb.h"

namespace {

namespace fs = std::filesystem;

/// The cores that this process may run on, which `taskset` may make fewer than the machine has.
unsigned usableCores() {
  cpu_set_t cores;
  // The call fails where the kernel's mask is larger than cpu_set_t, and hardware_concurrency may
  // answer 0 when it can't tell, so the floor of 1 keeps the count usable.
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return std::max(std::thread::hardware_concurrency(), 1U);
  return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
}

/// A journey waits on its sockets and the realm's threads for about a fifth of its time, so three share two cores.
unsigned defaultJobs() { return std::max(usableCores() * 3 / 2, 1U); }

// What the command line asks for. The parser keeps references to these fields and writes them
// while it parses, so a Request must stay in place until parsing is over.
struct Request {
  drive::Journey journey;
  std::vector<fs::path> paths;
  fs::path gallery;
  std::string size;
  std::string language = "en";
  // The division drops the fraction: one core gives 1 job, two give 3 and five give 7.
  unsigned jobs = defaultJobs();
  bool noShots = false;
  bool listVerbs = false;
};

void declareOptions(CLI::App& parser, Request& request) {
  drive::Journey& journey = request.journey;
  // Not marked as required, because --verbs and --gallery work without a path; run() turns away
  // the other cases.
  parser.add_option("journeys", request.paths, "A journey, or several and folders of them")->type_name("PATH");
  parser.add_option("--data-dir", journey.options.dataDir, "Keeps the game's data here (default: a temporary folder)")
      ->type_name("DIR");
  parser.add_option("--size", request.size, "The screen (default: 640x960)")->type_name("WxH");
  parser.add_option("--shots", journey.shotFolder, "Where shots go (default for one journey: beside the program)")
      ->type_name("DIR");
  parser.add_flag("--no-shots", request.noShots, "Rasterises nothing");
  parser.add_option("--gallery", request.gallery, "Writes every shot of every journey (default: tests/journeys)")
      ->type_name("DIR");
  parser.add_option("-j,--jobs", request.jobs,
                    "How many journeys run side by side (default: three for every two cores)");
  parser.add_flag("-v,--verbose", journey.verbose, "Prints each step and the game's whole log");
  parser.add_flag("--verbs", request.listVerbs, "Lists the language");
  parser.add_option("--language", request.language, "The device's language (default: en), which a new game speaks")
      ->type_name("CODE");
  parser.add_flag("--check-redraws", journey.checkRedraws,
                  "Draws every frame in parts, as a window does, and fails where one differs from it drawn whole");

  // A group with an empty name is left out of --help, yet the parser still accepts its options.
  CLI::Option_group& handedOn = *parser.add_option_group("");
  handedOn.add_option("--scenario", journey.options.scenario);
  handedOn.add_option("--resume-line", journey.resumeLine);
  handedOn.add_option("--unix-time", journey.unixTime);
  handedOn.add_flag("--owns-data-dir", journey.ownsDataDir);
}

// Plays a suite and returns its result. Only the options put into the suite here reach its
// journeys.
bool playSeveral(const Request& request) {
  if (!request.journey.options.dataDir.empty()) throw std::invalid_argument("--data-dir needs a single journey");
  // --gallery wins over --shots when both are given.
  drive::Suite suite{
      request.paths, {}, request.gallery.empty() ? request.journey.shotFolder : request.gallery, request.jobs};
  // Reached only with --gallery, since run() refuses a request that has neither a path nor a
  // gallery.
  if (suite.paths.empty()) suite.paths = {"tests/journeys"};
  if (!request.size.empty()) suite.arguments.push_back("--size=" + request.size);
  if (request.journey.checkRedraws) suite.arguments.emplace_back("--check-redraws");
  suite.arguments.push_back("--language=" + request.language);
  return drive::runSuite(suite);
}

// Returns whether the run succeeded, and throws when the request makes no sense.
bool run(Request& request) {
  if (request.listVerbs) {
    for (const auto& [name, verb] : drive::verbs()) fmt::print("{}\n", verb.usage);
    return true;
  }
  drive::Journey& journey = request.journey;
  if (!request.size.empty()) journey.options.setSize(request.size);
  if (request.paths.empty() && request.gallery.empty()) throw std::invalid_argument("name a journey; see --help");
  // The count is tested first, so paths[0] is read only when there is exactly one. A single
  // folder, or a single file with --gallery, also counts as several; a path that doesn't exist is
  // no directory and goes on as a single journey.
  if (request.paths.size() != 1 || fs::is_directory(request.paths[0]) || !request.gallery.empty())
    return playSeveral(request);

  journey.file = request.paths[0];
  // --no-shots beats --shots. With neither, a/first.txt gets the folder shots/first, so files with
  // the same stem share one.
  if (request.noShots)
    journey.shotFolder.clear();
  else if (journey.shotFolder.empty())
    journey.shotFolder = engine::resources::root().parent_path() / "shots" / journey.file.stem();
  return drive::play(journey);
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CLI::App parser("Plays journeys against the whole game, without a display.", "vellgard-drive");
  try {
    declareOptions(parser, request);
    parser.parse(argc, argv);
    // Whatever this machine speaks, a journey starts as the player's phone that it names.
    drive::speakLanguage(request.language);
    return run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Success& help) {
    // CLI::Success, which --help raises, is itself a std::exception, so this handler must come
    // first; otherwise help would be reported as a failure. Real parse errors fall through to the
    // next handler.
    return parser.exit(help);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "vellgard-drive: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
