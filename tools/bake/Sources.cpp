/*
 * Loads the content folder into memory, runs the Python generators found there and serves both
 * kinds of file by path. The constructor asks the cache for each generator's output under a key
 * made from the script's inputs, in parallel, then drops the scripts and lib/ and sorts the rest.
 * Bake stages then draw files out with take, and readYaml turns exceptions into reported problems.
 */
#include "Sources.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {

namespace {

constexpr std::string_view kReadsMark = "# reads: ";

std::vector<Source> readTree(const fs::path& root, const std::string& originPrefix) {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = entry.path().lexically_relative(root).generic_string();
    if (entry.is_regular_file() && !nameOf(path).starts_with('.') && !path.ends_with(".pyc"))
      sources.push_back({path, originPrefix + path, readFile(entry.path())});
  }
  return sources;
}

bool isHelperModule(const Source& script) {
  return script.path.starts_with("lib/") || nameOf(script.path).starts_with('_');
}

/// Whether a line of `script` imports `file` or names it in a "# reads:" comment.
bool lineUses(const std::string& line, const Source& script, const Source& file) {
  if (line.starts_with(kReadsMark)) return file.path.starts_with(line.substr(kReadsMark.size()));
  if (!file.path.ends_with(".py") || (!file.path.starts_with("lib/") && folderOf(file.path) != folderOf(script.path)))
    return false;
  // The blank before the name lets both "import names" and "from names import x" match
  // lib/names.py. A longer name such as "names_old" matches too, which only adds an input to the
  // key.
  return line.find(' ' + withoutExtension(nameOf(file.path))) != std::string::npos;
}

void collectInputs(const Source& script, const std::vector<Source>& files, std::set<const Source*>& inputs) {
  // A file already in the set is not entered again, which ends the recursion when modules import
  // each other. Files other than .py count as inputs but are not scanned.
  if (!inputs.insert(&script).second || !script.path.ends_with(".py")) return;
  std::istringstream lines(script.bytes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("import ") && !line.starts_with("from ") && !line.starts_with(kReadsMark)) continue;
    for (const Source& file : files)
      if (lineUses(line, script, file)) collectInputs(file, files, inputs);
  }
}

std::string generatorKey(const Source& script, const std::vector<Source>& files) {
  std::set<const Source*> inputs;
  collectInputs(script, files, inputs);
  std::string all = script.path;
  // The set is ordered by address and its members lie in one sorted vector, so the inputs join in
  // path order and the key is the same on each run.
  for (const Source* input : inputs) all += input->path + input->bytes;
  return digest(all);
}

void runGenerator(const Source& script, const fs::path& content, const fs::path& out) {
  // The fixed hash seed keeps the order of Python's string sets equal between runs, and -B keeps
  // bytecode files out of the content folder.
  std::vector<std::string> words{"env",
                                 "PYTHONPATH=" + (content / "lib").string(),
                                 "PYTHONHASHSEED=0",
                                 "BAKE_OUT=" + out.string(),
                                 "python3",
                                 "-B",
                                 (content / script.path).string()};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, "env", nullptr, nullptr, arguments.data(), environ) != 0 || waitpid(child, &status, 0) < 0 ||
      status != 0)
    throw std::runtime_error(script.origin + ": the generator failed");
}

}  // namespace

std::string Source::placeOf(const YAML::Node& node) const { return fmt::format("{}:{}", origin, node.Mark().line + 1); }

void Source::allowKeys(const YAML::Node& map, std::initializer_list<std::string_view> keys) const {
  for (const auto& entry : map)
    if (std::find(keys.begin(), keys.end(), entry.first.Scalar()) == keys.end())
      throw std::runtime_error(fmt::format("{}: unknown key '{}' (known: {})", placeOf(entry.first),
                                           entry.first.Scalar(), fmt::join(keys, ", ")));
}

void Source::readYaml(const std::function<void(const YAML::Node&)>& use) const {
  // YAML::Exception is itself a std::exception, so it is caught first, while its line is still at
  // hand.
  try {
    use(YAML::Load(bytes));
  } catch (const YAML::Exception& error) {
    reportProblem(fmt::format("{}:{}: {}", origin, error.mark.line + 1, error.msg));
  } catch (const std::exception& error) {
    reportProblem(error.what());
  }
}

// The pointer leads into the vector, so it must not be used after a later take.
const Source* Sources::find(std::string_view path) const {
  const auto found = std::ranges::find(files, path, &Source::path);
  return found == files.end() ? nullptr : &*found;
}

Sources::Sources(const fs::path& content, const Cache& cache) : files(readTree(content, "content/")) {
  const auto byPath = [](const Source& a, const Source& b) { return a.path < b.path; };
  std::sort(files.begin(), files.end(), byPath);

  // Each job writes only its own slot, so no lock is needed. The jobs hold references into files,
  // which must not change until the loop ends.
  std::vector<std::vector<Source>> emitted(files.size());
  parallelFor(files.size(), [&](size_t i) {
    const Source& script = files[i];
    if (!script.path.ends_with(".py") || isHelperModule(script)) return;
    const auto fill = [&](const fs::path& out) { runGenerator(script, content, out); };
    emitted[i] = readTree(cache.tree(generatorKey(script, files), fill), script.origin + " -> ");
  });

  // The scripts and lib/ go only now, because the keys above read them. Emitted files join
  // afterwards and so stay, whatever their path.
  take("", ".py");
  take("lib/", "");
  for (auto& batch : emitted) std::move(batch.begin(), batch.end(), std::back_inserter(files));
  // Stability puts a content file ahead of an emitted one with the same path, so find gives the
  // content file.
  std::stable_sort(files.begin(), files.end(), byPath);
}

// Both halves keep their path order. The first matching call wins: bakeStrings takes strings/fr/
// before strings/, which would match those files too.
std::vector<Source> Sources::take(std::string_view prefix, std::string_view suffix) {
  const auto firstTaken = std::stable_partition(files.begin(), files.end(), [&](const Source& file) {
    return !file.path.starts_with(prefix) || !file.path.ends_with(suffix);
  });
  std::vector<Source> taken(std::make_move_iterator(firstTaken), std::make_move_iterator(files.end()));
  files.erase(firstTaken, files.end());
  return taken;
}

}  // namespace bake
