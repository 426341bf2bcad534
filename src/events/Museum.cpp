/*
 * Keeps the event counts, events and artifact categories of three kinds of museum, and settles a
 * claimed event in the bag and the armoury. The seed sets the counts, from which the HUD's icon
 * and the mark on the building follow. GetEvents and GetArtifactCategory fetch the details, store
 * what they parse and then call back; an answer that is not ok calls nobody back. OnClaimEventOk
 * works on the stored events: it credits the rewards, takes the pieces and then resets the events.
 */
#include "events/Museum.h"

#include <map>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/view/BuildingDecMgr.h"
#include "core/Global.h"
#include "events/museum/Artifact.h"
#include "events/museum/EventEntity.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "gear_views/GearData.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr char kDecorationPicture[] = "RoundTower_icon2";

std::string text(const std::string& key) { return Datas::getArString(key); }

// The message names the number of batches; a claim whose answer holds no reward reports 0.
void bulkError(std::int64_t batch) {
  ErrorMgr::instance().PushError("", Global::Format(text("SageTower.BulkExchange_Error"), {batch}));
}

}  // namespace

const Museum::Events& Museum::getOrderedEvents() const {
  // Static, because the caller gets a reference that has to outlive the call.
  static const Events none;
  return none;
}

void MuseumImpl::init(const Hash& seed) {
  artifactArray.clear();
  eventsByOrder.clear();
  noEventDes = text("Museum.NoCurrentEvents");
  UpdateEventNum(seed);
}

// Each kind has its own key in the seed; a missing key, or no data, counts as no events.
void MuseumImpl::UpdateEventNum(const Hash& data) {
  for (const auto& [key, type] : {std::pair{"rtEvent", MUSEUM}, std::pair{"reedmereRtEvent", REEDMERE_MUSEUM},
                                  std::pair{"hollowPeaksRtEvent", HOLLOWPEAKS_MUSEUM}}) {
    if (data && data.has(key))
      updateEvent(type, data.child(key).toInt());
    else
      countOf(type) = 0;
  }
}

void MuseumImpl::updateEvent(int towerType, int newEventNum) {
  // Stored first, since the icon and the decoration are both decided from the stored count.
  countOf(towerType) = newEventNum;
  if (towerType != REEDMERE_MUSEUM && towerType != HOLLOWPEAKS_MUSEUM) UpdateRoundTowerIcon();
  UpdateDecoration(towerType);
}

// Gives a reference, so callers can assign through it. Any type other than the two named ones
// shares eventNum, which is also the count behind the HUD's icon.
int& MuseumImpl::countOf(int towerType) {
  if (towerType == HOLLOWPEAKS_MUSEUM) return hollowPeaksEventNum;
  if (towerType == REEDMERE_MUSEUM) return reedmereEventNum;
  return eventNum;
}

// The cast lets reading use the same choice of counter as writing; nothing is changed through it.
int MuseumImpl::getEventNum(int towerType) const { return const_cast<MuseumImpl*>(this)->countOf(towerType); }

void MuseumImpl::UpdateRoundTowerIcon() const {
  if (!GameMain::exists()) return;
  const Ref<MainChrom> hud = GameMain::hud();
  if (!hud) return;
  // The icon depends on the first city, whichever city is on show, whereas UpdateDecoration works
  // on the current one.
  const bool hasMuseum = Building::instance().hasBuildingbyType(GameMain::instance().GetFirstCityId(), MUSEUM);
  hud->setVisibleOfRoundTowerIcon(eventNum >= 1 && hasMuseum);
}

void MuseumImpl::UpdateDecoration(int towerType) {
  if (!GameMain::exists()) return;
  const int cityId = GameMain::instance().getCurCityId();
  Building& buildings = Building::instance();
  BuildingDecMgr& marks = BuildingDecMgr::getInstance();
  // Without events the mark is taken off the building's slot; with one or more it is put there. A
  // city without such a building is left alone in both cases.
  if (countOf(towerType) < 1) {
    if (buildings.hasBuildingbyType(cityId, towerType))
      marks.delDecration(cityId, buildings.getPositionForType(towerType, cityId));
    return;
  }
  if (!buildings.hasBuildingbyType(cityId, towerType)) return;
  BuildingDecorationInfo mark;
  mark.cityId = cityId;
  mark.slotId = buildings.getPositionForType(towerType, cityId);
  mark.buildingType = towerType;
  mark.textureName = kDecorationPicture;
  mark.Type = BuildingDecorationInfo::Lighting;
  marks.addDecration(mark);
}

