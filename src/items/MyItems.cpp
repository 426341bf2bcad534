/*
 * Keeps two views of the bag in step: the counts in the seed and the records in one list per group
 * of categories. InitItemList builds the records from the seed; after that gain raises a count and
 * setCount lowers or sets it, each writing the seed before the record. Both first ask notesChange,
 * so an answer older than the last refresh changes nothing. takeRealms compares a whole bag from
 * the server with the seed and sends each difference through those same two methods.
 */
#include "items/MyItems.h"

#include <map>

#include "app/GameMain.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelIconSchemeList.h"
#include "items/ItemSupport.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using namespace items;

constexpr char kCountsChanged[] = "UpdateItem";

/// A record shows at most what 32 bits hold; the seed keeps the whole count.
int shownCount(std::int64_t count) { return engine::saturate<int>(double(count)); }

// Despite its name, the star counts first, then the later order stamp, then the higher id. A
// starred chest stamped 100 comes before an unstarred one stamped 900.
bool isNewerChest(const InventoryInfo& a, const InventoryInfo& b) {
  return std::tie(a.collectStatus, a.order, a.id) > std::tie(b.collectStatus, b.order, b.id);
}

}  // namespace

void MyItems::init(const Hash& seed) {
  seed_ = seed;
  countedAt_ = GameMain::unixtime();
  InitItemList();
}

// Every record is made anew, so one that a caller kept from before no longer follows its count.
void MyItems::InitItemList() {
  for (InventoryList* list :
       {&generalList, &speedList, &attackList, &productList, &chestList, &piecesList, &jewelList, &skillBookList})
    list->clear();
  for (const auto& [key, count] : seed_["items"]) {
    const int id = idOf(key);
    const int category = GetItemCategory(id);
    // Such items get no record and appear in no list, but their count stays in the seed and
    // countForItem still finds it.
    if (category < Category::General || ItemIds::kHidden.has(id)) continue;
    const auto record = makeRecord(id, category);
    record->quant = shownCount(count.toLong());
    record->collectStatus = seed_["items_collect"].child(key).toInt();
    record->order = seed_["items_order"].child(key).toLong();
    record->mayDropGear = seed_["gearItems"].has(key);
    if (category == Category::Piece) record->useInList = false;
    GetListReference(category).push_back(record);
  }
  if (const Hash runes = seed_.at("moon_runes.m2")) moonItemData.SyncData(runes);
}

Shared<InventoryInfo> MyItems::makeRecord(int id, int category) const {
  const auto record = makeShared<InventoryInfo>();
  record->id = id;
  record->category = category;
  record->chestUseLimit = seed_["chestUseLimit"].toInt();
  record->useInList = ItemIds::IsUseable(id) && category != Category::Speed;
  readSellPrice(*record);
  return record;
}

// The castar price wins when both tables name the item. When neither does, the record keeps the
// price it had.
void MyItems::readSellPrice(InventoryInfo& record) const {
  const std::string key = keyOf(record.id);
  if (const Hash inCastar = seed_["items_castar_sell"].child(key))
    record.castarValue = inCastar.toInt();
  else if (const Hash inGold = seed_["items_gold_sell"].child(key))
    record.goldValue = inGold.toInt();
}

void MyItems::UpdateItemCastarValue() {
  for (int category = Category::General; category <= Category::Chest; ++category)
    for (const auto& record : GetListReference(category)) readSellPrice(*record);
}

std::int64_t MyItems::countForItem(int id) const {
  constexpr std::int64_t kMost = std::int64_t{1} << 62;  // Leaves room to add any gain.
  return std::clamp<std::int64_t>(seed_["items"].child(keyOf(id)).toLong(), 0, kMost);
}

InventoryList& MyItems::GetListReference(int category) {
  // The four chest categories share one list, so this test stands before the switch, which has no
  // case for them.
  if (IsCategoryHaveDetail(category)) return chestList;
  switch (category) {
    case Category::Speed:
      return speedList;
    case Category::Attack:
      return attackList;
    case Category::Product:
      return productList;
    case Category::Piece:
      return piecesList;
    case Category::Jewel:
      return jewelList;
    case Category::SkillBook:
      return skillBookList;
    default:
      return generalList;
  }
}

// Sorts the list in place, so GetListReference shows the same order afterwards. Skill books are
// left in the order in which they were added.
InventoryList& MyItems::GetList(int category) {
  InventoryList& list = GetListReference(category);
  if (&list == &chestList)
    std::ranges::sort(list, [](const auto& a, const auto& b) { return isNewerChest(*a, *b); });
  else if (&list != &skillBookList)
    std::ranges::sort(list, [](const auto& a, const auto& b) { return CompareById(*a, *b) < 0; });
  return list;
}

