#include <algorithm>

#include "alliance/Alliance.h"
#include "alliance/AllianceWallData.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "net/http/LoomNet.h"

namespace vellgard {

namespace {

std::string red(const std::string& x) { return "<color=#ff0500>" + x + "</color>"; }
std::string amber(const std::string& x) { return "<color=#c6790c>" + x + "</color>"; }

bool isOk(const Hash& answer) { return answer.child("ok").toBool(); }
std::string language() { return Datas::Instance().GetLanguageAb(); }

}  // namespace

AllianceWallItemData AllianceWallItemData::fromAnswer(const Hash& entry) {
  AllianceWallItemData data;
  data.Id = entry.child("messageId").toLong();
  data.Type = entry.child("type").toInt();
  data.UserId = entry.child("userId").toInt();
  data.UserTitle = entry.child("officerType").toInt();
  data.UserName = entry.child("displayName").toText();
  data.LastUpdatedTime = entry.child("lastUpdatedTime").toLong();
  data.Message = entry.child("message").toText();
  data.LangType = entry.child("lang").toText();
  data.DeleteVisible = entry.child("delete").toBool();
  data.EditVisible = entry.child("modify").toBool();
  if (data.Type == 3) data.Message = WarInfo::fromExtra(entry.child("extra")).ToString();
  return data;
}

WarInfo WarInfo::fromExtra(const Hash& extra) {
  WarInfo info;
  info.extra = extra;
  info.Side = extra.child("side").toInt();
  info.Side0AliName = extra.child("side0AliName").toText();
  info.Side1AliName = extra.child("side1AliName").toText();
  info.Side0Honor = extra.child("side0Honor").toLong();
  info.Side1Honor = extra.child("side1Honor").toLong();
  return info;
}

std::string WarInfo::ToString() const {
  const char* troops = Side != 0 ? "side1_troop" : "side0_troop";
  const std::int64_t lost =
      extra.at(std::string(troops) + ".a0").toLong() - extra.at(std::string(troops) + ".a1").toLong();
  const std::string name = red(Side != 0 ? Side0AliName : Side1AliName);
  const std::string honor = amber(std::to_string(Side != 0 ? Side1Honor : Side0Honor));
  std::string line =
      lost < 1 ? Datas::getArString(Side != 0 ? "Battlereport.SiegeReportbrief" : "Battlereport.ReinforceReportbrief",
                                    {name, honor})
               : Datas::getArString(Side != 0 ? "Battlereport.SiegeReport" : "Battlereport.ReinforceReport",
                                    {name, honor, red(std::to_string(lost))});
  const std::int64_t w0 = extra.at("side0_wall.a0").toLong(), w1 = extra.at("side0_wall.a1").toLong();
  if (w0 - w1 >= 1 && w1 == 0)
    line += Datas::getArString("Battlereport.ReinforceCitydestroyed", {std::to_string(w0 - w1)});
  else if (w1 < w0)
    line += Datas::getArString("Battlereport.ReinforceCity", {std::to_string(w0 - w1)});
  return line;
}

void Alliance::reqGetWallText(std::function<void(const Hash&)> callback) {
  LoomNet::reqWWW("alliancewall.php", {{"type", "view"}, {"lang", language()}}, [callback](const Hash& answer) {
    if (isOk(answer) && callback) callback(answer);
  });
}

void Alliance::reqSendWallText(const std::string& message, std::function<void(const AllianceWallItemData&)> callback) {
  LoomNet::reqWWW("alliancewall.php", {{"type", "post"}, {"message", message}, {"lang", language()}},
                  guard([this, message, callback](const Hash& answer) {
                    if (!isOk(answer) || !callback) return;
                    AllianceWallItemData posted;
                    posted.Type = 1;
                    posted.Id = answer.child("messageId").toLong();
                    posted.UserId = Datas::Instance().tvuid();
                    posted.UserName = QVRPlayer::CurrentPlayer().Name;
                    posted.UserTitle = _alliance ? _alliance->userOfficerType : 0;
                    posted.LastUpdatedTime = GameMain::unixtime();
                    posted.Message = message;
                    posted.LangType = language();
                    posted.DeleteVisible = true;
                    callback(posted);
                  }));
}

void Alliance::reqEditAllianceNotice(std::int64_t messageId, const std::string& message,
                                     std::function<void(const AllianceWallItemData&)> callback) {
  LoomNet::reqWWW("alliancewall.php",
                  {{"type", "modify"}, {"message", message}, {"messageId", messageId}, {"lang", language()}},
                  guard([this, messageId, message, callback](const Hash& answer) {
                    if (!isOk(answer) || !callback) return;
                    AllianceWallItemData notice;
                    notice.Type = 2;
                    notice.Id = messageId;
                    notice.UserId = Datas::Instance().tvuid();
                    notice.UserName = QVRPlayer::CurrentPlayer().Name;
                    notice.UserTitle = _alliance ? _alliance->userOfficerType : 0;
                    notice.LastUpdatedTime = GameMain::unixtime();
                    notice.Message = message;
                    notice.LangType = language();
                    notice.EditVisible = true;
                    callback(notice);
                  }));
}

void Alliance::reqDelAllianceWallText(std::int64_t messageId, Done callback) {
  LoomNet::reqWWW("alliancewall.php", {{"type", "delete"}, {"messageId", messageId}, {"lang", language()}},
                  [callback](const Hash& answer) {
                    if (isOk(answer) && callback) callback();
                  });
}

}  // namespace vellgard
