/*
 * Turns one level's table row into a playable level, then lays the player's progress and battle
 * results over it. The constructor splits into two readings, one for an alliance boss that carries
 * its own clock and life, one for a level of the campaign table. Later answers come in through
 * mergeHistory, syncRes and SetEnemiesDetail, which overwrite the fields that the constructor
 * filled with defaults. Update counts an alliance boss's time down from the moment stamped at
 * construction.
 */
#include "pve/PVELevel.h"

#include "app/Datas.h"
#include "app/GameMain.h"

namespace vellgard {
namespace {

std::vector<int> intsOf(const Hash& array) {
  std::vector<int> values;
  for (const Hash& item : array.items()) values.push_back(item.toInt());
  return values;
}

}  // namespace

// With an empty record only the id is set and the earlier scores stay. The last battle is read
// from "detail" and "st", the best one from "detailt" and "stt".
void PVELevel::lScoreDetail::mergeData(std::int64_t levelId, const Hash& ls) {
  lid = levelId;
  if (!ls) return;
  const Hash last = ls.child("detail"), best = ls.child("detailt");
  s1 = last.child("ua").toLong();
  s2 = last.child("ud").toLong();
  s3 = last.child("tm").toLong();
  st = ls.child("st").toLong();
  s1t = best.child("ua").toLong();
  s2t = best.child("ud").toLong();
  s3t = best.child("tm").toLong();
  stt = ls.child("stt").toLong();
}

PVELevel::PVELevel(const Hash& data) {
  Id = data["id"].toLong();
  // The last three digits number the level within its map: level 1002003 lies on map 1002.
  curMapID = static_cast<int>(Id / 1000);
  kicon = data.child("kicon").toText();
  headInMap = data.child("headInMap").toText();
  Might = data["npc_might"].toLong();
  Icon = data["icon"].toText();
  type = data["type"].toText();
  kLevel = data["klv"].toText();
  if (data.has("energy")) staminaCost = data["energy"].toInt();
  if (isAllianceBoss()) {
    lastTime = data["lastTime"].toLong();
    // lastTime is a remaining span, not a date, so the moment it was read is kept for Update to
    // subtract from.
    creteTime = GameMain::unixtime();
    PrizeId = data["bestRewards"].toInt();
    bossRound = data["round"].toInt();
    Repeatable = true;
    if (data.has("x") && data.has("y")) {
      x = data["x"].toInt();
      y = data["y"].toInt();
    }
    showState = renderState::normal;
    Distance = 1;
    bossName = data["bossName"].toText();
    BossHP = data["unitNum"].toLong();
    curBossHP = data["hp"].toLong();
    bossTypeID = data["bossID"].toLong();
    if (data.has("campaignType")) campaignType = data["campaignType"].toInt();
  } else {
    // Levels that are no boss keep kNoBossLife in BossHP. A boss starts at full life until
    // mergeHistory brings his present one.
    if (isBoss()) BossHP = curBossHP = data.child("npc_life").toLong();
    Guides = data.child("narrative");
    const Hash reward = data["reward"];
    for (std::size_t index = 0; const char* name : {"gold", "food", "wood", "stone", "ore"})
      Res[index++] = reward.child(name).toLong();
    // Copied before any battle, since syncRes later replaces Res but leaves this copy alone.
    offeredRes = Res;
    if (data.has("kXp")) xp = data["kXp"].toInt();
    const Hash drop = data.child("showDropItem");
    // The same key holds either a table of limited drops or a single item id, which then goes to
    // PrizeId.
    if (drop && drop.size() > 0) {
      for (int index = 0; const Hash& entry : drop.values()) {
        if (index >= 2) break;  // a level shows two limited drops at most
        PrizeIdArray[index] = entry.child("itemId").toInt();
        PrizeCountArray[index] = entry.child("count").toInt();
        PeroidLimitArray[index++] = entry.child("limit").toInt();
      }
    } else {
      PrizeId = drop.toInt();
    }
    DropItemIds = intsOf(data.child("showDropItems"));
    if (PrizeCountArray[0] != 0) curDropItemFirst = DropItemFirst = PeroidLimitArray[0];
    if (PrizeCountArray[1] != 0) curDropItemSecond = DropItemSecond = PeroidLimitArray[1];
    // Runs after the two defaults above, which set what is left equal to the limit, so that the
    // reported counts win over them.
    readDropLimits(data.child("drop_limit"));
    Distance = data.child("distance").toInt();
    Location = data.child("location").toInt();
    if (data.has("repeatable")) Repeatable = data["repeatable"].toText() == "1";
    x = data.child("x").toInt();
    y = data.child("y").toInt();
  }
  name_key = data.child("knameId").toText();
  desc_key = data.child("ldescId").toText();
  displayHero = data.at("comboDisplayHero.a0").toText();
  displayItem = data.at("comboDisplayItem.a0").toInt();
  displayGear = intsOf(data.child("comboGear"));
  if (data.has("startTime")) startTime = data["startTime"].toLong();
  if (data.has("endTime")) endTime = data["endTime"].toLong();
}

std::string PVELevel::Name() const {
  return Datas::getArString(isAllianceBoss() ? "ModalTitle.AllianceBoss" : "pve_title.l_" + std::to_string(Id));
}
std::string PVELevel::kName() const { return Datas::getArString("pve_kname.l_" + std::to_string(Id)); }

// Entry a0 fills the first drop and a1 the second; an empty table changes neither, and a table of
// one leaves the second as it was.
void PVELevel::readDropLimits(const Hash& dropLimit) {
  if (!dropLimit || dropLimit.size() == 0) return;
  curDropItemFirst = dropLimit.at("a0.dropLeft").toLong();
  DropItemFirst = dropLimit.at("a0.limit").toLong();
  if (dropLimit.size() < 2) return;
  curDropItemSecond = dropLimit.at("a1.dropLeft").toLong();
  DropItemSecond = dropLimit.at("a1.limit").toLong();
}

void PVELevel::mergeHistory(const Hash& record) {
  ScoreDetail.mergeData(Id, record);
  readDropLimits(record.child("drop_limit"));
  // A status of 0 puts the boss back to full life, whatever life the record names.
  curBossHP = record.child("status").toInt() != 0 ? record.child("npc_life").toLong() : BossHP;
}

void PVELevel::syncRes(const Hash& resource) {
  if (Res.size() < 5) Res = std::vector<std::int64_t>(5);
  for (std::size_t index = 0; const char* name : {"gold", "r1", "r2", "r3", "r4"})
    Res[index++] = resource.child(name).toLong();
}

// Takes off the seconds since the last call and moves the stamp, or the same seconds would be
// taken again. With 100 left and 3 seconds gone, 97 remain; at 0 the countdown stops.
void PVELevel::Update() {
  if (lastTime < 1) return;
  const std::int64_t now = GameMain::unixtime();
  lastTime = std::max<std::int64_t>(0, lastTime - (now - creteTime));
  creteTime = now;
}

// Keys such as "r3" hold the units of race 3, and other keys are skipped. The list is built aside
// and then swapped in; an answer without "info" keeps the old one.
void PVELevel::SetEnemiesDetail(const Hash& answer) {
  const Hash info = answer.child("info");
  if (!info) return;
  std::vector<lEnemyDetail> troops;
  for (const auto& [raceKey, units] : info) {
    if (!raceKey.starts_with('r') || !units) continue;
    const int race = std::atoi(raceKey.c_str() + 1);
    for (const auto& [unit, count] : units)
      troops.push_back({Datas::getArString(race, "unitName." + unit), count.toText()});
  }
  enemiesDetail = std::move(troops);
}

}  // namespace vellgard