Museum::Events MuseumImpl::getSeriesEvents() const {
  Events series;
  for (const auto& event : eventsByOrder)
    if (event->isSeries) series.push_back(event);
  return series;
}

Shared<EventEntity> MuseumImpl::FindEventEntity(int eventId) const {
  for (const auto& event : eventsByOrder)
    if (event->id == eventId) return event;
  return {};
}

// An answer that is not ok leaves the earlier events in place, and the callback is not called.
void MuseumImpl::GetEvents(int towerType, Done callback) {
  LoomNet::reqEventDetail(towerType, guard([this, callback = std::move(callback)](const Hash& answer) {
                            if (!answer.child("ok").toBool()) return;
                            ReadEvents(answer);
                            if (callback) callback();
                          }));
}

void MuseumImpl::ReadEvents(const Hash& answer) {
  eventsByOrder.clear();
  const Hash events = answer.at("data.events");
  for (const Hash& entry : events.items()) {
    auto event = makeShared<EventEntity>();
    // An entry that initEvent refuses is left out, so the list can be shorter than the answer's.
    if (event->initEvent(entry)) eventsByOrder.push_back(std::move(event));
  }
  // The note is replaced only when the answer lists no entries at all; an empty note falls back to
  // the general text.
  if (events.items().empty()) {
    const std::string note = answer.at("data.note").toText();
    noEventDes = note.empty() ? text("Museum.NoCurrentEvents") : note;
  }
}

void MuseumImpl::GetArtifactCategory(int towerType, CategoriesDone callback) {
  LoomNet::reqArtifactDetail(towerType, guard([this, callback = std::move(callback)](const Hash& answer) {
                               const auto categories = ReadArtifactCategories(answer);
                               // The stored categories are replaced only by a good answer that
                               // somebody waits for.
                               if (!categories || !callback) return;
                               artifactArray = *categories;
                               callback(artifactArray);
                             }));
}

std::optional<Museum::Categories> MuseumImpl::ReadArtifactCategories(const Hash& answer) {
  constexpr int kDefaultCategories = 10;
  if (!answer.child("ok").toBool()) return std::nullopt;
  std::map<std::string, int> order;
  // An order that comes as an empty record orders nothing, and would leave every category out.
  if (const Hash given = answer.at("data.categoryOrder"); given && given.size() > 0) {
    // The record maps a key such as "c3" to the place at which that category is shown.
    for (const auto& [key, position] : given) order[key] = position.toInt();
  } else {
    // Without a given order, c0 to c9 take the positions 0 to 9.
    Global::Log("Category Order Data Not Found!");
    for (int category = 0; category < kDefaultCategories; ++category) order["c" + std::to_string(category)] = category;
  }
  const Hash icons = answer.at("data.categoryIcon");
  // Keyed by position, not category: artifacts whose categories share a position go into one
  // holder, which keeps the number and icon of the first.
  std::map<int, Shared<ArtifactCategory>> byPosition;
  int largest = 0;
  for (const Hash& entry : answer.at("data.events").items()) {
    const int category = entry.child("category").toInt();
    const std::string key = "c" + std::to_string(category);
    const auto found = order.find(key);
    // A category that the order does not name is left out.
    if (found == order.end()) continue;
    const int position = found->second;
    Shared<ArtifactCategory>& holder = byPosition[position];
    if (!holder) {
      holder = makeShared<ArtifactCategory>();
      holder->category = category;
      holder->iconName = icons && icons.has(key) ? icons.child(key).toText() : " ";
    }
    holder->AddArtifact(entry);
    largest = std::max(largest, position);
  }
  // Sorted once all entries are in, since they arrive in the answer's order.
  for (auto& [position, category] : byPosition) category->Sort();
  Categories sorted;
  // Walks the positions upwards and skips the gaps: with c3 at 0 and c1 at 4 the result is c3
  // followed by c1. Positions below 0 are not reached.
  for (int position = 0; position <= largest; ++position)
    if (const auto found = byPosition.find(position); found != byPosition.end()) sorted.push_back(found->second);
  return sorted;
}

