/*
 * Reads the realm's wall entries into AllianceWallItemData, words the report of an alliance fight,
 * and sends the requests that view, post, edit and delete entries. A parsed entry takes its fields
 * from the hash, and a filled "extra" then replaces its message and author with the fight's text.
 * After a post or an edit the answer supplies just the ok flag and the message id; the entry given
 * to the callback is built on the client from the current player. The four requests go to one
 * script, told apart by "type", and their callbacks run only when the answer is ok.
 */
#include <algorithm>

#include "alliance/Alliance.h"
#include "alliance/AllianceWallData.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"

namespace vellgard {

namespace {

std::string red(const std::string& x) { return "<color=#ff0500>" + x + "</color>"; }
std::string amber(const std::string& x) { return "<color=#c6790c>" + x + "</color>"; }

bool isOk(const Hash& answer) { return answer.child("ok").toBool(); }
std::string language() { return Datas::Instance().GetLanguageAb(); }

}  // namespace

AllianceWallItemData AllianceWallItemData::CreateFromHashObject(const Hash& entry) {
  AllianceWallItemData data;
  data.FromHashObject(entry);
  return data;
}

void AllianceWallItemData::FromHashObject(const Hash& entry) {
  Id = entry.child("messageId").toLong();
  Type = entry.child("type").toInt();
  UserId = entry.child("userId").toInt();
  UserTitle = entry.child("officerType").toInt();
  UserName = entry.child("displayName").toText();
  LastUpdatedTime = entry.child("lastUpdatedTime").toLong();
  Message = entry.child("message").toText();
  DeleteVisible = entry.child("delete").toBool();
  EditVisible = entry.child("modify").toBool();
  LangType = entry.child("lang").toText();
  // Posts carry an empty "extra"; only a war entry's holds the fight.
  const Hash extra = entry.child("extra");
  // The test looks at extra itself and not at Type, so an entry of any type with a filled extra
  // becomes a fight report.
  if (!extra || extra.keys().empty()) return;
  Info.emplace(extra);
  // The message read above is dropped for one worded here in the player's language, and a fixed
  // phrase stands where the author's name would.
  Message = Info->ToString();
  UserName = Datas::getArString("Battlereport.Guildanouance");
}

namespace {

std::array<std::int64_t, 2> pair(const Hash& extra, const char* key) {
  const Hash both = extra.child(key);
  return {both.child("a0").toLong(), both.child("a1").toLong()};
}

}  // namespace

WarInfo::WarInfo(const Hash& extra)
    : Side1AliName(extra.child("side1_ally_name").toText()),
      Side0AliName(extra.child("side0_ally_name").toText()),
      Side1Honor(extra.child("side1_ally_honor").toText()),
      Side0Honor(extra.child("side0_ally_honor").toText()),
      Side(extra.child("side").toInt()) {
  for (const auto& [key, troops] : {std::pair{"side0_troop", &_side0Troops}, std::pair{"side1_troop", &_side1Troops}}) {
    const auto both = pair(extra, key);
    *troops = {static_cast<int>(both[0]), static_cast<int>(both[1])};
  }
  // Without the key the walls stay nullopt, which is how ToString knows to say nothing of them;
  // walls sent as 0 and 0 still count as present.
  if (extra.has("side0_wall")) _side0Walls = pair(extra, "side0_wall");
}

// Picks the siege or the reinforcement phrase by Side, then the short form when no troops were
// lost, and adds a sentence on the walls if they are known. With Side 1 and _side1Troops {500,
// 380}, lost is 120 and the long siege phrase is used; with {500, 500} it is the brief one.
std::string WarInfo::ToString() const {
  const bool siege = Side != 0;
  const std::array<int, 2>& troops = siege ? _side1Troops : _side0Troops;
  // Widened before the subtraction, so that the difference of two ints cannot overflow.
  const std::int64_t lost = std::int64_t{troops[0]} - troops[1];
  // The name is that of the other alliance, while troops and honour are those of the side that
  // Side selects.
  const std::string name = red(siege ? Side0AliName : Side1AliName);
  const std::string honor = amber(siege ? Side1Honor : Side0Honor);
  std::string line =
      lost < 1 ? Datas::getArString(siege ? "Battlereport.SiegeReportbrief" : "Battlereport.ReinforceReportbrief",
                                    {name, honor})
               : Datas::getArString(siege ? "Battlereport.SiegeReport" : "Battlereport.ReinforceReport",
                                    {name, honor, red(Global::NumFormat(lost))});
  if (!_side0Walls) return line;
  const auto [w0, w1] = *_side0Walls;
  // Walls {10, 0} give the destroyed phrase with a count of 10, {10, 4} the damaged phrase with 6,
  // and {4, 4} or {0, 0} add nothing.
  if (w0 - w1 >= 1 && w1 == 0)
    line += countPhrase("Battlereport.ReinforceCitydestroyed", w0 - w1);
  else if (w1 < w0)
    line += Datas::getArString("Battlereport.ReinforceCity", {Global::NumFormat(w0 - w1)});
  return line;
}

AllianceWallItemData Alliance::wallItemFromCurrentUser(int type, std::int64_t messageId, const std::string& message) {
  AllianceWallItemData item;
  item.Id = messageId;
  item.Type = type;
  item.UserId = Datas::Instance().tvuid();
  item.UserTitle = _alliance ? _alliance->userOfficerType : 0;
  item.UserName = GameMain::getSeed()
                      ? GameMain::getSeed().at("players.u" + std::to_string(item.UserId) + ".n").toText()
                      : std::string();
  // The seed may be unset or hold no name for this player; the current player's own name then
  // fills in.
  if (item.UserName.empty()) item.UserName = QVRPlayer::CurrentPlayer().Name;
  item.LastUpdatedTime = GameMain::unixtime();
  item.Message = message;
  item.LangType = language();
  // These flags mirror what the realm sends as "delete" and "modify": a fresh post can be deleted,
  // a fresh notice edited.
  item.DeleteVisible = type == AllianceWallType::NORMAL;
  item.EditVisible = type == AllianceWallType::NOTICE;
  return item;
}

void Alliance::reqGetWallText(std::function<void(const Hash&)> callback) {
  LoomNet::reqWWW("alliancewall.php", {{"type", "view"}, {"lang", language()}}, [callback](const Hash& answer) {
    if (isOk(answer) && callback) callback(answer);
  });
}

void Alliance::reqSendWallText(const std::string& message, std::function<void(const AllianceWallItemData&)> callback) {
  LoomNet::reqWWW(
      "alliancewall.php", {{"type", "post"}, {"message", message}, {"lang", language()}},
      guard([this, message, callback](const Hash& answer) {
        // Without a callback no entry is built, since nothing else here would keep it.
        if (!isOk(answer) || !callback) return;
        callback(wallItemFromCurrentUser(AllianceWallType::NORMAL, answer.child("messageId").toLong(), message));
      }),
      refusedAsMember());
}

void Alliance::reqEditAllianceNotice(std::int64_t messageId, const std::string& message,
                                     std::function<void(const AllianceWallItemData&)> callback) {
  LoomNet::reqWWW(
      "alliancewall.php", {{"type", "modify"}, {"message", message}, {"messageId", messageId}, {"lang", language()}},
      guard([this, message, callback](const Hash& answer) {
        if (!isOk(answer) || !callback) return;
        // The id comes from the answer and not from the messageId argument, so the entry carries
        // whatever id the realm reports for the edited notice.
        callback(wallItemFromCurrentUser(AllianceWallType::NOTICE, answer.child("messageId").toLong(), message));
      }),
      refusedAsMember());
}

void Alliance::reqDelAllianceWallText(std::int64_t messageId, Done callback) {
  LoomNet::reqWWW(
      "alliancewall.php", {{"type", "delete"}, {"messageId", messageId}, {"lang", language()}},
      [callback](const Hash& answer) {
        // The callback gets no id; a caller that has to know which entry went must capture it.
        if (isOk(answer) && callback) callback();
      },
      refusedAsMember());
}

}  // namespace vellgard
