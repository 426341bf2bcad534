#include "march/March.h"
#include "alliance_war/AllianceWarController.h"

#include "Map/mines/MineMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/BuffAndAlert.h"
#include "engine/device/Preferences.h"
#include "gear/GearManager.h"
#include "hud/MainChrom.h"
#include "knights/General.h"
#include "pve/CampaignResult.h"
#include "quests/LadderWar.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace Status = Constant::MarchStatus;
namespace Type = Constant::MarchType;

/// A march outlasts its legs: it stays until the realm says that it is over.
class MarchesOfCity : public BaseQueue {
 public:
  bool addItem(Shared<QueueItem> item) override {
    itemList.push_back(std::move(item));
    return true;
  }

  void update() override {
    for (const auto& item : itemList) step(static_cast<MarchVO&>(*item));
  }

 private:
  void step(MarchVO& march) {
    constexpr int kDelay = 2, kQuestChecks = 2;
    march.calcRemainingTime();
    const bool isTimed = march.showTime && march.timeRemaining < 1;
    if (!isTimed || std::exchange(reportedEnds[march.marchId], march.endTime) == march.endTime) return;
    if (march.isOutbound()) {
      march.marchStatus = Status::WAITING_FOR_REPORT;
      march.calcRemainingTime();
    }
    GameMain::instance().seedUpdateAfterQueueInTime(true, kDelay);
    UpdateSeed::instance().followCheckQuestForMarch(kQuestChecks);
  }

  /// By march, the end of the last leg that the realm was asked about.
  std::map<int, std::int64_t> reportedEnds;
};

/// True when the answer carried one of the war hall's tips.
bool showWarHallTip(const Hash& answer) {
  std::string key = answer.at("data.tips.type").toText();
  if (key != "WarHall^Tips_Text7" && key != "WarHall^Tips_Text8") return false;
  std::ranges::replace(key, '^', '.');
  engine::preferences::setString("WarHall_Tips_Text", key);
  MenuMgr::Instance().PushMessage(Datas::getArString(key));
  return true;
}

}  // namespace

void March::init(const Hash& playerSeed) {
  seed = playerSeed;
  clearAll();
  for (const auto& [cityKey, marches] : seed.child("outgoing_marches"))
    for (const std::string& marchKey : marches.keys())
      syncSeedMarch(UpdateSeed::idInKey(cityKey), UpdateSeed::idInKey(marchKey));
}

Shared<BaseQueue> March::creatQueueClass(int /*queueId*/) { return makeShared<MarchesOfCity>(); }

Hash March::marchesOf(int cityId) const { return seed.at(fmt::format("outgoing_marches.c{}", cityId)); }

void March::syncSeedMarch(int cityId, int marchId) {
  const Hash node = marchesOf(cityId).child(fmt::format("m{}", marchId));
  if (!node) return;
  Shared<MarchVO> march = getMarchInTotalCitites(marchId);
  const bool isNew = !march;
  if (isNew) march = makeShared<MarchVO>();
  const bool wasEncamped = march->isEncamped();
  march->mergeDataFrom(node);
  march->marchId = march->id = marchId;
  march->cityId = march->fromCityId = cityId;

  if (march->isOver()) return finish(march);
  if (isNew) {
    add2Queue(march, cityId);
  } else if (wasEncamped != march->isEncamped()) {
    GameMain::instance().MapAttackRefresh();
  }
}

void March::addMarchFromElsewhere(int cityId, int marchId) {
  syncSeedMarch(cityId, marchId);
  const Shared<MarchVO> march = getMarchInTotalCitites(marchId);
  if (!march) return;
  if (GameMain::hud()) MenuMgr::Instance().OnStartMarch(march);
  if (march->knightId > 0)
    General::instance().setGeneralStatus(cityId, march->knightId, Constant::GeneralStatus::MARCH);
}

void March::finish(const Shared<MarchVO>& march) {
  // Off its queue its clock stops: whatever still shows it must see it over, not waiting on the way.
  if (!march->isOver()) march->marchStatus = Status::INACTIVE;
  ended.insert(march->marchId);
  marchesOf(march->cityId).remove(fmt::format("m{}", march->marchId));
  const auto queue = getQueue(march->cityId);
  if (!queue || std::erase(queue->itemList, march) == 0) return;
  if (march->knightId > 0)
    General::instance().setGeneralStatus(march->cityId, march->knightId, Constant::GeneralStatus::IDLE);
}

void March::clearMarchReturnCount(const Hash& march) {
  // Until the fight names its survivors, every troop type counts as lost: a fight that names none leaves none.
  for (const auto& troop : GDS_Troop::instance().GetUnitsList())
    march.set(fmt::format("unit{}Return", troop->typeId), 0);
  for (const std::string& key : march.keys())
    if (key.starts_with("unit") && key.ends_with("Return")) march.set(key, 0);
}

void March::updateMarchVOReturn(int cityId, int marchId, const std::string& unitId, std::int64_t count) {
  if (const auto march = getMarchInTotalCitites(marchId); march && march->cityId == cityId)
    march->unitReturns[engine::Value(unitId).toInt()] = count;
}

