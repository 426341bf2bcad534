// Fetches the bundles of art, scenes and music that come over the air, one at a time, and keeps them loaded by name.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/runtime/Component.h"

namespace engine {
class Bundle;
class BundleDownload;
}  // namespace engine

namespace vellgard {
class IMsgHandler;
}

namespace vellgard::OTA {

inline constexpr char kBundleExtension[] = ".loom3d";
inline constexpr int kNoVersion = -1;
/// How long a bundle whose load failed waits before a request starts the next: however often its screens ask for it,
/// the server sees no more than one attempt in this time.
inline constexpr double kRetryPause = 20;

/// A bundle that is not loaded comes back null; nothing here waits for one.
class OTAManager : public engine::Component {
  VG_CLASS(OTAManager, engine::Component)

  using Bundle = engine::Shared<engine::Bundle>;
  using Handler = std::shared_ptr<IMsgHandler>;
  using Name = const std::string&;

  static OTAManager& Instance();
  static bool exists();

  /// No download starts until the base address is known. An empty one leaves the last in place.
  void Init(const std::string& cdnUrlIn);
  std::optional<std::string> GetBundleURL(Name name) const;

  /// A bundle that failed is fetched again only once `kRetryPause` has passed; until then, asking starts nothing.
  Bundle GetAssetBundle(Name name, bool downloadMissingResource);
  /// The first handler given for a bundle starts its load, and runs once it has arrived; should the load fail, the
  /// next one given after the pause starts another. One given during the pause is not kept.
  Bundle GetAssetBundleWithHandle(Name name, Handler handle);
  /// Starts the load, and has the handler run at the next update, whether or not the bundle has come by then.
  Bundle GetAssetBundleByName(Name name, Handler handle);
  Bundle GetAssetBundleOnly(Name name) const { return TryGetLoadedBundle(name); }
  bool HaveBundleLoaded(Name name) const { return TryGetLoadedBundle(name) != nullptr; }
  bool CheckBundleFile(Name name) const { return HaveBundleLoaded(name); }

  /// Paced as `GetAssetBundle` is. While the bundle downloads it starts nothing: whoever waits is answered when that
  /// download ends. Nor while a task for the bundle waits for the slot: that task fetches what this asks for instead,
  /// so a newer version takes the older's place and those who waited for the older get the newer.
  void StartLoadOrDownloadAssetBundle(Name name, int version, bool downloadOnly, bool notAllowTimeOut);
  /// Not paced, for a player who asks again himself. While a download runs, the task's current value is its progress
  /// from 0 to 1.
  engine::Task LoadOrDownloadAssetBundle(std::string name, int version, bool downloadOnly, bool notAllowTimeOut);
  /// Sees to it that at least this version is loaded.
  void CheckAndUpdateBundle(Name name, int version);
  void UnloadAssetBundle(Name name, bool allObjects);
  void ReleaseAll();
  /// At every restart: the screens that wait for bundles are the old game's, and none of them is answered in the new
  /// one. The bundles and their downloads stay.
  void forgetWaitingScreens() { loadHandles_.clear(); }

  /// As the server announced it.
  void SetBundleLatestVersion(Name name, int version) { latestVersions_[name] = version; }
  int GetBundleLatestVersion(Name name) const;
  /// Of the last load that succeeded, in this run or an earlier one.
  void SetBundleVersion(Name name, int version);
  int GetBundleVersion(Name name) const;

  /// Loaded bundles go by this form of their name: trimmed, in lower case.
  static std::string ProcessOTAName(std::string_view name);
  Bundle TryGetLoadedBundle(Name name) const;
  void AddLoadedBundle(Name name, Bundle bundle) { loadedBundles_[ProcessOTAName(name)] = std::move(bundle); }
  void DelLoadedBundle(Name name) { loadedBundles_.erase(ProcessOTAName(name)); }

  void OnCreate() override;

 private:
  /// The task that runs it owns it, so the one slot is free again however that task ends.
  struct Download;
  /// A task that waits for the slot, to fetch a bundle.
  struct Waiting;

  void OnRestart() { ReleaseAll(); }
  bool isLoadedAtLeast(Name name, int version) const;
  void finish(Download& download, int version, bool downloadOnly);
  static Bundle RetrieveAssetBundle(engine::BundleDownload& download);
  void OnBundleLoaded(Name name, int version);
  /// The bundle did not come; whoever asks for it next after the pause starts a new load.
  void noteFailure(Name name);
  bool isPausedAfterFailure(Name name) const;
  bool isDownloading(Name name) const;
  /// Shared by every task that waits for the slot to fetch this bundle; null when none waits.
  std::shared_ptr<Waiting> waitingFor(Name name) const;
  /// Has the tasks that wait for the slot to fetch this bundle fetch what the request asks for too. False when none
  /// waits.
  bool handOverToWaiting(Name name, int version, bool downloadOnly, bool notAllowTimeOut);

  std::string cdnUrl_;
  std::weak_ptr<Download> running_;
  std::vector<std::weak_ptr<Waiting>> waiting_;
  std::map<std::string, Bundle> loadedBundles_;
  std::map<std::string, int> latestVersions_;
  std::map<std::string, Handler> loadHandles_;
  /// By bundle, the moment its last load failed.
  std::map<std::string, double> failedAt_;
};

}  // namespace vellgard::OTA