void MuseumImpl::RefreshAllArtifactRequirePieces() {
  for (const auto& category : artifactArray)
    for (const auto& artifact : category->artifactList) artifact->resetPieces();
}

std::string MuseumImpl::loadArtifactTexture(int category) const {
  return TextureMgr::instance().LoadTileNameFromSetting(std::to_string(category), TextureType::ICON_ITEM);
}

Shared<QVRSprite> MuseumImpl::loadArtifactSprite(int category) const {
  return TextureMgr::instance().GetSpriteFromSetting(std::to_string(category), TextureType::ICON_ITEM);
}

void MuseumImpl::OnClaimEventOk(int eventId, const Hash& result, const Shared<EventEntity>& claimed) {
  if (!result || !result.child("ok").toBool()) return;
  Shared<EventEntity> event = FindEventEntity(eventId);
  // Remembered because the loop over eventsByOrder at the end does not reach such a record, which
  // then needs its own reset.
  const bool dropped = !event;
  // A fetch while the claim was on its way found the event over, but the server has paid the reward and taken the
  // pieces all the same: the answer goes to the record that the claim was made from, so the bag and the armoury
  // hold what the server holds.
  if (!event && claimed && claimed->id == eventId) event = claimed;
  if (!event) return;
  bool corrected = false;
  // The server's batch count has to be taken over before the pieces are subtracted: with 3 needed
  // per batch and 4 batches instead of 5, 12 leave the bag and not 15. The player then sees the
  // error in place of the success message.
  if (result.has("batchCount") && result.child("batchCount").toInt() != event->batch) {
    event->batch = result.child("batchCount").toInt();
    corrected = true;
    bulkError(event->batch);
  }
  // Without a reward nothing is credited and no piece is taken.
  if (!result.has("reward")) return bulkError(0);
  AddLocalItem(result);
  for (const EventEntity::EventPiece& piece : event->pieces) {
    // Gear is removed one by one, by the ids that the answer names, while items only go down in
    // number.
    if (piece.isGear)
      ConsumeGears(ConsumedIds(result, piece.id));
    else
      MyItems::instance().subtractItem(piece.id, int(piece.needNum * event->batch));
  }
  // Done after the bag and armoury have changed, and for every event, since another one may need
  // the same pieces.
  for (const auto& each : eventsByOrder) each->resetEvent();
  if (dropped) event->resetEvent();
  event->resetChangeQuanlity();
  if (!corrected) MenuMgr::Instance().PushMessage(text("Common.actionSucess"));
}

void MuseumImpl::AddLocalItem(const Hash& result) {
  for (const auto& [key, quantity] : result.child("reward")) {
    const int id = std::atoi(key.c_str());
    // Gear listed here is passed over: it comes as full records under "rewardGear", each of which
    // becomes an Arm below.
    if (!GearGDSCS::IsGear(id)) MyItems::instance().AddItem(id, quantity.toInt());
  }
  for (const Hash& record : result.child("rewardGear").values()) {
    const auto arm = makeShared<Arm>();
    arm->Parse(record);
    arm->SetIsNew(true);
    // A record that does not parse as valid is dropped and does not enter the armoury.
    if (arm->IsParseValid()) GearManager::Instance().GearWeaponry().AddArm(arm);
  }
}

std::vector<int> MuseumImpl::ConsumedIds(const Hash& result, int gearId) {
  std::vector<int> ids;
  const Hash listed = result.at("consumeGear").child(std::to_string(gearId));
  // No list for this gear means that nothing is consumed.
  if (!listed) return ids;
  for (const Hash& id : listed.values()) ids.push_back(id.toInt());
  return ids;
}

void MuseumImpl::ConsumeGears(const std::vector<int>& gearPlayerIds) {
  Weaponry& armoury = GearManager::Instance().GearWeaponry();
  for (const int id : gearPlayerIds) {
    Global::Log("idStr:" + std::to_string(id));
    const Shared<Arm> arm = armoury.GetArm(id);
    // An id that the armoury does not hold is skipped, and the rest are still removed.
    if (!arm) continue;
    // The arm is held in both places, so it has to leave both; the shared pointer keeps it alive
    // between the two calls.
    armoury.RemoveArm(arm);
    GearData::Instance().RemoveArm(arm);
  }
}

}  // namespace vellgard
