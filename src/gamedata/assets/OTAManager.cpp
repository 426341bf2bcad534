#include "gamedata/assets/OTAManager.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/RestartEventTrigger.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "ui/menus/UIWinMgr.h"

namespace vellgard::OTA {
namespace {

constexpr char kPrefPrefix[] = "OTA_";
constexpr float kDownloadTimeout = 60;

Ref<OTAManager> theInstance;

}  // namespace

struct OTAManager::Download {
  std::string name;
  engine::BundleDownload transfer;
};

struct OTAManager::Waiting {
  std::string name;
  int version;
  bool downloadOnly;
  bool notAllowTimeOut;

  /// What it fetches once the slot is free is all such a request asks for: the version or a newer one, loaded if it
  /// is to be loaded, and with no time-out if it is to have none.
  bool serves(Name wanted, int wantedVersion, bool wantedDownloadOnly, bool wantedNoTimeOut) const {
    return name == wanted && wantedVersion <= version && (!downloadOnly || wantedDownloadOnly) &&
           (notAllowTimeOut || !wantedNoTimeOut);
  }
};

VG_DESCRIBE(OTAManager) {}

OTAManager& OTAManager::Instance() {
  if (theInstance) return *theInstance;
  Node& node = Node::create("otaManagerGO");
  engine::scene::keep(node);
  theInstance = node.add<OTAManager>();
  RestartEventTrigger::RegisterEvent(theInstance->guard([] { theInstance->OnRestart(); }));
  return *theInstance;
}

void OTAManager::OnCreate() {
  if (theInstance && theInstance.get() != this) throw std::logic_error("OTAManager has already been instantiated");
  engine::log::info("OTAManager instantiated");
}

void OTAManager::Init(const std::string& cdnUrlIn) {
  if (!cdnUrlIn.empty()) cdnUrl_ = cdnUrlIn;
}

std::optional<std::string> OTAManager::GetBundleURL(Name name) const {
  return cdnUrl_.empty() ? std::nullopt : std::optional(cdnUrl_ + name);
}

OTAManager::Bundle OTAManager::GetAssetBundle(Name name, bool downloadMissingResource) {
  Bundle bundle = TryGetLoadedBundle(name);
  if (!bundle && downloadMissingResource) StartLoadOrDownloadAssetBundle(name, kNoVersion, false, false);
  return bundle;
}

OTAManager::Bundle OTAManager::GetAssetBundleWithHandle(Name name, Handler handle) {
  const bool isFirstToWait =
      !HaveBundleLoaded(name) && handle && !isPausedAfterFailure(name) && loadHandles_.emplace(name, handle).second;
  return GetAssetBundle(name, isFirstToWait);
}

OTAManager::Bundle OTAManager::GetAssetBundleByName(Name name, Handler handle) {
  if (!HaveBundleLoaded(name) && handle) UIWinMgr::Instance().RegisterHandler(std::move(handle));
  return GetAssetBundle(name, true);
}

void OTAManager::StartLoadOrDownloadAssetBundle(Name name, int version, bool downloadOnly, bool notAllowTimeOut) {
  // A task started while the bundle downloads would only wait for that download and end with it, so none is: a screen
  // that asks each frame would otherwise leave one waiting task a frame behind it.
  // So is none while a task that serves it waits for the slot.
  if (!cdnUrl_.empty() && !isPausedAfterFailure(name) && !isDownloading(name) &&
      !isWaitedFor(name, version, downloadOnly, notAllowTimeOut))
    startTask(LoadOrDownloadAssetBundle(name, version, downloadOnly, notAllowTimeOut));
}

void OTAManager::CheckAndUpdateBundle(Name name, int version) {
  if (isLoadedAtLeast(name, version)) return;
  SetBundleLatestVersion(name, version);
  StartLoadOrDownloadAssetBundle(name, version, false, false);
}

bool OTAManager::isLoadedAtLeast(Name name, int version) const {
  return HaveBundleLoaded(name) && GetBundleVersion(name) >= version;
}

Task OTAManager::LoadOrDownloadAssetBundle(std::string name, int version, bool downloadOnly, bool notAllowTimeOut) {
  const auto isBeingFetched = [&] { return isDownloading(name); };
  // Its frame owns the entry, so it is gone however the task ends.
  auto waiting = std::make_shared<const Waiting>(Waiting{name, version, downloadOnly, notAllowTimeOut});
  std::erase_if(waiting_, [](const auto& entry) { return entry.expired(); });
  waiting_.push_back(waiting);
  while (!isLoadedAtLeast(name, version) && !running_.expired() && !isBeingFetched()) co_await engine::nextFrame();
  waiting.reset();
  if (isLoadedAtLeast(name, version) || cdnUrl_.empty()) co_return;
  if (isBeingFetched()) {
    while (isBeingFetched()) {
      const float progress = running_.lock()->transfer.progress();
      co_yield progress;
    }
    co_return;
  }

  if (version == kNoVersion) version = GetBundleVersion(name);
  const auto download = std::make_shared<Download>(Download{name, {cdnUrl_ + name, version}});
  running_ = download;
  for (float timeLeft = kDownloadTimeout; !download->transfer.isDone();) {
    if (!notAllowTimeOut) timeLeft -= engine::clock::deltaTime();
    if (timeLeft <= 0) {
      engine::log::warning("OTA download timeout, name: {}, version: {}", name, version);
      noteFailure(name);
      co_return;
    }
    co_yield download->transfer.progress();
  }
  finish(*download, version, downloadOnly);
}

void OTAManager::finish(Download& download, int version, bool downloadOnly) {
  if (const std::string error = download.transfer.error(); !error.empty()) {
    engine::log::warning("OTA {}download failure:{}", download.name, error);
    return noteFailure(download.name);
  }
  Bundle bundle = RetrieveAssetBundle(download.transfer);
  if (!bundle) return noteFailure(download.name);
  if (!downloadOnly) AddLoadedBundle(download.name, std::move(bundle));
  OnBundleLoaded(download.name, version);
}

OTAManager::Bundle OTAManager::RetrieveAssetBundle(engine::BundleDownload& download) {
  try {
    return download.take();
  } catch (const engine::ContentError& failure) {
    engine::log::warning("OTA bundle cannot be opened: {}", failure.what());
    return nullptr;
  }
}

void OTAManager::noteFailure(Name name) {
  // A kept handler stops later requests with one from starting a load: after a failure the next of them must.
  loadHandles_.erase(name);
  failedAt_[name] = engine::clock::unscaledTime();
}

bool OTAManager::isDownloading(Name name) const {
  const auto download = running_.lock();
  return download && download->name == name;
}

bool OTAManager::isWaitedFor(Name name, int version, bool downloadOnly, bool notAllowTimeOut) const {
  return std::ranges::any_of(waiting_, [&](const auto& entry) {
    const auto waiting = entry.lock();
    return waiting && waiting->serves(name, version, downloadOnly, notAllowTimeOut);
  });
}

bool OTAManager::isPausedAfterFailure(Name name) const {
  const auto failed = failedAt_.find(name);
  return failed != failedAt_.end() && engine::clock::unscaledTime() - failed->second < kRetryPause;
}

void OTAManager::OnBundleLoaded(Name name, int version) {
  failedAt_.erase(name);
  if (version != GetBundleVersion(name)) SetBundleVersion(name, version);
  if (const auto kept = loadHandles_.find(name); kept != loadHandles_.end())
    UIWinMgr::Instance().RegisterHandler(kept->second);
}

void OTAManager::UnloadAssetBundle(Name name, bool allObjects) {
  const Bundle bundle = TryGetLoadedBundle(name);
  if (!bundle) return;
  bundle->unload(allObjects);
  DelLoadedBundle(name);
  SetBundleLatestVersion(name, kNoVersion);
  SetBundleVersion(name, kNoVersion);
}

void OTAManager::ReleaseAll() {
  for (const auto& [key, bundle] : std::exchange(loadedBundles_, {})) {
    if (bundle && bundle->isLoaded())
      bundle->unload(false);
    else
      engine::BundleDownload::clearCache();
  }
  loadHandles_.clear();
  failedAt_.clear();
  engine::PictureIndex::builtIn().releaseUnused();
  stopAllTasks();
  running_.reset();
  waiting_.clear();
}

int OTAManager::GetBundleLatestVersion(Name name) const {
  const auto found = latestVersions_.find(name);
  return found == latestVersions_.end() ? kNoVersion : found->second;
}

void OTAManager::SetBundleVersion(Name name, int version) { engine::preferences::setInt(kPrefPrefix + name, version); }

int OTAManager::GetBundleVersion(Name name) const {
  return engine::preferences::getInt(kPrefPrefix + name, kNoVersion);
}

std::string OTAManager::ProcessOTAName(std::string_view name) {
  constexpr char kBlanks[] = " \t\r\n";
  name.remove_prefix(std::min(name.find_first_not_of(kBlanks), name.size()));
  return engine::resources::foldCase(name.substr(0, name.find_last_not_of(kBlanks) + 1));
}

OTAManager::Bundle OTAManager::TryGetLoadedBundle(Name name) const {
  const auto found = loadedBundles_.find(ProcessOTAName(name));
  return found == loadedBundles_.end() ? nullptr : found->second;
}

}  // namespace vellgard::OTA
