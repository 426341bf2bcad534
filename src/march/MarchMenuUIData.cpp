/*
 * Holds the state behind the march dialog: target, kind of march, knight, troops and cargo, and
 * turns it into a form for the realm. InitWithData fills everything from the menu's data and must
 * run first; after that a change of type or knight recomputes the troop limit, which in turn sets
 * how far each troop's amount may go. The dialog's figures, obstacle and the forms are all derived
 * from the same selection, so they agree as long as the limits are shared out again after each
 * change.
 */
#include "march/MarchMenuUIData.h"

#include <cmath>

#include "alliance/AllianceExtInfo.h"
#include "alliance/AllianceRequest.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/WarHallDataController.h"
#include "chat/ChatRows.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "knights/General.h"
#include "march/Attack.h"
#include "march/March.h"
#include "march/MarchSkinDataManager.h"
#include "quests/LadderWar.h"
#include "troops/Barracks.h"

namespace vellgard {
namespace {

namespace Type = Constant::MarchType;

// Values of a troop's actType that travelSeconds counts as mounted; every other value goes on
// foot.
constexpr int kSupply = 1, kHorse = 2;

std::vector<std::int64_t> presetAmounts(std::string_view list) {
  std::vector<std::int64_t> amounts;
  while (!list.empty()) {
    // Without a further comma, find gives npos, which is cut to the rest of the text. "100,250"
    // yields 100, then 250; a trailing comma adds no entry, and an empty list yields no amounts.
    const auto length = std::min(list.find(','), list.size());
    amounts.push_back(Global::INT64(list.substr(0, length)));
    list.remove_prefix(std::min(length + 1, list.size()));
  }
  return amounts;
}

}  // namespace

// All figures are whole percentages to add to 100. Research counts per level, so ROADS at level 3
// gives foot troops 30, while the two skin buffs are read from the seed for the current city and
// added together.
MarchBonuses MarchBonuses::ofPlayer() {
  const auto level = [](int technology) { return Research::instance().getMaxLevelForType(technology); };
  const auto skin = [](const char* table) {
    const auto path = fmt::format("{}.{}.totalSkinBuffPercent", table, GameMain::instance().getCurCityId());
    return GameMain::getSeed().at(path).toInt();
  };
  return {.footSpeed = 10 * level(Constant::Research::ROADS),
          .horseSpeed = 5 * level(Constant::Research::HORSE),
          .anySpeed = skin("citySkinSpeedBuff") + skin("marchSkinSpeedBuff"),
          .load = 10 * level(Constant::Research::WEIGHT_DIST),
          .allianceLoad = static_cast<int>(std::lround(
              AllianceExtInfo::instance().BuffEffect(Constant::AllianceBuff::ALLIANCETRANSPORTLOAD) * 100))};
}

// A type that is not in the table, such as ATTACK or LADDERWAR, must have a knight and takes no
// cargo. A new type that can go without a knight therefore needs its own row.
MarchKind MarchMenuUIData::kindOf(int type) {
  static constexpr MarchKind kKinds[]{
      {Type::TRANSPORT, MarchKind::Without, true},        {Type::REINFORCE, MarchKind::Optional, false},
      {Type::REASSIGN, MarchKind::Without, true},         {Type::WORLDBOSS, MarchKind::Optional, false},
      {Type::DRAGONBOSS, MarchKind::Optional, false},     {Type::PERSONALBOSS, MarchKind::Optional, false},
      {Type::RALLYBOSS, MarchKind::Optional, false},      {Type::RALLYBOSSJOINTEAM, MarchKind::Optional, false},
      {Type::CAMPAIGN, MarchKind::Optional, false},       {Type::ALLIANCEBOSS, MarchKind::Optional, false},
      {Type::CAMPAIGN_ELITE, MarchKind::Optional, false}, {Type::CAMPAIGN_EPIC, MarchKind::Optional, false}};
  const auto* kind = std::ranges::find(kKinds, type, &MarchKind::type);
  return kind != std::end(kKinds) ? *kind : MarchKind{type, MarchKind::Required, false};
}

// The slowest selected troop sets the pace for all. Foot troops of speed 300 with 20 percent in
// bonuses move at 360, so 10 tiles take 60000 / 360, rounded up to 167 seconds, plus 15 for
// mustering: 182. With no troops selected the result is 0, without the mustering time.
std::int64_t MarchMenuUIData::travelSeconds(const Troops& troops, double distance, const MarchBonuses& bonuses) {
  constexpr int kMustering = 15;
  // A speed is in hundredths of a tile a minute.
  constexpr double kSecondsPerTileAtSpeedOne = 6000;
  std::int64_t slowest = 0;
  for (const auto& troop : troops) {
    if (troop->selectNum <= 0) continue;
    const bool rides = troop->actType == kSupply || troop->actType == kHorse;
    const int percent = 100 + bonuses.anySpeed + (rides ? bonuses.horseSpeed : bonuses.footSpeed);
    // At least 1, as 0 marks that no troop has been seen yet and would also be divided by below.
    const std::int64_t speed = std::max<std::int64_t>(1, std::int64_t(troop->speed) * percent / 100);
    slowest = slowest == 0 ? speed : std::min(slowest, speed);
  }
  if (slowest == 0) return 0;
  return kMustering + std::int64_t(std::ceil(distance * kSecondsPerTileAtSpeedOne / double(slowest)));
}

std::int64_t MarchMenuUIData::loadOf(const Troops& troops, const MarchBonuses& bonuses) {
  std::int64_t load = 0;
  for (const auto& troop : troops) load += std::int64_t(troop->selectNum) * troop->load;
  // The two bonuses multiply each other. 100 troops that carry 20 each, with 10 and 15 percent,
  // take 2000 * 110 * 115 / 10000 = 2530. Dividing last keeps the rounding down to a single step.
  return load * (100 + bonuses.load) * (100 + bonuses.allianceLoad) / 10'000;
}

void MarchMenuUIData::InitWithData(const Hash& data) {
  cityId = GameMain::instance().getCurCityId();
  x = data.child("x").toInt();
  y = data.child("y").toInt();
  showCastarProTime = data.child("showCastarProTime").toBool();
  requestUser = data.child("requestUser").toText();
  rival = data.child("rival").toText();
  // The key's presence decides, not its text: an empty rival still means that the dialog was
  // opened from a tile.
  fromTile = data.has("rival");
  requestId = data.child("requestId").toInt();
  warHallMyBossType = data.child("warHallMyBossType").toInt();
  warHallRallyHallJoinTeam = data.child("warHallRallyHallJoinTeam").toInt();
  levelId = data.child("levelId").toLong();
  distance = data.child("distance").toInt();
  campaignType = data.child("campaignType").toInt();
  ladderWarId = data.child("ladderWarId").toInt();
  attackUserId = data.child("attackUserId").toInt();
  attackServerId = data.child("attackServerId").toInt();
  ladderRank = data.child("rank").toInt();
  worldBossEventId = data.child("eventId").toInt();
  types.clear();
  for (const Hash& offered : data.child("types").items()) types.push_back(offered.toInt());
  bonuses = MarchBonuses::ofPlayer();

  troops = Barracks::instance().GetTroopList();
  if (const std::int64_t requested = data.child("res").toLong(); requested > 0)
    troops = Barracks::instance().GetTroopListWithOutZero(requested);
  else
    std::ranges::stable_sort(troops, std::greater(), [](const auto& troop) { return troop->level; });
  resources = Resource::instance().getTransPortResourceList(cityId, presetAmounts(data.child("resArr").toText()));
  knights = General::instance().marchKnights();
  // Comes after the city, troops and knights are read, because setType works out the troop limit
  // from all three. A fixed "type" wins over "defaultSelectType".
  setType(data.child(data.has("type") ? "type" : "defaultSelectType").toInt());
  // One who joins a rally marches to its leader's castle, where the team gathers, and sets out with him from there: the
  // dialog names that place and the way there, as the march is posted and as its queue names it, not the boss's tile.
  if (const auto& hall = WarHallDataController::instance();
      type == Type::RALLYBOSSJOINTEAM && (hall.GetWarHall_CaptainX() > 0 || hall.GetWarHall_CaptainY() > 0)) {
    x = hall.GetWarHall_CaptainX();
    y = hall.GetWarHall_CaptainY();
  }
  rallyTimes.clear();
  rallyTimeChoice = 0;
  for (const auto& option : RallyBossDataManager::instance().GetRCTimeListData())
    rallyTimes.push_back(option.rallyTime);
  // rallyTimeChoice is an index into this list, so it counts from the shortest time up.
  std::ranges::sort(rallyTimes);
}

void MarchMenuUIData::setType(int newType) {
  type = newType;
  // Back to the first knight, as the old index may have stood for "no knight", which the new type
  // may not allow.
  knightIndex = 0;
  fitRoomToKnight();
}

void MarchMenuUIData::fitRoomToKnight() {
  // The chosen knight's arms and mount let him lead more.
  const GeneralInfoVO* leader = knight();
  const auto gear = leader ? General::instance().gearOf(leader->knightId) : nullptr;
  // The type counts too: ladder marches get no troop boost, and those of the alliance war are
  // capped. A new limit below the present selection does not trim it; obstacle then reports too
  // many troops.
  troopMax = March::getTroopMax(cityId, gear, false, gear != nullptr, type, 0);
  shareOutRoom();
}

// Null stands for no knight: when the type takes none, when nobody is available, or when the index
// is one past the last knight, the extra choice of an Optional type.
const GeneralInfoVO* MarchMenuUIData::knight() const {
  return kind().knight != MarchKind::Without && knightIndex < std::ssize(knights) ? knights[knightIndex].get()
                                                                                  : nullptr;
}

void MarchMenuUIData::stepKnight(int step) {
  const int choices = int(knights.size()) + (kind().knight == MarchKind::Optional ? 1 : 0);
  // Wraps both ways. With 3 knights and an Optional type there are 4 choices, so a step of -1 from
  // index 0 gives (0 - 1 + 4) % 4 = 3, no knight. A step must not go below -choices, or the index
  // could turn negative.
  if (choices > 0) knightIndex = (knightIndex + step + choices) % choices;
  fitRoomToKnight();
}

std::int64_t MarchMenuUIData::troopCount() const {
  std::int64_t count = 0;
  for (const auto& troop : troops) count += troop->selectNum;
  return count;
}

std::int64_t MarchMenuUIData::cargoAmount() const {
  std::int64_t amount = 0;
  // Amounts chosen for a transport stay in the list when the type changes, so they count only
  // while the type takes cargo.
  if (kind().takesCargo)
    for (const auto& resource : resources) amount += resource->selectNum;
  return amount;
}

std::int64_t MarchMenuUIData::seconds() const {
  // A campaign level has no tile to measure to; its distance comes with the dialog's data.
  if (levelId > 0) return travelSeconds(troops, distance, bonuses);
  const engine::Vec2 home = GameMain::instance().getCurCityCoor(cityId);
  return travelSeconds(troops, std::hypot(x - double(home.x), y - double(home.y)), bonuses);
}

bool MarchMenuUIData::strikesAtOnce() const {
  return type == Constant::MarchType::LADDERWAR || type == Constant::MarchType::WORLDBOSS;
}

// Each limit is what that troop could reach if the others stayed as they are. With a maximum of
// 1000 and 600 and 100 selected, 300 are free: the first may go to 900 and the second to 400, or
// to what is owned if that is less. Since the free room is offered to every troop at once, this
// must run again after any amount changes.
void MarchMenuUIData::shareOutRoom() {
  const std::int64_t room = troopMax - troopCount();
  for (const auto& troop : troops)
    troop->limit = int(std::max<std::int64_t>(0, std::min(troop->owned, troop->selectNum + room)));
}

void MarchMenuUIData::selectAll() {
  // Ranks a copy, so that the dialog's own order stays; the entries point to the same troops, and
  // the amounts set below reach both lists.
  Troops ranked = troops;
  std::ranges::stable_sort(ranked, std::greater(),
                           [carry = type == Type::TRANSPORT](const auto& t) { return carry ? t->load : t->attack; });
  std::int64_t room = troopMax;
  for (const auto& troop : ranked) {
    // Fills from the best down. With a limit of 1000 and 700 and 500 owned, the first gives 700,
    // the second 300 and the rest 0. Every amount is overwritten, so nothing needs clearing first.
    troop->selectNum = int(std::min(troop->owned, room));
    room -= troop->selectNum;
  }
  shareOutRoom();
}

void MarchMenuUIData::selectNone() {
  for (const auto& troop : troops) troop->selectNum = 0;
  shareOutRoom();
}

// Gives the text key of the first reason against the march, or an empty string when it may be
// posted. The order decides what the player hears: a free slot and the knight come before troops,
// and troops before cargo.
std::string MarchMenuUIData::obstacle() const {
  if (!Attack::instance().checkOverMarch()) return "ModalAttack.OverMarch";
  if (kind().knight == MarchKind::Required && !knight()) return "March.NeedKnight";
  // With nobody at home there is nothing to choose: the player hears where troops come from.
  if (troopCount() == 0) return troops.empty() ? "March.NoTroopsAtHome" : "March.NeedTroops";
  if (troopCount() > troopMax) return "March.TooManyTroops";
  // Only a transport must carry something; a reassignment may move troops alone.
  if (type == Type::TRANSPORT && cargoAmount() == 0) return "March.NeedCargo";
  if (cargoAmount() > load()) return "March.TooHeavy";
  return {};
}

// The ladder has its own request, so this form names the rival and his rank in place of a type and
// coordinates. Gems are added only when the player pays to end the cooldown.
FieldTable MarchMenuUIData::ladderWarForm(bool payCoolDown) const {
  FieldTable fields;
  const auto add = [&](const std::string& name, std::int64_t number) { fields[name] = std::to_string(number); };
  add("eventId", ladderWarId);
  add("cid", cityId);
  add("mid", March::instance().nextMarchId());
  add("attackUserId", attackUserId);
  add("attackServerId", attackServerId);
  add("rank", ladderRank);
  if (const auto* leader = knight()) add("kid", leader->knightId);
  for (const auto& troop : troops)
    if (troop->selectNum > 0) add(fmt::format("u{}", troop->typeId), troop->selectNum);
  if (payCoolDown) add("gems", LadderWar::instance().ResetAttackGems());
  return fields;
}

// March::executeMarch chooses the request by "_ac", so an alliance war march must carry it and any
// other must not; those send their type instead.
FieldTable MarchMenuUIData::form() const {
  FieldTable fields;
  const auto add = [&](const std::string& name, std::int64_t number) { fields[name] = std::to_string(number); };
  // The war's attack on a castle and its reinforcement of one go by the war's own action, which names the kind.
  if (type == Type::GUILD_PERSONAL_ATTACK)
    fields["_ac"] = "march";
  else if (type == Type::GUILD_REINFORCE_CASTLE)
    fields["_ac"] = "reinforce";
  else
    add("type", type);
  add("xcoord", x);
  add("ycoord", y);
  add("marchSkinTypeId", MarchSkinDataManager::instance().skinInUse());
  for (const auto& troop : troops)
    if (troop->selectNum > 0) add(fmt::format("u{}", troop->typeId), troop->selectNum);
  for (const auto& resource : resources) {
    // Skips cargo left over from another type, which would otherwise be posted with a march that
    // takes none.
    if (!kind().takesCargo || resource->selectNum <= 0) continue;
    add(resource->id == Constant::ResourceType::GOLD ? "gold" : fmt::format("r{}", resource->id), resource->selectNum);
  }
  if (const auto* leader = knight()) add("kid", leader->knightId);
  add("cid", cityId);
  add("mid", March::instance().nextMarchId());
  add("alRequestId", requestId);
  // Must follow the coordinates above, as for a joined rally it overwrites them with the leader's.
  addBossFields(fields);
  if (levelId > 0) {
    add("levelId", levelId);
    // The level's id holds its chapter and map as leading digits: 3012005 belongs to chapter 3 and
    // map 3012.
    add("chapterId", levelId / 1000000);
    add("mapId", levelId / 1000);
  }
  return fields;
}

// The chat line that tells the alliance member his request is being met. It stays empty when the
// march answers no request, is neither reinforcement nor transport, or has no goods to name.
std::string MarchMenuUIData::requestAnswer() const {
  if (requestId == 0 || requestUser.empty()) return {};
  if (type == Constant::MarchType::REINFORCE)
    return Datas::getArString("March.AnswerTroops", {ChatSelf::name(), requestUser});
  if (type != Constant::MarchType::TRANSPORT) return {};
  std::vector<std::int64_t> amounts(9);  // by resource id, as a request holds them
  for (const auto& resource : resources)
    if (resource->id >= 0 && resource->id < std::ssize(amounts))
      amounts[std::size_t(resource->id)] = resource->selectNum;
  const std::string goods = AllianceRequest::ResString(amounts);
  return goods.empty() ? std::string()
                       : Datas::getArString("March.AnswerGoods", {ChatSelf::name(), goods, requestUser});
}

/// Which boss the march is meant for. The boss on the target tile, so that a march meets the one that the player
/// tapped when several stand on the map.
void MarchMenuUIData::addBossFields(FieldTable& fields) const {
  const auto add = [&](const std::string& name, std::int64_t number) { fields[name] = std::to_string(number); };
  if (type == Type::WORLDBOSS) {
    add("eventId", worldBossEventId);
  } else if (type == Type::DRAGONBOSS) {
    const auto& dragons = DragonWorldBossController::instance();
    const auto boss = dragons.GetWorldBossInfo(x, y);
    // With no boss on the tile the current one is meant; an id of 0 sends no field at all.
    if (const int id = boss ? boss->bossId : dragons.GetCurBossId()) add("dragonBossId", id);
  } else if (type == Type::PERSONALBOSS) {
    const auto& personal = PersonalBossController::instance();
    const auto boss = personal.GetWorldBossInfo(x, y);
    if (const int id = boss ? boss->bossId : personal.GetCurBossId()) add("personalBossId", id);
  } else if (type == Type::RALLYBOSS || type == Type::RALLYBOSSJOINTEAM) {
    add("rallyBossId", RallyBossDataManager::instance().currentRallyBossId);
    // 1 starts a rally, 2 joins one. Only the one who starts it sends a rallyTime.
    add("rallyType", type == Type::RALLYBOSS ? 1 : 2);
    if (type == Type::RALLYBOSS && !rallyTimes.empty())
      add("rallyTime", rallyTimes.at(std::min(rallyTimeChoice, rallyTimes.size() - 1)));
    if (type == Type::RALLYBOSSJOINTEAM) {
      const auto& hall = WarHallDataController::instance();
      // setType can switch to joining without moving x and y, so the leader's castle is written
      // here again.
      add("xcoord", hall.GetWarHall_CaptainX());
      add("ycoord", hall.GetWarHall_CaptainY());
    }
  }
}

}  // namespace vellgard