March::Marches March::getMarchListByFilter(const std::function<bool(const MarchVO&)>& filter) const {
  Marches found;
  for (const auto& queue : getQueues())
    for (const auto& item : queue->itemList)
      if (filter(static_cast<const MarchVO&>(*item))) found.emplace_back(std::static_pointer_cast<MarchVO>(item));
  return found;
}

Shared<MarchVO> March::getMarchInTotalCitites(int marchId) const {
  const Marches found = getMarchListByFilter([marchId](const MarchVO& march) { return march.marchId == marchId; });
  return found.empty() ? Shared<MarchVO>() : found.front();
}

int March::nextMarchId() const {
  int id = 1;
  while (getMarchInTotalCitites(id)) ++id;
  return id;
}

void March::executeMarch(const FieldTable& fields, std::function<void()> done, std::function<void()> declined) {
  const std::string warAction = fields.get("_ac").toString();
  const auto post = warAction == "march"       ? LoomNet::reqAlliancePersonalAttack
                    : warAction == "reinforce" ? LoomNet::reqAllianceReinforce
                                               : LoomNet::reqExecuteMarch;
  post(fields, guard([this, done = std::move(done), declined = std::move(declined)](const Hash& answer) {
         // A rally that is full or has left answers with a tip and no march.
         const bool sent = answer.has("march");
         if (sent) addSentMarch(answer);
         if (showWarHallTip(answer) && !sent) {
           if (declined) declined();
           return;
         }
         if (done) done();
       }),
       // The realm turned the march down on what it knows and this game may not: energy or picks spent on another
       // device, a mine worked out, a protection that the dialog gave up here and that the realm keeps. What the
       // screens show is put right by a refresh once the dialog has told why.
       afterRefusalDialog([](const std::string&, const std::string&) {
         if (GameMain::exists()) GameMain::instance().seedUpdate();
       }));
}

void March::executeLadderWarMarch(const FieldTable& fields, std::function<void()> done) {
  LoomNet::RequestAttackLadderWar(
      fields,
      [done = std::move(done)](const Hash& answer) {
        if (const std::string cooling = answer.child("attackCoolingTime").toText(); !cooling.empty())
          LadderWar::instance().setNextAttackTime(Global::INT64(Value(cooling)));
        UpdateSeed::instance().update_seed(answer.child("updateSeed"));
        const int winner = answer.at("updateMarch.winner").toInt();
        if (done) done();
        // A won fight moves the rungs. The board reads them again wherever it stands, in front once the dialog has
        // gone or under a pop-up that came over the dialog while the fight was out, so it is right when it shows.
        if (winner > 0)
          MenuMgr::Instance().WhenOpen("LeaderboardMenu",
                                       [](NuvexMenu& board) { board.SendMenuMessage("ResetDataSource"); });
        showLadderWarReport(winner);
      },
      // A rung out of reach, a rest begun or troops spent on another device: the board under the dialog and the
      // figures are read again, so that what they show is what the realm judged by.
      afterRefusalDialog([](const std::string&, const std::string&) {
        if (GameMain::exists()) GameMain::instance().seedUpdate();
        MenuMgr::Instance().WhenOpen("LeaderboardMenu",
                                     [](NuvexMenu& board) { board.SendMenuMessage("ResetDataSource"); });
      }));
}

void March::showLadderWarReport(int winner) {
  MenuMgr::Instance().PushMenu("LadderWarMarchReport", Value(winner), "trans_pop");
}

/// The realm has taken the troops, the cargo and the energy, and tells what is left.
void March::addSentMarch(const Hash& answer) {
  const Hash march = answer["march"];
  const int cityId = march["fromCityId"].toInt(), marchId = march["marchId"].toInt();
  seed.ensure("outgoing_marches").ensure(fmt::format("c{}", cityId)).set(fmt::format("m{}", marchId), march);
  syncSeedMarch(cityId, marchId);
  MenuMgr::Instance().OnStartMarch(getMarchInTotalCitites(marchId));

  if (const int knightId = march["knightId"].toInt(); knightId > 0)
    General::instance().setGeneralStatus(cityId, knightId, Constant::GeneralStatus::MARCH);
  // The troop is in the siege now. Where no notice of joins comes, the siege's list would offer Join until the next
  // refresh: the siege is asked for at once.
  if (march["marchType"].toInt() == Type::GUILD_JOIN_SIEGE) AllianceWarController::Instance().ReqSiegeInfo();
  if (march["marchType"].toInt() == Type::GUILD_PERSONAL_ATTACK) AllianceWarController::Instance().SpendAttackChance();
  if (const Hash units = answer["updateCityUnits"]) Barracks::instance().update_cityUnits(units);
  UpdateSeed::instance().update_seed(answer["updateSeed"]);
  if (const Hash energy = answer["march_energy_data"]) {
    seed.set("march_energy_data", energy);
    UpdateSeed::instance().noteChangedHere("march_energy_data");
    if (const auto hud = GameMain::hud()) hud->SendMenuMessage("updateEnergySeed");
  }
  if (const Hash picks = answer["mineEnergy"]) {
    seed.set("mineEnergy", picks);
    UpdateSeed::instance().noteChangedHere("mineEnergy");
    MineMgr::Instance().syncEnergySeed();
  }
}

