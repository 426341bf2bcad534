#include "tutorial/first_time/FTELocalServer.h"

#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "city/Building.h"
#include "city/CityQueue.h"
#include "city/MyCitiesController.h"
#include "core/Singleton.h"
#include "core/constants/World.h"
#include "economy/Research.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "march/March.h"
#include "march/MarchMenuUIData.h"
#include "net/http/LoomNet.h"
#include "quests/Quests.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TroopRules.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEMgr.h"

namespace vellgard {
namespace {

namespace Data = FTEConstant::Data;
using namespace FTEConstant::Step;

constexpr int kTechnology = 1;
constexpr int kFarm = 1, kHouse = 5, kAcademy = 11, kRallyPoint = 12, kBarracks = 13;
constexpr int kSecondLevel = 2;
constexpr std::int64_t kShopFeatureStart = 1319190711, kShopFeatureEnd = 1319589067;

/// The shop's order of items and their prices, as the tutorial's shop shows them.
constexpr std::pair<int, int> kShop[] = {
    {599, 5},     {401, 100},   {911, 30},    {912, 90},    {351, 50},    {355, 100},   {922, 90},    {923, 10},
    {9, 9},       {1, 1},       {2, 5},       {3, 10},      {4, 20},      {5, 50},      {6, 80},      {7, 120},
    {361, 8},     {362, 30},    {363, 100},   {262, 60},    {261, 10},    {272, 60},    {901, 30},    {1025, 10},
    {1035, 10},   {1015, 10},   {1045, 10},   {1005, 10},   {1026, 55},   {1036, 55},   {1016, 55},   {1046, 55},
    {1006, 55},   {1027, 95},   {1037, 95},   {1017, 95},   {1047, 95},   {1007, 95},   {121, 8},     {122, 50},
    {131, 8},     {132, 50},    {111, 8},     {112, 50},    {141, 8},     {142, 50},    {101, 45},    {102, 280},
    {10003, 350}, {10004, 225}, {10011, 450}, {10009, 400}, {10008, 120}, {10010, 270}, {10001, 305}, {10002, 325}};

Hash shopAnswer() {
  const Hash order = Hash::make();
  for (const auto& [item, price] : kShop) order.push(Hash{{"itemId", item}, {"origPrice", price}});
  const Hash inventory{{"i1", "5"},   {"i2", "2"},   {"i111", "1"}, {"i121", "1"}, {"i131", "1"},
                       {"i141", "1"}, {"i599", "1"}, {"i922", "1"}, {"i923", "1"}};
  const Hash data{{"shopOrder", order},
                  {"featuredOrder", Hash::make()},
                  {"featureInfo",
                   Hash{{"i599", Hash{{"price", 3}, {"startTime", kShopFeatureStart}, {"endTime", kShopFeatureEnd}}}}},
                  {"inventory", inventory},
                  {"gems", "10"}};
  return {{"ok", true}, {"data", data}};
}

int cityId() { return GameMain::exists() ? GameMain::instance().getCurCityId() : 0; }

std::int64_t field(const engine::WebForm& form, std::string_view name) {
  const std::string* value = form.find(name);
  return value ? std::atoll(value->c_str()) : 0;
}

/// The training order as the realm would take it; the troops come when the tutorial's wait is over. The ruler's might
/// is told as it stands, as the realm tells it, for the barracks set it from every answer to an order.
Hash trainAnswer(const engine::WebForm& form, std::int64_t now) {
  return {{"ok", true},
          {"might", GameMain::getSeed().at("player.might").toLong()},
          {"trainingId", field(form, "tid")},
          {"timeNeeded", Data::Train_Time},
          {"initTS", now},
          {"status", 1},
          {"canCancel", 0},
          {"reqmicrotime", now},
          {"resmicrotime", now}};
}

/// As long as the march dialog said the way would take, at the pace of the troops sent.
std::int64_t travelTime(const Hash& home, const engine::WebForm& form, std::int64_t sent) {
  const Shared<TroopInfo> troop = Barracks::instance().GetTroopInfo(Data::First_Troop);
  if (!troop || sent <= 0) return Data::March_Time;
  troop->selectNum = int(std::min<std::int64_t>(sent, INT32_MAX));
  const double distance = std::hypot(double(field(form, "xcoord") - home.child("a2").toInt()),
                                     double(field(form, "ycoord") - home.child("a3").toInt()));
  return MarchMenuUIData::travelSeconds({troop}, distance,
                                        GameMain::exists() ? MarchBonuses::ofPlayer() : MarchBonuses{});
}

/// The march that the tutorial shows on its way, until the realm sends the real one at the tutorial's end.
Hash marchAnswer(const engine::WebForm& form, std::int64_t now) {
  const int city = cityId();
  const Hash home = GameMain::getSeed().at("cities.a0");
  const std::int64_t sent = field(form, fmt::format("u{}", Data::First_Troop));
  const std::int64_t way = travelTime(home, form, sent);
  const Hash camp = FTELocalServer::firstCamp();
  const bool atCamp =
      field(form, "xcoord") == camp.child("x").toInt() && field(form, "ycoord") == camp.child("y").toInt();
  const Hash march{{"marchId", Data::March_Id},
                   {"marchType", Constant::MarchType::ATTACK},
                   {"marchStatus", Constant::MarchStatus::OUTBOUND},
                   {"fromCityId", city},
                   {"fromXCoord", home.child("a2").toInt()},
                   {"fromYCoord", home.child("a3").toInt()},
                   {"toCityId", 0},
                   {"toXCoord", field(form, "xcoord")},
                   {"toYCoord", field(form, "ycoord")},
                   {"toTileType", 51},
                   {"toTileLevel", atCamp ? camp.child("level").toInt() : 1},
                   {"marchUnixTime", now},
                   {"destinationUnixTime", now + way},
                   {"returnUnixTime", now + 2 * way},
                   {"knightId", field(form, "kid")},
                   {"marchSkinTypeId", 0},
                   {"Fx_ID", 0}};
  // The tutorial's city has its first troops alone.
  march.set(fmt::format("unit{}Count", Data::First_Troop), sent);
  const std::int64_t left = Barracks::instance().getUnitCountForType(Data::First_Troop, city) - sent;
  const Hash units{{fmt::format("u{}", Data::First_Troop), std::max<std::int64_t>(0, left)}};
  return {{"ok", true}, {"march", march}, {"updateCityUnits", Hash{{fmt::format("c{}", city), units}}}};
}

}  // namespace

Hash FTELocalServer::firstCamp() {
  const Hash named = GameMain::getSeed().at("fte.camp");
  if (named && named.has("x") && named.has("y"))
    return {{"x", named["x"].toInt()}, {"y", named["y"].toInt()}, {"level", std::max(1, named.child("level").toInt())}};
  const Hash home = GameMain::getSeed().at("cities.a0");
  return {{"x", home.child("a2").toInt() + Data::Camp_OffsetX},
          {"y", home.child("a3").toInt() + Data::Camp_OffsetY},
          {"level", 1}};
}

void FTELocalServer::claimQuest(int quest) {
  // A quest that the city has claimed already would pay its rewards twice, as the tutorial answers its claims itself.
  if (GameMain::getSeed().at(fmt::format("quests.q{}", quest))) return;
  Quests::instance().getReward(quest);
}

FTELocalServer& FTELocalServer::getInstance() { return PerSession<FTELocalServer>::get(); }

Hash FTELocalServer::doRequest(const std::string& url, const engine::WebForm& form) const {
  if (!fmgr) return {};
  const std::string& base = LoomNet::getBaseURL();
  const std::string_view name = url.starts_with(base) ? std::string_view(url).substr(base.size()) : url;
  return handlerSeedByStep(fmgr->curStep, name, form);
}

Hash FTELocalServer::handlerSeedByStep(int, std::string_view name, const engine::WebForm& form) {
  const std::int64_t now = GameMain::unixtime();
  if (name == "train.php") return trainAnswer(form, now);
  if (name == "march.php") return marchAnswer(form, now);
  if (name == "construct.php")
    return {{"ok", true},
            {"buildingId", std::int64_t{0}},
            {"timeNeeded", Data::Build_Time},
            {"reqmicrotime", now},
            {"resmicrotime", now}};
  if (name == "research.php")
    return {{"ok", true},          {"techId", kTechnology}, {"timeNeeded", std::int64_t{Data::Research_Time}},
            {"reqmicrotime", now}, {"resmicrotime", now},   {"help_cur", 0},
            {"help_max", 0}};
  if (name == "quest.php" || name == "speedupResearch.php" || name == "speedupUseGems.php") return {{"ok", true}};
  if (name == "itemChest.php") {
    const Hash items{{"i1", 2},   {"i2", 1},   {"i111", 1}, {"i121", 1},
                     {"i131", 1}, {"i141", 1}, {"i922", 1}, {"i923", 1}};
    return {{"ok", true}, {"items", items}};
  }
  // The refresh fails quietly, and its caller tries again later as after any failure.
  if (name == "updateSeed.php") return {{"ok", false}, {"error_code", "0"}};
  if (name == "showShop.php") return shopAnswer();
  return {};
}

Hash FTELocalServer::slot(int position) const {
  return seed.at(fmt::format("buildings.city{}", cityId())).child(fmt::format("pos{}", position));
}

void FTELocalServer::setSlot(int position, int type, int level) const {
  const Hash city = seed.ensure("buildings").ensure(fmt::format("city{}", cityId()));
  city.set(fmt::format("pos{}", position),
           Hash::array({std::to_string(type), std::to_string(level), std::to_string(position), std::string("0")}));
}

void FTELocalServer::setSlotLevel(int position, int level) const {
  if (const Hash record = slot(position)) record.setLeaf("a1", std::to_string(level));
}

int FTELocalServer::firstInitSeed(int step) {
  seed = GameMain::getSeed();
  int level = kCityLevel, last = step;
  while (step >= 0) {
    last = step;
    level = fillSeedByStep(step);
    if (!fmgr || step == fmgr->curStep) break;
    step = fmgr->getNextStepBy(step);
  }
  readyForNextFTEModule(step < 0 ? 0 : last / 100);
  return level;
}

int FTELocalServer::fillSeedByStep(int step) {
  if (!seed) return kCityLevel;
  switch (step) {
    case MAP_1:
      setSlot(Data::Slot_Academy, kAcademy, 1);
      if (!slot(Data::Slot_Farm)) setSlot(Data::Slot_Farm, kFarm, 1);
      // The barracks and the rally point stand ready for the first troops and their march.
      if (!slot(Data::Slot_Barracks)) setSlot(Data::Slot_Barracks, kBarracks, 1);
      if (!slot(Data::Slot_RallyPoint)) setSlot(Data::Slot_RallyPoint, kRallyPoint, 1);
      claimQuest(Data::Quest_Farm_Id);
      claimQuest(Data::Quest_BuildAcademy_Id);
      break;
    case TASK_1_CLICK_QUESTS:
      // The cottage was paid for when its work began, unless the city has it already.
      if (slot(Data::Slot_House).child("a0").toInt() != kHouse) Building::instance().pay(kHouse, 1, cityId());
      setSlot(Data::Slot_House, kHouse, 1);
      if (GameMain::exists()) GameMain::instance().onBuildingFinish(Data::Slot_House, kHouse, 1, 0);
      break;
    case TASK_1_CLICK_HOME:
      claimQuest(Data::Quest_Comoplete_Id1);
      break;
    case UP_BUILD_CLICK_FARM:
      return kFieldLevel;
    case TASK_2_CLICK_QUEST:
      raiseFarm();
      return kFieldLevel;
    case TASK_2_CLICK_HOME:
      // Only the farm's quest, which the ruler claimed here; the next one is claimed with the chest's, near the end,
      // and claiming it now would show its hourglass after a restart before the tutorial gives it.
      claimQuest(Data::Quest_FarmLevel_Id);
      break;
    case BUILD_ACADEMY_COMPLETE:
      setSlot(Data::Slot_Academy, kAcademy, 1);
      if (GameMain::exists()) GameMain::instance().onBuildingFinish(Data::Slot_Academy, kAcademy, 1, 0);
      break;
    case UP_TECH_WAIT:
      // The research was paid for when it began, unless it is known or under way already.
      if (seed.at(fmt::format("tech.tch{}", kTechnology)).toInt() < 1 &&
          !Research::instance().getItemAtQueue(0, cityId()))
        Research::pay(kTechnology, 1, cityId());
      // Only a tutorial that stands before the speed-up needs the research to speed up.
      if (fmgr && fmgr->curStep == SPEED_UP_OPEN) {
        const std::int64_t now = GameMain::unixtime();
        const Hash queue = seed.ensure("queue_tch").ensure(fmt::format("city{}", cityId()));
        queue.set("a0", Hash::array({std::to_string(kTechnology), std::string("1"), std::to_string(now),
                                     std::to_string(now + Data::Research_Time), std::string("0"),
                                     std::to_string(Data::Research_Time), std::string()}));
        Research::instance().init(seed);
      }
      break;
    case SPEED_UP_CLICK_INSTANT:
      seed.ensure("tech").setLeaf(fmt::format("tch{}", kTechnology), "1");
      Research::instance().updateAllTVO();
      break;
    case LEVEL_UP_OK:
      seed.ensure("xp").setLeaf("lvl", std::to_string(kSecondLevel));
      seed.ensure("player").setLeaf("title", kSecondLevel);
      QVRPlayer::CurrentPlayer().Title = kSecondLevel;
      claimQuest(Data::Quest_LeveUPId);
      break;
    case ITEMS_CLICK_USE:
      MyItems::instance().Use(Data::Used_ItemId);
      break;
    case TRAIN_WAIT:
      // The order was paid for when it was given; troops at home or on their way were paid for already.
      if (Barracks::instance().getUnitCountForType(Data::First_Troop, cityId()) == 0 && !firstMarch())
        troops::payForOrder("u", Data::First_Troop, Data::First_Troops, cityId());
      addFirstTroops();
      break;
    case MARCH_SENT:
      sendFirstMarch();
      break;
    case END_NPC_3:
      // What the last words but one claimed, as the ruler heard them.
      for (const int quest : {Data::Quest_UseChestId, Data::Quest_ResearchId, Data::Quest_Detail_Id1})
        claimQuest(quest);
      break;
    default:
      break;
  }
  return kCityLevel;
}

void FTELocalServer::raiseFarm() const {
  const Hash farm = slot(Data::Slot_Farm);
  if (!farm || farm.child("a1").toInt() >= kSecondLevel) return;
  // Its upgrade was paid for when the work began.
  Building::instance().pay(kFarm, kSecondLevel, cityId());
  setSlotLevel(Data::Slot_Farm, kSecondLevel);
}

Shared<MarchVO> FTELocalServer::firstMarch() { return March::instance().getMarchInTotalCitites(Data::March_Id); }

void FTELocalServer::sendFirstMarch() {
  // The militia left with the first knight free to lead them, against the camp that the march dialog showed.
  const int city = cityId();
  const std::int64_t troops = Barracks::instance().getUnitCountForType(Data::First_Troop, city);
  if (firstMarch() || troops <= 0) return;
  const General::List knights = General::instance().marchKnights();
  const Hash camp = firstCamp();
  engine::WebForm form;
  form.add("xcoord", camp["x"].toInt())
      .add("ycoord", camp["y"].toInt())
      .add(fmt::format("u{}", Data::First_Troop), troops);
  if (!knights.empty()) form.add("kid", knights.front()->knightId);
  March::instance().addSentMarch(marchAnswer(form, GameMain::unixtime()));
}

void FTELocalServer::readyForNextFTEModule(int module) {
  if (!seed) seed = GameMain::getSeed();
  if (!seed) return;
  if (module == FTEConstant::Module::TASK_2) raiseFarm();
  if (module == FTEConstant::Module::LEVEL_UP) seed.ensure("xp").setLeaf("lvl", std::to_string(kSecondLevel));
}

void FTELocalServer::addFirstTroops() {
  // As the refresh after the order's end would bring them; once only, however often the steps are gone through.
  const int city = cityId();
  if (Barracks::instance().getUnitCountForType(Data::First_Troop, city) > 0) return;
  Barracks::instance().addUnitsToSeed(Data::First_Troop, Data::First_Troops, city);
  // Trained troops add their might to the ruler's, as the realm counts it when it gives them at the tutorial's end.
  const int each =
      GDS_Troop::instance().GetAttributeFromAttrType("u", Data::First_Troop, Constant::TroopAttrType::MIGHT);
  troops::setMight(GameMain::getSeed().at("player.might").toLong() + std::int64_t{each} * Data::First_Troops);
}

void FTELocalServer::fillFTEEndData(const Hash& answer) {
  seed = GameMain::getSeed();
  if (!seed) return;
  // The march that the tutorial showed gives way to the one that the realm has sent.
  March& marches = March::instance();
  if (const auto shown = marches.getMarchInTotalCitites(Data::March_Id)) marches.finish(shown);
  if (answer["march"]) marches.addSentMarch(answer);
  for (const auto& [position, id] : answer["buildings"]) {
    // A slot that the city lacks is left alone rather than made up.
    if (const Hash record = seed.at(fmt::format("buildings.city{}", cityId())).child("pos" + position))
      record.setLeaf("a3", id.toInt());
  }
  if (const Hash city = seed.at("cities.a0"); city && answer.has("map")) {
    const Hash map = answer["map"];
    city.setLeaf("a2", map["xCoord"].value());
    city.setLeaf("a3", map["yCoord"].value());
    city.setLeaf("a4", map["provinceId"].value());
  }
  // The tutorial's quests were claimed here alone, and perhaps forgotten by a restart: the realm tells which it holds.
  if (const Hash claimed = answer["quests"]) {
    const Hash quests = seed.ensure("quests");
    for (const auto& [quest, value] : claimed) quests.setLeaf(quest, value.value());
    Quests::instance().validQuests(false);
    Quests::instance().checkAfterValid();
  }
  CityQueue::instance().SyncWithSeed();
  MyCitiesController::Init(seed);
}

}  // namespace vellgard
