/*
 * Describes the device to the rest of the game, partly from the real system and partly from values
 * that setters choose. The data folder is the root of the rest: the device id is a file in it,
 * drawn at random when first needed and then remembered. The hardware address is derived from that
 * id, so changing the folder changes both. Links are checked here before a handler or the desktop
 * gets them.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>

#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Log.h"

namespace engine::device {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdDigits = 32;

std::atomic<Platform> currentPlatform = Platform::Android;
Reachability currentReachability = Reachability::LocalNetwork;
std::function<bool(std::string_view)> linkHandler;

// Guards `chosenFolder`, which is empty while the default folder applies.
std::mutex folderMutex;
fs::path chosenFolder;
std::string knownId;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// SDL hands a link on to the desktop's opener without waiting for it, and reports success even when the desktop has
// none; without one the player must be told where the page is, so its presence is checked first.
bool desktopHasOpener() {
  const std::string path = environment("PATH");
  // With "/bin:/usr/bin" the parts start at 0 and 5, and the next start, 14, is past the size of
  // 13 and ends the loop. Empty parts are skipped.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(':', start), path.size());
    const fs::path dir = path.substr(start, end - start);
    if (!dir.empty() && access((dir / "xdg-open").c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

fs::path defaultFolder() {
  const fs::path xdg = environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset, as does an empty one.
  return (xdg.is_absolute() ? xdg : fs::path(environment("HOME")) / ".local/share") / "vellgard";
}

bool isId(std::string_view id) {
  return id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

fs::path idFile() { return dataFolder() / "device-id"; }

std::string loadOrDrawId(const fs::path& file) {
  // The cut drops the newline that ends the file. A missing or damaged file yields no valid id, so
  // a new one is drawn and written over it.
  std::string id = files::read(file).value_or("").substr(0, kIdDigits);
  if (isId(id)) return id;
  std::random_device random;
  // Four 32-bit numbers of eight digits each give the 32 that `isId` demands.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  files::writeAtomically(file, id + "\n");
  return id;
}

/// The user's locale as "ll_CC".
std::string localeName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = environment(variable);
    // "de_DE.UTF-8" becomes "de_DE". Names without an underscore, such as "C", are passed over, so
    // the result has one in every case, and `language` and `country` split there.
    const std::string name = value.substr(0, value.find_first_of(".@"));
    if (name.find('_') != std::string::npos) return name;
  }
  return "en_US";
}

bool isOpenable(std::string_view url) {
  // Taken as unsigned, because the bytes of UTF-8 letters could be negative as plain char and
  // would pass for control characters.
  const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
  return !hasControls && (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"));
}

}  // namespace

Platform platform() { return currentPlatform; }
void setPlatform(Platform platform) { currentPlatform = platform; }

fs::path dataFolder() {
  const std::lock_guard lock(folderMutex);
  return chosenFolder.empty() ? defaultFolder() : chosenFolder;
}

void setDataFolder(const fs::path& folder) {
  {
    const std::lock_guard lock(folderMutex);
    // Made absolute so that a later change of the working directory does not move it. Empty stays
    // empty and brings the default back.
    chosenFolder = folder.empty() ? folder : fs::absolute(folder);
  }
  // The remembered id belongs to the former folder. The lock is already released here, so code run
  // by the reload can ask for the data folder without a deadlock.
  knownId.clear();
  preferences::reload();
}

fs::path cacheFolder() { return dataFolder() / "cache"; }
fs::path applicationFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string uniqueId() {
  if (knownId.empty()) knownId = loadOrDrawId(idFile());
  return knownId;
}

void settleUniqueId(std::string_view id) {
  if (!isId(id)) throw std::invalid_argument(fmt::format("\"{}\" is no device id", id));
  // A valid id already on disk wins, and the given one is then ignored; it only fills a missing or
  // damaged file.
  if (isId(files::read(idFile()).value_or("").substr(0, kIdDigits))) return;
  files::writeAtomically(idFile(), std::string(id) + "\n");
  knownId.clear();
}

std::string hardwareAddress() {
  const std::string id = uniqueId();
  std::string address = "02";  // The prefix of addresses that no maker has assigned.
  // Five pairs from the first ten digits: an id that starts with "a1b2c3d4e5" gives
  // "02:a1:b2:c3:d4:e5".
  for (std::size_t at = 0; at < 10; at += 2) address += ":" + id.substr(at, 2);
  return address;
}

namespace {
std::string& chosenModel() {
  static std::string name;
  return name;
}
std::string& maker() {
  static std::string name = "Generic";
  return name;
}
}  // namespace

std::string model() {
  // An empty name means that none was chosen, so the platform decides.
  if (!chosenModel().empty()) return chosenModel();
  return isMobile() ? "Practice Handset" : "Desktop";
}
void setModel(std::string name) { chosenModel() = std::move(name); }

std::string manufacturer() { return maker(); }
void setManufacturer(std::string name) { maker() = std::move(name); }
std::string osName() { return isAndroid() ? "Android" : isIOS() ? "iOS" : "Linux"; }
std::string osVersion() { return "13.0"; }
std::string language() { return localeName().substr(0, localeName().find('_')); }
std::string country() { return localeName().substr(localeName().find('_') + 1); }

std::int64_t memoryInUse() {
  std::int64_t mappedPages = 0;
  std::int64_t residentPages = 0;
  // The first two numbers of statm count pages, so 1000 resident pages of 4096 bytes make 4096000.
  // If it cannot be read, the result is 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

int systemMemoryMegabytes() { return SDL_GetSystemRAM(); }

Reachability reachability() { return currentReachability; }
void setReachability(Reachability reachability) { currentReachability = reachability; }

bool openLink(std::string_view url) {
  // Checked ahead of the handler too, so a handler only gets web and mail links without control
  // characters.
  if (!isOpenable(url)) {
    log::warning("Not a link that the game opens: {}", url);
    return false;
  }
  // SDL hands the address to the desktop's opener as one argument; no shell reads it.
  if (!linkHandler) return desktopHasOpener() && SDL_OpenURL(std::string(url).c_str()) == 0;
  return linkHandler(url);
}

void setLinkHandler(std::function<bool(std::string_view url)> handler) { linkHandler = std::move(handler); }

}  // namespace engine::device
