// Which server the client talks to, in which world and as which device; and the fields that say so in every form.
#include <algorithm>

#include "app/Datas.h"
#include "core/BuildSetting.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Util.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Log.h"
#include "net/http/Envelope.h"
#include "net/http/LoomNet.h"
#include "net/http/Road.h"

namespace vellgard {
namespace {

// The state shared by the functions of this file. Requests, downloads and reports read it through
// getBaseURL(), session() and road::run().
struct Connection {
  std::vector<ServerEntry> debugServers;
  std::string selectedServer;
  std::string baseUrl;
  int worldId = 0;
  std::string mobileId;
  int platformId = LoomNet::IPHONE_PLATFORM_ID;
  // The component that runs the tasks. While it is null, road::run() starts nothing.
  engine::Ref<engine::Component> host;
  /// Two counters that rise with every form, by which the server knows a request that was sent again.
  std::int64_t slotId = 0;
  std::uint64_t gameNumber = 0;
  // Goes up with each free(), so a value noted earlier tells whether the connection has been
  // closed since.
  int session = 0;
} connection;

// The pointer leads into the vector and is good only until a server is added or the list is
// cleared.
ServerEntry* findServer(const std::string& name) {
  auto& servers = connection.debugServers;
  const auto found = std::find_if(servers.begin(), servers.end(), [&](const auto& s) { return s.name == name; });
  return found == servers.end() ? nullptr : &*found;
}

// Names stay unique: an entry with a known name replaces the old one in its place.
void storeServer(ServerEntry entry) {
  if (ServerEntry* known = findServer(entry.name))
    *known = std::move(entry);
  else
    connection.debugServers.push_back(std::move(entry));
}

const ServerEntry& selectedEntry() {
  // Throws if the selected name is not in the list, so whatever builds a server URL needs a valid
  // selection first.
  if (const ServerEntry* entry = findServer(connection.selectedServer)) return *entry;
  throw std::out_of_range(fmt::format("No server is named \"{}\"", connection.selectedServer));
}

void addCommonFields(Form& form) {
  Datas& datas = Datas::Instance();
  // The access token goes along only with a signed-in account, whose id is above zero.
  if (const std::int64_t accountId = Datas::getTorvaneId(); accountId > 0)
    form.add("torvane_id", accountId).add("access_token", datas.getAccessToken());
  form.add("naid", Datas::getNaid());
  form.add("gcuid", Datas::GetGameCenterPlayerId_Binded());
  form.add("gcunick", Datas::GetGameCenterAlias_Binded());
  form.add("mobileid", connection.mobileId);
  form.add("platformid", connection.platformId);
  form.add("become_user_id", datas.GetBecomeUserId());
  form.add("become_password", datas.GetBecomeUserPassword());
  form.add("debug", BuildSetting::DEBUG_MODE);
  form.add("gver", BuildSetting::CLIENT_VERSION);
  // The old value is sent and the counter then rises: at 5 this form carries 5 and the next one 6.
  // A form that is built but never posted uses up a number as well.
  form.add("gameSlot", connection.slotId++);
  form.add("race", datas.getRaceId());
  form.add("gameid", Constant::GameId);
  form.add("m_osVer", datas.getDeviceInfo().osVersion);
  form.add("newlang", datas.getGameLanguageAb());
  form.add("gameNumber", static_cast<std::int64_t>(connection.gameNumber++));
}

}  // namespace

void LoomNet::initiateDebugServer(const Hash& servers) {
  // The selection and the base URL stay as they were, so a server has to be selected again if its
  // entry has changed or gone.
  connection.debugServers.clear();
  for (const Hash& server : servers.items())
    storeServer(
        {server["name"].toText(), server["cat"].toText(), server["mainDomain"].toText(), server["subDomain"].toText()});
}

const std::vector<ServerEntry>& LoomNet::DebugServers() { return connection.debugServers; }

void LoomNet::initByServerSetting(const std::optional<std::string>& subDomain,
                                  const std::optional<std::string>& mainDomain) {
  // Both halves of the address are needed; with one missing, the current server stays.
  if (!subDomain || !mainDomain) return;
  storeServer({URL_US_OFFICIAL, {}, *mainDomain, *subDomain});
  selectServer(URL_US_OFFICIAL);
}

void LoomNet::selectServer(const std::string& name) {
  connection.selectedServer = name;
  // The new base URL carries no world id, so setWorldId() has to come after this call and not
  // before it.
  connection.baseUrl = serverUrl("");
}

std::string LoomNet::getSelectedServer() { return selectedEntry().subDomain + selectedEntry().mainDomain; }

std::string LoomNet::serverUrl(std::string_view endpoint) {
  // No slash is added before "ajax/", so the main domain must end with one: "a" and "b/" with
  // "x.php" give "ab/ajax/x.php".
  return fmt::format("{}ajax/{}", getSelectedServer(), endpoint);
}

const std::string& LoomNet::getBaseURL() { return connection.baseUrl; }

void LoomNet::setWorldId(int id) {
  // The id goes between the two halves: "a", 7 and "b/" give "a7b/". The URL is built before
  // anything is stored, so an unknown server throws and leaves the old world in place.
  const std::string worldUrl = fmt::format("{}{}{}", selectedEntry().subDomain, id, selectedEntry().mainDomain);
  connection.worldId = id;
  connection.baseUrl = worldUrl + "ajax/";
  engine::preferences::setString("WORLD_URL", worldUrl);
}

int LoomNet::worldId() { return connection.worldId; }

int LoomNet::platformId() { return connection.platformId; }

const std::string& LoomNet::mobileId() { return connection.mobileId; }

void LoomNet::init(const std::string& deviceId, engine::Component* host) {
  // The platform comes first because changeMobileId() writes its id into the preferences. A server
  // must already be selected, or serverUrl() throws at the end.
  checkPlatform();
  changeMobileId(deviceId);
  connection.host = host;
  connection.baseUrl = serverUrl("");
}

void LoomNet::free() {
  ++connection.session;
  road::forgetException();
  road::forgetMomentsHeard();
  // The host is taken out before its tasks are stopped, so nothing can start a new task on it
  // meanwhile. Stopped requests release their net block as their coroutines are destroyed.
  if (const auto host = std::exchange(connection.host, {})) host->stopAllTasks();
  // An empty base URL makes later errors go to the saved log.
  connection.baseUrl.clear();
}

int LoomNet::session() { return connection.session; }

// On a system that is neither Android nor iOS the id keeps its present value, at first that of the
// iPhone.
void LoomNet::checkPlatform() {
  if (engine::device::isAndroid())
    initPlatform();
  else if (engine::device::isIOS())
    connection.platformId = IPHONE_PLATFORM_ID;
  engine::log::info("Platform {} has the id {}", engine::device::osName(), connection.platformId);
}

void LoomNet::initPlatform() {
  constexpr int kIdsByStore[] = {IPHONE_PLATFORM_ID, GOOGLEPLAY_PLATFORM_ID, AMAZON_PLATFORM_ID};
  // The store number is the index into the table, so 1 gives GOOGLEPLAY_PLATFORM_ID. A number
  // outside it leaves the id alone.
  if (const int store = Datas::Instance().GetPlatform(); store >= 0 && store < std::ssize(kIdsByStore))
    connection.platformId = kIdsByStore[store];
}

void LoomNet::changeMobileId(const std::string& id) {
  // An empty id is ignored, so a known device id is not lost.
  if (id.empty()) return;
  connection.mobileId = id;
  InitPlayerPrefs();
}

void LoomNet::InitPlayerPrefs() {
  // The client version fills both "gver" and "vcs". The account, Game Center and naid parts are
  // left out when there is no value for them.
  std::string text = fmt::format("mobileid={0}&platformid={1}&gver={2}&vcs={2}", connection.mobileId,
                                 connection.platformId, BuildSetting::CLIENT_VERSION);
  if (const std::int64_t accountId = Datas::getTorvaneId(); accountId != 0)
    text += fmt::format("&torvane_id={}", accountId);
  if (const std::string gameCenterId = Datas::GetGameCenterPlayerId_Binded(); !gameCenterId.empty())
    text += "&gcuid=" + gameCenterId;
  if (const std::string naid = Datas::getNaid(); !naid.empty()) text += "&naid=" + naid;
  engine::preferences::setString("FB_TOKEN", "access_token");
  engine::preferences::setString("AUTH_VAR", text);
}

void LoomNet::initGameNumber(std::int64_t number) { connection.gameNumber = static_cast<std::uint64_t>(number); }

// Changes the caller's form too: the common fields stay in it after the call. `noEncrypt` has an
// effect only together with `encrypt`, as it is passed on to the sealing; otherwise a plain copy
// is returned.
Form LoomNet::conPostData(Form& form, bool encrypt, bool noEncrypt) {
  addCommonFields(form);
  return encrypt ? Envelope::current().seal(form, BuildSetting::CLIENT_VERSION, noEncrypt) : form;
}

std::string LoomNet::getMD5Hash(std::string_view text) { return Util::getMD5Hash(text); }

FieldTable LoomNet::AnalyticsDynamicMobileIdProp::operator()() const {
  const std::string& id = Datas::Instance().getDeviceInfo().mobileId;
  Global::Log("Analytics device_id: " + id);
  return {{"device_id", id}};
}

void road::run(engine::Task task) {
  // Without a host, before init() or after free(), the task is dropped and its callbacks are never
  // called.
  if (connection.host) connection.host->startTask(std::move(task));
}

}  // namespace vellgard
