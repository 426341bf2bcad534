/*
 * Holds the shared state behind deploying a knight and troops to the ladder war, works out how
 * much room the selected soldiers leave, and sends the deployment. Loading reads the model
 * LadderWar, then sets the capacities, counts the selection and sets the row limits, in that
 * order, because the count needs the capacities and the limits need the count. Sending builds its
 * fields from the same rows and the pending pick; an accepted answer is written back into
 * LadderWar, General and Barracks.
 */
#include "quests/LadderWarUIData.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "gear/GearManager.h"
#include "knights/General.h"
#include "march/March.h"
#include "net/http/LoomNet.h"
#include "quests/LadderWar.h"
#include "troops/Barracks.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kIdle = 1, kOnLadder = 11;

// An empty pointer means that no state exists. Code that must not create one tests this holder
// instead of calling instance().
std::unique_ptr<LadderWarUIData>& holder() {
  static std::unique_ptr<LadderWarUIData> state;
  return state;
}

// Sworn troops are counted with the tactics troops, so they too fill the cadre before the march.
bool isTactics(const TroopInfo& row) { return row.IsTacticsTroop() || row.IsSwornTroop(); }

void setStatus(int cityId, int knightId, int status) {
  if (cityId > 0 && knightId > 0) General::instance().setGeneralStatus(cityId, knightId, status);
}

}  // namespace

LadderWarUIData& LadderWarUIData::instance() {
  if (!holder()) holder() = std::make_unique<LadderWarUIData>();
  return *holder();
}

void LadderWarUIData::Free() { holder().reset(); }

void LadderWarUIData::useTroops(std::vector<Shared<TroopInfo>> rows) {
  std::ranges::sort(rows, &TroopInfo::CompareByLevelAndType);
  troopList = std::move(rows);
}

void LadderWarUIData::InitWithData() {
  LadderWar& war = LadderWar::instance();
  knightID = war.KnightId();
  cityID = LadderWar::CityId();
  UpdateGeneralListData(knightID);
  useTroops(war.GetTroopList());
  UpdateMaxTroops();
  CalcTroops();
  UpdateTroopLimit();
}

void LadderWarUIData::UpdateGeneralListData(int kinghtId) {
  generalList = General::instance().getLadderWarKinghtList(kinghtId);
}

void LadderWarUIData::refreshGeneral() {
  generalList.clear();
  knightID = LadderWar::instance().KnightId();
  cityID = LadderWar::CityId();
  UpdateGeneralListData(knightID);
}

// A pending pick of knight and city is counted against zero deployed soldiers; without one, the
// knight and the soldiers already deployed are the base.
void LadderWarUIData::refreshTroop() {
  LadderWar& war = LadderWar::instance();
  troopList.clear();
  war.refreshTroopList();
  std::int64_t tactics = 0, basic = 0;
  if (war.TempKnightId() >= 1 && war.TempCityId() >= 1) {
    knightID = war.TempKnightId();
    cityID = war.TempCityId();
  } else {
    knightID = war.KnightId();
    cityID = LadderWar::CityId();
    tactics = war.TacticsTroopNum();
    basic = war.TroopNum();
  }
  useTroops(war.GetTroopList());
  UpdateMaxTroops();
  CalcTroops(tactics, basic);
  UpdateTroopLimit();
}

void LadderWarUIData::UpdateMaxTroops() {
  // With no knight chosen both capacities are zero, and neither the knight nor the march is looked
  // up.
  if (knightID < 1) {
    maxTroops = maxCadreTroops = 0;
    return;
  }
  const Shared<Knight> knight = GearManager::Instance().GearKnights().GetKnight(knightID);
  maxTroops = March::getTroopMax(cityID, knight, true, true, Constant::MarchType::LADDERWAR, knightID);
  // Only a legendary hero leads a cadre. For other knights the capacity is 0, which leaves tactics
  // soldiers to count against the march.
  maxCadreTroops = knight && knight->IsLegendaryHero() ? General::instance().GetTacticalCapacity(knightID, true) : 0;
}

void LadderWarUIData::CalcTroops() {
  const LadderWar& war = LadderWar::instance();
  CalcTroops(war.TacticsTroopNum(), war.TroopNum());
}

void LadderWarUIData::CalcTroops(std::int64_t tacticsTroopNum, std::int64_t troopNum) {
  selectedTacticsTroops = selectedTroops = selectedBasicTroops = 0;
  for (const auto& row : troopList) {
    if (row->selectNum < 1) continue;
    // The cut is written back to the row, so the request sends it too: 500 selected with 300 owned
    // becomes 300.
    if (row->selectNum > row->owned) row->selectNum = int(std::min<std::int64_t>(row->owned, INT32_MAX));
    selectedTroops += row->selectNum;
    (isTactics(*row) ? selectedTacticsTroops : selectedBasicTroops) += row->selectNum;
  }
  CalcCadreTroops();
  CalcTroopSpare(tacticsTroopNum, troopNum);
}

// The cadre takes tactics soldiers up to its capacity; the rest count against the march capacity.
void LadderWarUIData::CalcCadreTroops() {
  // With a cadre capacity of 100, 40 deployed in it and 80 selected, the sum is 120: 20 exceed the
  // cadre and 60 still fit.
  const std::int64_t tactics = selectedTacticsTroops + existCadreTroops;
  if (tactics > maxCadreTroops) {
    exceededTacticsTroops = tactics - maxCadreTroops;
    cadreTacticsTroops = maxCadreTroops - existCadreTroops;
  } else {
    exceededTacticsTroops = 0;
    cadreTacticsTroops = selectedTacticsTroops;
  }
}

