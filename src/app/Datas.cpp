// The life of the client state, the ids and the account.
#include "app/Datas.h"

#include <fmt/format.h>

#include <filesystem>

#include "account/bridge/NativeCaller.h"
#include "city/PositionData.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/RestartEventTrigger.h"
#include "engine/device/Credentials.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using namespace engine::preferences;

constexpr int kCityLevel = 3;
constexpr float kDefaultCityScale = 5.5f;

// These names are what devices already hold: changing a spelling, even "scenceLevel", would leave
// the saved value unread.
constexpr char kAccessToken[] = "access_token";
constexpr char kCacheVersion[] = "CVER";
constexpr char kCityScale[] = "cityScale";
constexpr char kSceneLevel[] = "scenceLevel";
constexpr char kUserId[] = "tvuid";
constexpr char kWorldId[] = "worldid";
constexpr char kNaid[] = "naid";
constexpr char kTorvaneId[] = "torvaneid";
constexpr char kEmail[] = "email";
constexpr char kGameCenterId[] = "gamecenter_playerid";
constexpr char kGameCenterAlias[] = "gamecenter_alias";
constexpr char kGameCenterSignature[] = "gamecenter_signature";
constexpr char kBoundGameCenterId[] = "gamecenter_playerid_binded";
constexpr char kBoundGameCenterAlias[] = "gamecenter_alias_binded";

// Guards the slot alone, not the fields of the object in it.
std::mutex instanceMutex;

std::shared_ptr<Datas>& instanceSlot() {
  static auto& instance = *new std::shared_ptr<Datas>;  // Never destroyed: the table writer may outlive main.
  return instance;
}

// The race is kept per world: for world 12 it lies under "RaceId_12".
std::string raceKey(int worldId) { return fmt::format("RaceId_{}", worldId); }

// Looks only at the folder's own entries, not into subfolders. A folder that cannot be opened
// yields no entries, so nothing is removed.
template <class Test>
void removeFiles(const std::filesystem::path& folder, Test shouldGo) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (engine::files::exists(entry) && shouldGo(entry.path())) engine::files::remove(entry);
}

/// An earlier client kept the token among the preferences, in the clear.
std::string loadAccessToken() {
  if (has(kAccessToken)) {
    // The token is copied to the credentials before the preference goes, so a stop in between
    // loses nothing. An empty one is not copied, which spares a token already among the
    // credentials.
    if (const std::string token = getString(kAccessToken); !token.empty())
      engine::credentials::set(kAccessToken, token);
    engine::preferences::remove(kAccessToken);
  }
  return engine::credentials::get(kAccessToken);
}

}  // namespace

// Makes the object on first use, and a new one on the first call after free. Its ids stay 0 until
// init has run.
Datas& Datas::Instance() {
  const std::lock_guard lock(instanceMutex);
  if (!instanceSlot()) instanceSlot() = std::make_shared<Datas>();
  return *instanceSlot();
}

void Datas::free() {
  PositionData::Clear();
  const std::lock_guard lock(instanceMutex);
  // Callers hold plain references from Instance, so the old object is handed over instead of being
  // destroyed here. The slot is empty from now on.
  RestartEventTrigger::retire(std::exchange(instanceSlot(), nullptr));
}

void Datas::init() {
  scenceLevel_ = getInt(kSceneLevel, kCityLevel);
  cityScale_ = getFloat(kCityScale, kDefaultCityScale);
  uid_ = getInt(kUserId);
  worldId_ = getInt(kWorldId);
  // Needs worldId_ from the line above, as the key is built from it; without a world no race is
  // read.
  if (worldId_ > 0) raceId_ = getInt(raceKey(worldId_));
  accessToken_ = loadAccessToken();
  initLanguage();

  // Must come before checkClientVersion, which removes files from this folder.
  setApplicationTxtDir(deviceTxtDir());
  checkClientVersion();
}

// clear removes every file directly in this folder, so off mobile it is a "txt" folder of its own,
// apart from the rest of the data folder.
std::string Datas::deviceTxtDir() {
  return engine::device::isMobile() ? engine::device::cacheFolder() : engine::device::dataFolder() / "txt";
}

void Datas::setApplicationTxtDir(const std::string& folder) {
  // Assigned only when it differs, as the table writer may be reading it.
  if (applicationTxtDir_ != folder) applicationTxtDir_ = folder;
  std::error_code ignored;  // Without the folder the game still runs; it only cannot cache.
  std::filesystem::create_directories(folder, ignored);
}

// With no version stored, it only stores the current one. On mobile, a different version first
// drops the cached .txt, .db and .csv files; elsewhere the files and the stored version stay as
// they are.
void Datas::checkClientVersion() const {
  if (has(kCacheVersion)) {
    if (getString(kCacheVersion) == BuildSetting::CLIENT_VERSION || !engine::device::isMobile()) return;
    removeFiles(applicationTxtDir_, [](const std::filesystem::path& file) {
      return file.extension() == ".txt" || file.extension() == ".db" || file.extension() == ".csv";
    });
  }
  // Written after the removal, so a run that stops midway cleans again next time.
  setString(kCacheVersion, BuildSetting::CLIENT_VERSION);
}