namespace {
/// A march of the alliance war takes no more than the war allows, whoever leads it.
std::int64_t warCap(int marchType, std::int64_t most) {
  if (marchType == Type::GUILD_JOIN_SIEGE || marchType == Type::GUILD_PERSONAL_ATTACK ||
      marchType == Type::GUILD_REINFORCE_CASTLE)
    return std::min<std::int64_t>(most, AllianceWarController::Instance().MaxTroopNumConf());
  return most;
}
}  // namespace

std::int64_t March::getTroopMax(int cityId, int marchType) {
  const int level = Building::instance().getMaxLevelForType(Constant::Building::RALLY_SPOT, cityId);
  const auto room = std::int64_t(GDS_Building::instance().getBuildingEffect(
      Constant::Building::RALLY_SPOT, level, Constant::BuildingEffectType::EFFECT_TYPE_MARCH_TROOP_LIMIT));
  const int boost = marchType == Type::LADDERWAR ? 0 : BuffAndAlert::instance().GetTroopSizeBoost();
  return warCap(marchType, room * (100 + boost) / 100);
}

std::int64_t March::getTroopMax(int cityId, const Shared<Knight>& knight, bool isPvP, bool containGear, int marchType,
                                int knightId) {
  const std::int64_t arms =
      knight && containGear ? GearManager::Instance().GetKnightTroop(knight, isPvP, false, knightId) : 0;
  return warCap(marchType, arms + getTroopMax(cityId, marchType));
}

std::string March::getMarchStatusString(int status) {
  static const std::map<int, const char*> kKeys{{Status::OUTBOUND, "Common.Marching"},
                                                {Status::DEFENDING, "Common.Defending"},
                                                {Status::WAITING_FOR_REPORT, "March.WaitForReport"},
                                                {Status::SITUATION_CHANGED, "Common.Returning"},
                                                {Status::RETURNING, "Common.Returning"},
                                                {Status::ABORTING, "Common.Aborting"},
                                                {Status::MINING, "TileConquest.Mining"}};
  const auto key = kKeys.find(status);
  return Datas::getArString(key == kKeys.end() ? "Common.Undefined" : key->second);
}

std::string March::getMarchTypeString(int type) {
  static const std::map<int, const char*> kKeys{{Type::TRANSPORT, "Common.Transport"},
                                                {Type::REINFORCE, "Common.Reinforce"},
                                                {Type::GUILD_REINFORCE_CASTLE, "Common.Reinforce"},
                                                {Type::GUILD_JOIN_SIEGE, "Allw.Siege"},
                                                {Type::GUILD_PERSONAL_ATTACK, "Common.Attack"},
                                                {Type::SCOUT, "Common.Scout"},
                                                {Type::ATTACK, "Common.Attack"},
                                                {Type::REASSIGN, "Common.Reassign"},
                                                {Type::WORLDBOSS, "Common.Attack"},
                                                {Type::DRAGONBOSS, "Common.Attack"},
                                                {Type::PERSONALBOSS, "Common.Attack"},
                                                {Type::RALLYBOSS, "WarHall.button_Text3"},
                                                {Type::RALLYBOSSJOINTEAM, "WarHall.button_Text4"},
                                                {Type::CAMPAIGN, "Common.Campaign"},
                                                {Type::ALLIANCEBOSS, "ModalTitle.AllianceBoss"},
                                                {Type::CAMPAIGN_ELITE, "Common.Campaign"},
                                                {Type::CAMPAIGN_EPIC, "Common.Campaign"}};
  const auto key = kKeys.find(type);
  return key == kKeys.end() ? "" : Datas::getArString(key->second);
}

void March::showReport() { CampaignResult::applyAndShow(); }

Shared<MarchVO> March::getPVEMarchBylid(std::int64_t levelId) const {
  const auto found = getMarchListByFilter([levelId](const MarchVO& march) {
    return march.isCampaign() && march.marchStatus != Status::INACTIVE && march.levelId == levelId;
  });
  return found.empty() ? nullptr : found.front();
}

Shared<MarchVO> March::getPVEMarch(int marchId) const {
  const auto march = getMarchInTotalCitites(marchId);
  return march && march->isCampaign() ? march : nullptr;
}

int March::getPVEMarchIdByLevel(std::int64_t levelId) const {
  const auto march = getPVEMarchBylid(levelId);
  return march ? march->marchId : 0;
}

bool March::isPVEMarchExist() const { return getCurPVELevelId() != -1; }

std::int64_t March::getCurPVELevelId() const {
  const auto found = getMarchListByFilter(
      [](const MarchVO& march) { return march.isCampaign() && march.marchStatus != Status::INACTIVE; });
  return found.empty() ? -1 : found.front()->levelId;
}

}  // namespace vellgard
