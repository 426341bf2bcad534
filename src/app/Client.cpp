/*
 * Prepares the engine for one run of the game and tears the scene down after it. The constructor
 * checks the content, then turns the options into global state: device facts, data folder, build
 * settings, keys. No scene is asked for until start, which reads the configuration, lets a server
 * URL override its release entry and mounts the result first. The object keeps no data itself, so
 * both calls take the options.
 */
#include "app/Client.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/BuildSetting.h"
#include "core/Keys.h"
#include "core/LocaleUtil.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/runtime/Scene.h"

namespace vellgard {
namespace {

constexpr const char* kFirstScene = "Scenes/Prelude";
constexpr const char* kReleaseServer = "product";

// Names match exactly, so "iOS" throws. "amazon" counts as Android here; the constructor tells the
// two apart by manufacturer.
engine::device::Platform platformNamed(const std::string& name) {
  using enum engine::device::Platform;
  if (name == "android" || name == "amazon") return Android;
  if (name == "ios") return IOS;
  if (name == "desktop") return Desktop;
  throw std::invalid_argument(fmt::format("unknown platform '{}': choose android, amazon, ios or desktop", name));
}

void requireWritable(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Tried only when the folder could be made or was there, so the throw below names whichever step
  // failed first.
  if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error)
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
}

nlohmann::ordered_json readConfig(const std::filesystem::path& file) {
  const auto text = file.empty() ? engine::resources::read(LocaleUtil::configPath) : engine::files::read(file);
  const std::string name = file.empty() ? LocaleUtil::configPath : file.string();
  if (!text) throw std::runtime_error(fmt::format("the configuration {} is missing", name));
  // With exceptions off, broken text gives a discarded value, which is no object either, so one
  // check catches bad syntax and a top-level array alike.
  auto config = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!config.is_object()) throw std::runtime_error(fmt::format("the configuration {} is not a JSON object", name));
  return config;
}

void pointAtServer(nlohmann::ordered_json& config, const std::string& url) {
  // A missing "server" becomes null here: the search finds nothing and emplace_back turns the null
  // into an array of one entry.
  auto& servers = config["server"];
  auto release = std::find_if(servers.begin(), servers.end(),
                              [](const auto& server) { return server.value("name", "") == kReleaseServer; });
  auto& entry = release != servers.end()
                    ? *release
                    : servers.emplace_back(nlohmann::ordered_json{{"name", kReleaseServer}, {"cat", "0"}});
  entry["subDomain"] = url;
  entry["mainDomain"] = "/";
}

}  // namespace

Client::Client(const ClientOptions& options) {
  if (!std::filesystem::is_directory(engine::resources::root()))
    throw std::runtime_error(fmt::format("the game's content is missing from {}", engine::resources::root().string()));
  engine::device::setPlatform(platformNamed(options.platform));
  // The store's own tablets: Android, but made by the store, whose purchases go through its own plug-in.
  engine::device::setManufacturer(options.platform == "amazon" ? "Amazon" : "Generic");
  engine::device::setModel(options.model);
  // Comes before setDataFolder, so a given folder that cannot be used throws without being set.
  requireWritable(options.dataDir.empty() ? engine::device::dataFolder() : options.dataDir);
  if (!options.dataDir.empty()) engine::device::setDataFolder(options.dataDir);
  BuildSetting::load(options.internal);
  if (!options.keysFile.empty()) Keys::load(options.keysFile);
}

Client::~Client() {
  // Must precede clear, while there is still a scene to tell.
  engine::scene::notifyQuit();
  engine::scene::clear();
}

void Client::start(const ClientOptions& options) {
  auto config = readConfig(options.configFile);
  if (!options.serverUrl.empty()) pointAtServer(config, options.serverUrl);
  engine::resources::mount("options", {{fmt::format("{}.json", LocaleUtil::configPath), config.dump()}});
  engine::scene::load(kFirstScene, engine::scene::Mode::Replace);
}

}  // namespace vellgard