void Datas::clear() {
  removeFiles(applicationTxtDir_, [](const std::filesystem::path&) { return true; });
  clearPrefs();
}

// Credentials lie outside the preferences and have to be removed by name. The closing init reloads
// the fields from the emptied store, giving user 0, scene level 3 and scale 5.5, and stores the
// client version again.
void Datas::clearPrefs() {
  engine::preferences::clear();
  engine::credentials::remove(kAccessToken);
  engine::credentials::remove(kGameCenterSignature);
  NativeCaller::getInstance().DoRestartOtherLevels();
  init();
}

// World, race, scene level and city scale stay stored. The user id is zeroed before init, which
// reads uid_ back from the store.
void Datas::clearClientUserData() {
  for (const char* key :
       {kNaid, kTorvaneId, kEmail, kGameCenterId, kGameCenterAlias, kBoundGameCenterId, kBoundGameCenterAlias})
    setString(key, "");
  engine::credentials::remove(kGameCenterSignature);
  setInt(kUserId, 0);
  NativeCaller::getInstance().DoRestartOtherLevels();
  init();
}

// Like the setters below that have a field, it changes field and store together: getters read the
// field, and init restores it on the next run.
void Datas::setTvuid(int id) {
  uid_ = id;
  setInt(kUserId, id);
}

void Datas::setWorldid(int id) {
  worldId_ = id;
  setInt(kWorldId, id);
}

// Call setWorldid first, since the race is saved under the current world. Without a world it lives
// in memory only.
void Datas::setRaceId(int race) {
  raceId_ = race;
  if (worldId_ > 0) setInt(raceKey(worldId_), race);
}

void Datas::setScenceLevel(int level) {
  scenceLevel_ = level;
  setInt(kSceneLevel, level);
}

void Datas::setCityScale(float scale) {
  cityScale_ = scale;
  setFloat(kCityScale, scale);
}

void Datas::setAccessToken(std::string_view token) {
  accessToken_ = token;
  engine::credentials::set(kAccessToken, accessToken_);
}

std::int64_t Datas::getTorvaneId() { return Global::INT64(getString(kTorvaneId)); }

// Kept as decimal text, since the id has 64 bits and setInt is used here for int values. LoomNet
// is called once the new id is stored.
void Datas::setTorvaneId(std::int64_t id) {
  setString(kTorvaneId, std::to_string(id));
  LoomNet::InitPlayerPrefs();
}

std::string Datas::getNaid() { return getString(kNaid); }
void Datas::setNaid(std::string_view naid) { setString(kNaid, naid); }
std::string Datas::getEmail() { return getString(kEmail); }
void Datas::setEmail(std::string_view email) { setString(kEmail, email); }
std::string Datas::GetGameCenterPlayerId() { return getString(kGameCenterId); }
void Datas::SetGameCenterPlayerId(std::string_view id) { setString(kGameCenterId, id); }
std::string Datas::GetGameCenterAlias() { return getString(kGameCenterAlias); }
void Datas::SetGameCenterAlias(std::string_view alias) { setString(kGameCenterAlias, alias); }
// Held with the credentials, unlike the other Game Center values, so both clearPrefs and
// clearClientUserData remove it separately.
std::string Datas::GetGameCenterSignature() { return engine::credentials::get(kGameCenterSignature); }
void Datas::SetGameCenterSignature(std::string_view signature) {
  engine::credentials::set(kGameCenterSignature, signature);
}
std::string Datas::GetGameCenterPlayerId_Binded() { return getString(kBoundGameCenterId); }
void Datas::SetGameCenterPlayerId_Binded(std::string_view id) { setString(kBoundGameCenterId, id); }
std::string Datas::GetGameCenterAlias_Binded() { return getString(kBoundGameCenterAlias); }
void Datas::SetGameCenterAlias_Binded(std::string_view alias) { setString(kBoundGameCenterAlias, alias); }

// The two bound Game Center values are overwritten by every answer, so they follow the account
// that just signed in. The others change only when the answer holds them: one without "naid"
// leaves the stored naid alone.
void Datas::SaveServerDataForClient(const Hash& answer) {
  const Hash ids = answer["clientData"];
  SetGameCenterPlayerId_Binded(ids["gcuid"].toText());
  SetGameCenterAlias_Binded(ids["gcunick"].toText());
  if (const Hash naid = ids["naid"]) setNaid(naid.toText());
  if (const Hash mobileId = ids["mobileid"]) SetServerMobileId(mobileId.toText());
  if (const Hash torvaneId = ids["torvaneid"]) setTorvaneId(torvaneId.toLong());
  if (const Hash email = ids["email"]) setEmail(email.toText());
  if (const Hash token = ids["access_token"]) setAccessToken(token.toText());
}

}  // namespace vellgard