int MyItems::CompareById(const InventoryInfo& a, const InventoryInfo& b) {
  // A star must not lift an item over a run that always precedes it, or the order would go round in a circle.
  const auto starOf = [](const InventoryInfo& item) {
    return item.collectStatus != 0 && !ItemIds::followsAnotherRun(item.id);
  };
  if (starOf(a) != starOf(b)) return starOf(a) ? -1 : 1;
  return ItemIds::compareForDisplay(a.id, b.id);
}

Shared<InventoryInfo> MyItems::GetInventoryInfo(int id, int category) {
  const InventoryList& list = GetListReference(category);
  const auto found = std::ranges::find(list, id, [](const auto& record) { return record->id; });
  return found == list.end() ? Shared<InventoryInfo>() : *found;
}

// The two forms differ in more than the quantity: a new record gets the seed's chest limit here,
// but 0 from the form that adds a single item.
void MyItems::AddItem(int id, int quant) { gain(id, quant, seed_["chestUseLimit"].toInt()); }

void MyItems::AddItem(int id) { gain(id, 1, 0); }

// The held count must be read before the seed is written, since it decides below whether a missing
// record is to be made.
void MyItems::gain(int id, int quant, int chestUseLimit) {
  if (!notesChange()) return;
  const std::int64_t now = GameMain::unixtime(), held = countForItem(id);
  if (const Hash stamps = seed_["items_order"]) stamps.setLeaf(keyOf(id), std::to_string(now));
  seed_.ensure("items").setLeaf(keyOf(id), held + quant);

  const int category = GetItemCategory(id);
  auto record = GetInventoryInfo(id, category);
  // An item held without a record, as a hidden one is, has its count raised in the seed but gets
  // no record and sends no notice.
  if (!record && held != 0) return;
  if (!record) {
    record = GetListReference(category).emplace_back(makeRecord(id, category));
    record->chestUseLimit = chestUseLimit;
    // A chest that the seed names as giving gear may do so however it arrived, bought or won, as it does when
    // the bag is read from the seed.
    const auto chest = GetMystryChestData(id);
    record->mayDropGear = (chest && chest->dropGear == 1) || seed_["gearItems"].has(keyOf(id));
  }
  record->quant = shownCount(held + quant);
  record->order = now;
  notify(kCountsChanged);
}

// The count is read again for the result, because setCount may have declined the change.
int MyItems::subtractItem(int id) {
  if (countForItem(id) < 1) return 0;
  subtractItem(id, 1);
  return shownCount(countForItem(id));
}

void MyItems::subtractItem(int id, int count) { setCount(id, countForItem(id) - count); }

void MyItems::updateMyItemCount(int id, int newCount) { setCount(id, newCount); }

// Sets only an item that the seed already lists, and takes a negative count as 0. At 0 the record
// leaves its list while the seed keeps the entry, so a later gain finds nothing held and makes a
// fresh record.
void MyItems::setCount(int id, std::int64_t count) {
  if (!seed_["items"].has(keyOf(id)) || !notesChange()) return;
  count = std::max<std::int64_t>(count, 0);
  seed_["items"].setLeaf(keyOf(id), count);
  if (const auto record = recordOf(id)) {
    record->quant = shownCount(count);
    if (count == 0) std::erase(GetListReference(record->category), record);
  }
  notify(kCountsChanged);
}

bool MyItems::takeRealms(const Hash& realms, std::int64_t moment,
                         const std::function<std::int64_t(int)>& heldHereOnly) {
  if (!realms) return false;
  std::map<int, std::int64_t> counts;
  for (const auto& [key, count] : realms) counts[idOf(key)] = std::max<std::int64_t>(count.toLong(), 0);
  // Adds the items that only this bag holds, at 0, without touching the realm's numbers. The map
  // is also a copy, so gain and setCount can write to the seed while the loop below runs.
  for (const auto& [key, count] : seed_["items"]) counts.try_emplace(idOf(key), 0);
  bool changed = false;
  for (auto [id, count] : counts) {
    if (id <= 0) continue;
    // If the realm has 3, this device alone holds 1 and the bag shows 5, the target is 4 and
    // setCount lowers it. Without the extra 1 the loan would be taken away.
    if (heldHereOnly) count += heldHereOnly(id);
    const std::int64_t held = countForItem(id);
    if (count > held)
      gain(id, engine::saturate<int>(double(count - held)), seed_["chestUseLimit"].toInt());
    else if (count < held)
      setCount(id, count);
    changed |= count != held;
  }
  // The counts now hold every reward filed until then, as those of a seed do, and the changes of every answer to an
  // earlier post.
  countedAt_ = std::max(countedAt_, moment);
  // The loop's own changes pass through notesChange, so the refresh is marked as taken only after
  // them.
  counts_.taken();
  return changed;
}

