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

  /// Has it fetch, once the slot is free, all that a later request for its bundle asks for too: the newer of the two
  /// versions, loaded if either is to be loaded, and with no time-out if either is to have none. The later request
  /// then needs no task of its own, and whoever waited on this one gets the newer bundle.
  void takeOver(int wantedVersion, bool wantedDownloadOnly, bool wantedNoTimeOut, int storedVersion) {
    const auto resolved = [storedVersion](int asked) { return asked == kNoVersion ? storedVersion : asked; };
    if (resolved(wantedVersion) > resolved(version)) version = wantedVersion;
    downloadOnly = downloadOnly && wantedDownloadOnly;
    notAllowTimeOut = notAllowTimeOut || wantedNoTimeOut;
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

bool OTAManager::exists() { return static_cast<bool>(theInstance); }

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
  // Nor is one while a task for the bundle waits for the slot: that task takes the request over.
  if (!cdnUrl_.empty() && !isPausedAfterFailure(name) && !isDownloading(name) &&
      !handOverToWaiting(name, version, downloadOnly, notAllowTimeOut))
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
  // Tasks that wait for one bundle share one entry, which holds all that they ask for, so whichever of them gets the
  // slot fetches that. Their frames own it, so it is gone however they end.
  std::shared_ptr<Waiting> waiting = waitingFor(name);
  if (waiting) {
    waiting->takeOver(version, downloadOnly, notAllowTimeOut, GetBundleVersion(name));
  } else {
    waiting = std::make_shared<Waiting>(Waiting{name, version, downloadOnly, notAllowTimeOut});
    std::erase_if(waiting_, [](const auto& entry) { return entry.expired(); });
    waiting_.push_back(waiting);
  }
  while (!isLoadedAtLeast(name, waiting->version) && !running_.expired() && !isBeingFetched())
    co_await engine::nextFrame();
  // What a later request handed over while it waited.
  version = waiting->version;
  downloadOnly = waiting->downloadOnly;
  notAllowTimeOut = waiting->notAllowTimeOut;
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

std::shared_ptr<OTAManager::Waiting> OTAManager::waitingFor(Name name) const {
  for (const auto& entry : waiting_)
    if (auto waiting = entry.lock(); waiting && waiting->name == name) return waiting;
  return nullptr;
}

bool OTAManager::handOverToWaiting(Name name, int version, bool downloadOnly, bool notAllowTimeOut) {
  const std::shared_ptr<Waiting> waiting = waitingFor(name);
  if (waiting) waiting->takeOver(version, downloadOnly, notAllowTimeOut, GetBundleVersion(name));
  return waiting != nullptr;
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
