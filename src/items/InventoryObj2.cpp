/*
 * Shows an owned item and decides what its button does. SetRowData keeps the shared InventoryInfo,
 * works out whether several can be used at once, limits the quantity and then binds the button to
 * one of several ways of use. The chosen quantity is stored in the shared data, so it is still
 * there when the item is bound again; after a use, UpdateData puts it back to one.
 */
#include "items/InventoryObj2.h"

#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "items/InventoryObj.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "troops/TroopRules.h"

namespace vellgard {
namespace {

using namespace items;

// The cap is scaled by happiness as a percentage, then those already there are taken off. A cap of
// 10,000 at 80 percent with 5,000 labourers and 1,000 idle leaves 2,000. An overfull city gives a
// negative number, which usefulSettlerItems accepts.
int roomForSettlers() {
  const Resource& resources = Resource::instance();
  const int city = currentCity();
  const float happiness = float(Global::DOULBE64(resources.populationHappiness(city))) / 100;
  return Global::INT32(float(resources.populationCap(city)) * happiness - float(resources.populationLabor(city)) -
                       float(resources.populationIdle(city)));
}

bool isUsedInQuantity(const InventoryInfo& item) {
  constexpr std::array kSupplies{Category::Attack, Category::Product, Category::Chest, Category::MystryChest};
  // CheckID counts only for the supply categories; the other two tests are enough on their own.
  return (MyItems::CheckID(item.id) && ItemIds::isIn(kSupplies, item.category)) || MyItems::IsChestCategory(item.id) ||
         MyItems::IsOtherBatchCategory(item.id);
}

}  // namespace

VG_DESCRIBE(InventoryObj2) { VG_FIELDS(collectItem); }

// For id 352, which is worth 5,000, a room of 12,000 holds 2 whole items, so up to 3 are offered,
// or 2 if only 2 are owned. Room for less than one item gives 1. The amounts are indexed by
// distance from the first population id, and at() throws for an id outside that run, so callers
// check IsFertilizePeople first.
int InventoryObj2::usefulSettlerItems(int id, int owned, int room) {
  constexpr std::array kSettlers{1'000, 5'000, 10'000, 50'000};
  const int whole = room / kSettlers.at(std::size_t(id - ItemIds::POPULATION.front()));
  return whole < 1 ? 1 : std::min(owned, whole + 1);
}

void InventoryObj2::SetRowData(const Value& data) {
  m_data = data.as<Shared<InventoryInfo>>();
  // The id must be set before SetMaxUse and bindUse, which both read it; bindUse also needs
  // bMultiUse.
  SetID(m_data->id);
  showFrame(m_data->mayDropGear);
  offerDetail(MyItems::IsCategoryHaveDetail(m_data->category), m_data->category, false);
  bMultiUse = isUsedInQuantity(*m_data);
  showQuantity(bMultiUse);
  SetMaxUse(m_data->selectSellCount);
  bindUse();
  collectItem->image = Picture::load(m_data->collectStatus ? "icon_quest_recommend" : "Type_xingdi");
  collectItem->OnClick = guard([this] { OnCollectItemClick(); });
}

void InventoryObj2::InitContent() {
  InventoryObj::InitItemUIData(icon, title, description, frame, m_data->category, ID);
}

void InventoryObj2::UpdateData() {
  if (m_data) SetMaxUse(1);
}

void InventoryObj2::SetMaxUse(std::int64_t chosen) {
  int maxUse = m_data->quant;
  // A chestUseLimit of 0 means that there is no limit.
  if (m_data->chestUseLimit != 0 && MyItems::IsChestCategory(ID)) maxUse = std::min(maxUse, m_data->chestUseLimit);
  if (ItemIds::IsFertilizePeople(ID)) maxUse = usefulSettlerItems(ID, maxUse, roomForSettlers());
  showOwned(m_data->quant);
  setRange(maxUse, chosen);
}

void InventoryObj2::bindUse() {
  // The order of the tests matters: a custom chest opens its selection menu even if it also counts
  // as usable in quantity, and only a knight's upgrade item gets as far as the search for a
  // knight.
  btnSelect->visible = m_data->useInList;
  btnSelect->changeToBlue();
  if (MyItems::IsCustomChest(ID)) {
    btnSelect->OnClick = guard([this] { OnCustomChestMutiUseClick(); });
  } else if (bMultiUse) {
    btnSelect->OnClick = guard([this] { OnMutiUseClick(); });
  } else if (!ItemIds::IsGeneralUpgrade(ID)) {
    btnSelect->OnClick = [id = ID] { MyItems::instance().Use(id); };
  } else if (const int knightId = General::instance().UpgradableHero(ID)) {
    // The knight is chosen when the row is bound, not at the click. An id of 0 means no knight can
    // take the upgrade and leads to forbidUse.
    btnSelect->OnClick =
        guard([this, knightId] { General::instance().UseUpgrade(ID, knightId, guard([this] { AfterUseUpgrade(); })); });
  } else {
    forbidUse();
  }
}

void InventoryObj2::forbidUse() {
  // The button turns grey but still answers a click, with a notice that replaces the earlier
  // action.
  btnSelect->changeToGreyOnly();
  btnSelect->OnClick = [] { tell(Datas::getArString("HeroUpgrade.Booknotice")); };
}

void InventoryObj2::AfterUseUpgrade() {
  // The last book takes its row with it, and this one may show another item by now.
  if (ItemIds::IsGeneralUpgrade(ID)) forbidUse();
  // Sent even if the row shows another item by now, since the upgrade has been used either way.
  if (handlerDelegate) handlerDelegate->HandleItemAction("UseUpgrade", {});
}

void InventoryObj2::OnMutiUseClick() {
  if (quantity() < 1) return;
  // Pearl and auralite crates open only in the city they belong to; elsewhere the player gets a
  // message and nothing is used.
  const int cityOrder = GameMain::instance().getCurCityOrder();
  if (ItemIds::kPearlCrates.has(ID) && cityOrder != troops::kReedmereOrder)
    return tell(Datas::getArString("Reedmere.UsePearlItem"));
  if (ItemIds::kAuraliteCrates.has(ID) && cityOrder != troops::kHollowpeaksOrder)
    return tell(Datas::getArString("Hollowpeaks.UseAuraliteItem"));

  const auto afterUse = guard([this] { AfterBuy(); });
  if (MyItems::IsOtherBatchCategory(ID))
    MyItems::instance().Use(ID, true, quantity(), afterUse);
  else
    MyItems::instance().UseBulk(ID, quantity(), afterUse);
}

void InventoryObj2::OnCustomChestMutiUseClick() {
  if (quantity() < 1) return;
  // Unlike OnMutiUseClick, this uses nothing yet; it passes the row and the chosen amount to the
  // menu.
  const Hash order{{"iid", ID}, {"itemPtr", this}, {"amount", quantity()}, {"itemName", title->txt}};
  MenuMgr::Instance().PushMenu("CustomChestSelectionMenu", order, kPopUp);
}

void InventoryObj2::OnCollectItemClick() const {
  // The callback captures nothing and takes the id from the answer, so it still works if the row
  // has moved on to another item meanwhile.
  LoomNet::ChangeItemCollectStaus(ID, [](const Hash& answer) {
    const Hash data = answer["data"];
    if (!answer["ok"].toBool() || !data) return;
    const int collect = data["is_collect"].toInt();
    MyItems::instance().changeIteamStaus(data["iid"].toInt(), collect);
    toast(collect == 1 ? "Itemcollection.success" : "Itemcollection.cancel");
  });
}

}  // namespace vellgard