bool MyItems::notesChange() { return counts_.note(); }

// Changes the record alone, not the seed's "items_collect"; an item with no count in the seed
// always ends unstarred.
void MyItems::changeIteamStaus(int id, int collect) {
  const auto record = recordOf(id);
  if (!record) return;
  record->collectStatus = seed_["items"].child(keyOf(id)).hasValue() ? collect : 0;
  notify("ChangeCollectItem");
}

void MyItems::getInventoryData(Action callback) {
  LoomNet::GetInventoryList(accepted([this, callback](const Hash& answer) {
    Shop::FocusTab = answer.at("data.focusTab").toInt();
    // Only the seed's counts are written; the lists keep their records until InitItemList runs.
    // The callback runs even when the counts are too old to take.
    if (notesChange())
      for (const auto& [key, count] : answer.at("data.inventory")) seed_.ensure("items").set(key, count);
    if (callback) callback();
  }));
}

void MyItems::AddFteFakeItem(int id, int count, int fteId) {
  AddItem(id, count);
  // The tag has to follow AddItem, which makes the record when the item is new.
  if (const auto record = recordOf(id)) record->belongFteId = fteId;
}

void MyItems::AddItemDropGear(int id, bool mayDropGear) {
  AddItem(id);
  if (const auto record = recordOf(id)) record->mayDropGear = mayDropGear;
}

// An answer that is not ok is dropped without a message, so the wrapped function may take success
// for granted.
MyItems::Answered MyItems::accepted(Answered apply) {
  return guard([apply = std::move(apply)](const Hash& answer) {
    if (_Global::GetBoolean(answer["ok"])) apply(answer);
  });
}

// A level chest has details and sits in the chest list, yet does not count as a chest here.
bool MyItems::IsChestCategory(int id) {
  const int category = GetItemCategory(id);
  return IsCategoryHaveDetail(category) && category != Category::LevelChest;
}

bool MyItems::IsCategoryHaveDetail(int category) {
  return ItemIds::isIn(std::array{Category::Chest, Category::MystryChest, Category::LevelChest, Category::CustomChest},
                       category);
}

bool MyItems::IsItemHaveDetail(int category, int id) {
  // A category below General means that the caller does not know it, so it is looked up by id; the
  // form that takes only an id passes 0.
  return IsCategoryHaveDetail(category < Category::General ? GetItemCategory(id) : category);
}

bool MyItems::CheckID(int id) {
  return ItemIds::kCrates.has(id) || ItemIds::kAuraliteCrates.has(id) || ItemIds::kTroops.has(id);
}

bool MyItems::IsOtherBatchCategory(int id) {
  constexpr std::array kSingles{111, 112, 121, 122, 131, 132, 141, 142, 4130};
  return ItemIds::isIn(kSingles, id) || ItemIds::IsCombatBoost(id) || ItemIds::IsReduceAttackBoost(id) ||
         ItemIds::IsReduceDefenseBoost(id) || ItemIds::IsFertilizePeople(id) || ItemIds::IsAddGem(id) ||
         ItemIds::IsAddWorldGem(id) || ItemIds::kCastarDeposits.has(id);
}

bool MyItems::IsCustomChest(int id) { return customChests().IsCustomChest(id); }

std::string MyItems::LoadItemIconNameFromSetting(int id) {
  if (mysteryChests().IsMystryChest(id)) return mysteryChests().GetChestImage(id);
  return TextureMgr::instance().LoadTileNameFromSetting(keyOf(id), TextureType::ICON_ITEM);
}

ColorStruct MyItems::GetJewelColor(int id) {
  JewelGDS::Instance().GetJewelData(id);  // Loads the table.
  int category = 0, level = 0;
  JewelCommonLogic::GetJewelIconValue(id, category, level);
  // The prefab has to stay held while list points into it. If it or its component is absent, a
  // default scheme is used.
  const engine::templates::Held schemes = TextureMgr::instance().LoadPrefab("Vista/Jewel/JewelIconSchemeList");
  const auto* list = schemes ? schemes->get<JewelIconSchemeList>() : nullptr;
  const JewelIconScheme scheme = list ? list->GetSchema(category, level) : JewelIconScheme();
  return {.backColor = scheme.backColor,
          .middleColor = scheme.middleColor,
          .frontColor = scheme.frontColor,
          .backTexName = scheme.iconNameBack(),
          .middleTexName = scheme.iconNameMiddle(),
          .frontTexName = scheme.iconNameFront(),
          .backName = "Gem_bg",
          .spt = TextureMgr::instance().JewelSpt(),
          .texScale = scheme.scale};
}

}  // namespace vellgard