void LadderWarUIData::CalcTroopSpare(std::int64_t tacticsTroopNum, std::int64_t troopNum) {
  // Deployed tactics soldiers beyond the cadre capacity count as basic ones. Capacity 100 with 130
  // tactics and 50 basic deployed gives 100 in the cadre and 80 in the march.
  if (maxCadreTroops < tacticsTroopNum) {
    existCadreTroops = maxCadreTroops;
    existBasicTroops = tacticsTroopNum + troopNum - maxCadreTroops;
  } else {
    existCadreTroops = tacticsTroopNum;
    existBasicTroops = troopNum;
  }
  // This goes below zero under the same condition that makes IsOverTroopLimit true.
  troopSpare = maxTroops - selectedBasicTroops - exceededTacticsTroops - existBasicTroops;
  // Tactics soldiers may use free cadre places and then march places: capacity 500, 100 selected,
  // 150 deployed and a march spare of 700 leave 950.
  tacticsTroopSpare = maxCadreTroops - cadreTacticsTroops - existCadreTroops + troopSpare;
}

void LadderWarUIData::UpdateTroopLimit() {
  for (const auto& row : troopList) {
    // The spare already has this row's selection taken off, so it is added back: a spare of 30
    // with 20 selected allows 50 in total. The clamp then keeps the limit between zero and what is
    // owned.
    const std::int64_t room = (isTactics(*row) ? tacticsTroopSpare : troopSpare) + row->selectNum;
    row->limit = int(std::clamp<std::int64_t>(room, 0, std::min<std::int64_t>(row->owned, INT32_MAX)));
  }
}

Hash LadderWarUIData::marchFields() {
  LadderWar& war = LadderWar::instance();
  Hash fields = Hash::make();
  // A new or replacing knight is sent with the picked ids; otherwise only the troops of the
  // current city change.
  if (war.IsAppointmentKnight() || war.IsReplaceKnight()) {
    fields.setLeaf("type", war.IsAppointmentKnight() ? "appointmentKnight" : "replaceKnight");
    fields.setLeaf("kid", std::to_string(war.TempKnightId()));
    fields.setLeaf("cid", std::to_string(war.TempCityId()));
  } else {
    fields.setLeaf("type", "troops");
    fields.setLeaf("cid", std::to_string(cityID));
  }
  fields.setLeaf("userId", std::to_string(Datas::Instance().tvuid()));
  fields.setLeaf("eventId", std::to_string(war.LadderWarEventId()));
  if (war.IsTroopLoss() == 0 && war.IsChangeDefTroop() == 0) fields.setLeaf("ladderType", "1");
  for (const auto& row : troopList)
    if (row->selectNum > 0) fields.setLeaf("u" + std::to_string(row->typeId), std::to_string(row->selectNum));
  return fields;
}

void LadderWarUIData::excuteMarch() {
  FieldTable table;
  for (const HashEntry& entry : marchFields()) table[entry.key] = Value(entry.node.toText());
  // The state may be freed before the answer comes, so the callback looks it up again and drops
  // the answer if none exists.
  LoomNet::reqLadderWarTroops(table, [](const Hash& answer) {
    if (holder()) holder()->applyAnswer(answer);
  });
}

void LadderWarUIData::applyAnswer(const Hash& answer) {
  if (!answer.child("ok").toBool()) return;
  LadderWar& war = LadderWar::instance();
  // The pick is dropped only once the realm has taken it: after a refusal the same deployment may be sent again,
  // where a pick dropped beforehand made the next send a change of troops for a defence that does not stand.
  war.setTempKnightId(0);
  war.setTempCityId(0);
  if (war.IsTroopLoss() == 0 && war.IsChangeDefTroop() == 0) isChange1 = false;
  ClearTroopSelect();
  const int newKnight = answer.child("knightId").toInt(), newCity = answer.child("cityId").toInt();
  // Read before the setters below, while the model still names the former city and knight.
  const bool deployed = LadderWar::CityId() != 0 || war.KnightId() != 0;
  if (!(deployed && newKnight == war.KnightId())) {
    // The former knight is released before its ids are overwritten; afterwards it could no longer
    // be found here.
    if (deployed) setStatus(LadderWar::CityId(), war.KnightId(), kIdle);
    war.setCityId(newCity);
    war.setKnightId(newKnight);
    setStatus(newCity, newKnight, kOnLadder);
  }
  // The city is read from the model after the change above, so the units are booked to the newly
  // deployed city.
  for (const HashEntry& entry : answer.child("ladderwartroop"))
    Barracks::instance().updateUnitsToSeed(Global::INT32(Value(entry.key)), entry.node.toLong(), LadderWar::CityId());
  war.setTacticsTroopNum(answer.at("troopsinfo.tacticsTroopNum").toInt());
  war.setTroopNum(answer.at("troopsinfo.troopNum").toInt());
  if (const auto menu = MenuMgr::Instance().getMenu("LeaderboardMenu")) menu->SendMenuMessage("RefreshLadderWar");
  UpdateSeed::instance().update_seed_ajax(true);
}

}  // namespace vellgard
