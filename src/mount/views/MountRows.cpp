#include "mount/views/MountRows.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "mount/MountTables.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

ClickAction telling(ListItem& row, const char* action, const Value& data) {
  return row.guard([&row, action, data] {
    if (row.handlerDelegate) row.handlerDelegate->HandleItemAction(action, data);
  });
}

}  // namespace

std::string knightName(int knightId) {
  for (const auto& knight : General::instance().knights())
    if (knight->knightId == knightId) return knight->showName();
  return std::to_string(knightId);
}

VG_DESCRIBE(MountRow) { VG_FIELDS(level, stars, rider, hunger); }
VG_DESCRIBE(TroopSoulRow) { VG_FIELDS(owned, chosen, slider); }
VG_DESCRIBE(ExpItemRow) { VG_FIELDS(owned, chosen, slider); }
VG_DESCRIBE(MountGearRow) {}

std::string starText(int star, int most) {
  std::string text;
  for (int i = 0; i < std::max(most, star); ++i) text += i < star ? "★" : "☆";
  return text;
}

std::string rarityName(int rareLv) { return Datas::getArString(fmt::format("Mount.Rarity{}", rareLv)); }

void MountRow::SetRowData(const Value& data) {
  auto mount = data.as<Shared<MountItem>>();
  icon->SetTileName(fmt::format("mount_{}", mount->mountId));
  title->txt = MountContants::MountName(mount->mountId);
  description->txt = rarityName(mount->rareLv);
  level->txt = fmt::format("{} {}", Datas::getArString("Common.Lv"), mount->level);
  stars->txt = starText(mount->star, MountAdvanceGDS::Instance().GetMountAdvanceGDSMaxStar(mount->mountId));
  const int degree = mount->GetFullDegree();
  hunger->Init(degree, 100);
  hunger->txt = Datas::getArString("Mount.Hunger", {degree});
  rider->txt = mount->IsEquiped() ? Datas::getArString("Mount.Rider", {knightName(mount->ownKnightId)})
                                  : Datas::getArString("Mount.NoRider");
  btnSelect->txt = Datas::getArString("Mount.Detail");
  btnSelect->OnClick = telling(*this, kChosen, data);
}

void TroopSoulRow::SetRowData(const Value& data) {
  auto choice = data.as<Shared<TroopChoice>>();
  icon->SetTileName(choice->troop.troopIcon);
  title->txt = choice->troop.troopName;
  owned->txt = fmt::format("{}: {}", Datas::getArString("Common.Owned"), Global::NumFormat(choice->troop.troopOwnNum));
  description->txt = Datas::getArString("Mount.SoulsEach", {choice->troop.soulPerUnit});
  chosen->txt = Global::NumFormat(choice->chosen);
  slider->Init(choice->troop.troopOwnNum);
  slider->SetCurValue(choice->chosen);
  slider->valueChangedFunc = guard([this, choice, data](std::int64_t value) {
    choice->chosen = value;
    chosen->txt = Global::NumFormat(value);
    if (handlerDelegate) handlerDelegate->HandleItemAction(kChanged, data);
  });
}

void ExpItemRow::SetRowData(const Value& data) {
  auto choice = data.as<Shared<ExpChoice>>();
  icon->SetTileName(MyItems::GetItemTileName(choice->itemId));
  title->txt = Datas::getArString(fmt::format("itemName.i{}", choice->itemId));
  owned->txt = fmt::format("{}: {}", Datas::getArString("Common.Owned"), Global::NumFormat(choice->owned));
  chosen->txt = std::to_string(choice->chosen);
  slider->Init(choice->most);
  slider->SetMinValue(1);
  slider->SetCurValue(choice->chosen);
  slider->valueChangedFunc = guard([this, choice](std::int64_t value) {
    choice->chosen = int(std::max<std::int64_t>(1, value));
    chosen->txt = std::to_string(choice->chosen);
  });
  btnSelect->txt = Datas::getArString("Mount.Use");
  btnSelect->OnClick = telling(*this, kUse, data);
}

int MountGearRow::piecesFor(const GearChoice& choice) {
  const auto next =
      MountGearGDS::Instance().GetMountGearGDS(choice.mountId, choice.gear.mountGearTypeId, choice.gear.level + 1);
  return next && next->level == choice.gear.level + 1 ? next->upgradeNeeds : 0;
}

void MountGearRow::SetRowData(const Value& data) {
  auto choice = data.as<Shared<GearChoice>>();
  const int id = choice->gear.mountGearTypeId;
  icon->SetTileName(fmt::format("mountgear_{}", id));
  title->txt = Datas::getArString("Mount.GearLevel",
                                  {Datas::getArString(fmt::format("MountGearName.G{}", id)), choice->gear.level});
  const int needs = piecesFor(*choice);
  const std::int64_t owned = MyItems::instance().countForItem(id);
  description->txt = needs > 0 ? Datas::getArString("Mount.GearNeeds", {Global::NumFormat(owned), needs})
                               : Datas::getArString("Mount.GearTop");
  btnSelect->txt = Datas::getArString("Mount.GearUpgrade");
  btnSelect->SetDisabled(needs == 0 || owned < needs);
  btnSelect->OnClick = telling(*this, kUpgrade, data);
}

}  // namespace vellgard
