// The pages of one mount: its detail, its training with mash, and the choice of its rider.
#include "mount/views/StablesMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/GameTimeUpdateController.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Global.h"
#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "knights/KnightRows.h"
#include "mount/MountTables.h"
#include "mount/views/MountAttributes.h"
#include "mount/views/MountRows.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// General statuses above this value count as a rider who is away; show() then locks the ride
// button.
constexpr int kIdle = 1;

MountManager& mounts() { return MountManager::Instance(); }

// Takes a share, not a percentage, and keeps one decimal: 0.015 gives round(15) / 10 = 1.5,
// "+1.5%". The g format drops a trailing zero, so 0.02 reads "+2%".
std::string percent(float share) { return fmt::format("+{:g}%", std::round(share * 1000) / 10); }

/// What a mount adds to its rider: its level, its star and its gear.
struct Bonus {
  float attack = 0, life = 0, speed = 0, load = 0, limit = 0;
  int criticalOdds = 0, criticalDamage = 0;
};

// Sums in three steps: level row, star row, one row for each piece of gear. A missing row adds
// nothing, so a mount without table data yields zeros.
Bonus bonusOf(const MountItem& mount) {
  Bonus bonus;
  if (const auto row = MountGDS::Instance().GetMountGDS(mount.mountId, mount.level)) {
    // This assigns the whole struct, in the order of Bonus's fields, so it has to come before the
    // star and gear sums; run later it would wipe them out. A new field in Bonus must keep this
    // order.
    bonus = {row->attack,       row->life,          row->speed,          row->load,
             float(row->limit), row->cricital_odds, row->critical_damage};
  }
  if (const auto star = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mount.mountId, mount.star)) {
    bonus.attack += star->attack;
    bonus.life += star->life;
    bonus.speed += star->speed;
    bonus.load += star->load;
    bonus.limit += float(star->limit);
    bonus.criticalOdds += star->critical_odds;
    bonus.criticalDamage += star->critical_damage;
  }
  // A gear row counts if its own level is the gear's level. A row that the lookup returns for
  // another level is left out of the sum.
  for (const MountGearItem& gear : mount.mountGearItem)
    if (const auto row = MountGearGDS::Instance().GetMountGearGDS(mount.mountId, gear.mountGearTypeId, gear.level);
        row && row->level == gear.level) {
      bonus.attack += row->attack;
      bonus.life += row->life;
      bonus.speed += row->speed;
      bonus.load += row->load;
      bonus.limit += row->limit;
    }
  return bonus;
}

std::string valuesText(const MountItem& mount) {
  // The table holds hundredths of a percent: 1.5 is 1.5%.
  const Bonus bonus = bonusOf(mount);
  const auto line = [](const char* key, const std::string& value) {
    return fmt::format("{}  {}", Datas::getArString(key), value);
  };
  // percent() multiplies by 100 again, so the table value is divided first: 1.5 becomes 0.015 and
  // prints as "+1.5%". The limit is a plain number, cut to a whole one.
  return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", line("Mount.Attack", percent(bonus.attack / 100)),
                     line("Mount.Life", percent(bonus.life / 100)), line("Mount.Speed", percent(bonus.speed / 100)),
                     line("Mount.Load", percent(bonus.load / 100)),
                     line("Mount.Limit", fmt::format("+{}", int(bonus.limit))),
                     line("Mount.Critical", fmt::format("+{}/{}%", bonus.criticalDamage, bonus.criticalOdds)));
}

/// The highest level that the mount reaches at its star; the kind's last level without a star row.
int levelCap(const MountItem& mount) {
  if (const auto star = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mount.mountId, mount.star))
    return star->max_level;
  return MountGDS::Instance().GetMaxLvOf(mount.mountId);
}

/// A mash's name carries its experience: "Mash of 1,000" gives 1000; 0 without digits.
int experienceOf(int itemId) {
  std::string digits;
  // Digits from the entire name are joined, which drops the thousands separator. The name
  // therefore has to hold a single number.
  for (const char c : Datas::getArString(fmt::format("itemName.i{}", itemId)))
    if (c >= '0' && c <= '9') digits += c;
  // At most nine digits are converted: 999999999 fits an int, while ten digits might make stoi
  // throw. A longer number counts as 0, and the mash is then not offered.
  return digits.empty() || digits.size() > 9 ? 0 : std::stoi(digits);
}

}  // namespace

VG_DESCRIBE(MountDetailPage) {
  VG_FIELDS(picture, rarity, level, stars, rider, values, expNote, advanceNote, gearHeading, hungerBar, expBar, btnFeed,
            btnExp, btnRide, btnAdvance, btnSell, btnReshape, gearList);
}
VG_DESCRIBE(MountExpPage) { VG_FIELDS(heading, nothing, items); }
VG_DESCRIBE(MountRiderPage) { VG_FIELDS(heading, nobody, candidates); }

// The list gets its delegate and Init before show(), which hands it data. ResetPos stays here, so
// a later show() does not ask for it.
void MountDetailPage::OnPush(const Value& param) {
  mountUid = param.as<int>();
  gearList->itemDelegate = this;
  gearList->Init();
  show();
  gearList->ResetPos();
}

// Refills the entire page from the model, so it can be called again after a change. If the mount
// is gone it returns at once and the page keeps its last content.
void MountDetailPage::show() {
  const auto mount = mounts().GetMountByUniqueId(mountUid);
  if (!mount) return;
  // Kept as a member because moveOn() looks up the old position after the mount itself may have
  // left the model's list.
  shownOrder = mounts().GetMountUIDsByRareLv(mount->rareLv);
  picture->SetTileName(fmt::format("mount_{}", mount->mountId));
  title->txt = MountContants::MountName(mount->mountId);
  rarity->txt = rarityName(mount->rareLv);
  level->txt = fmt::format("{} {}", Datas::getArString("Common.Lv"), mount->level);
  const int maxStar = MountAdvanceGDS::Instance().GetMountAdvanceGDSMaxStar(mount->mountId);
  stars->txt = starText(mount->star, maxStar);
  const int degree = mount->GetFullDegree();
  hungerBar->Init(degree, 100);
  hungerBar->txt = Datas::getArString("Mount.Hunger", {degree});
  rider->txt = mount->IsEquiped() ? Datas::getArString("Mount.Rider", {knightName(mount->ownKnightId)})
                                  : Datas::getArString("Mount.NoRider");
  values->txt = valuesText(*mount);
  const auto row = MountGDS::Instance().GetMountGDS(mount->mountId, mount->level);
  // A missing row or a need of 0 becomes 1, so the bar's maximum is never 0.
  const int need = row ? std::max(row->exp, 1) : 1;
  const bool atCap = mount->level >= levelCap(*mount);
  // At the level cap there is nothing left to fill, so the bar is drawn full as 1 of 1 and its
  // text is left empty.
  expBar->Init(atCap ? 1 : mount->exp, atCap ? 1 : need);
  expBar->txt = atCap ? "" : Datas::getArString("Mount.Exp", {Global::NumFormat(mount->exp), Global::NumFormat(need)});
  const bool topStar = mount->star >= maxStar;
  // The cap outranks hunger: a hungry mount at its cap gets the cap note. Below the cap the hungry
  // note appears at the middle percentage or under it.
  expNote->txt = atCap
                     ? Datas::getArString(topStar ? "Mount.AtTop" : "Mount.AtCap")
                     : (degree <= MountContants::FULL_DEGREE_MIDDLE_PERCENT ? Datas::getArString("Mount.Hungry") : "");
  const auto star = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mount->mountId, mount->star);
  // No note at the last star or without a star row. Below the cap the note names the level to
  // reach; at the cap it names the item and the number to spend.
  if (topStar || !star)
    advanceNote->txt = "";
  else if (!atCap)
    advanceNote->txt = Datas::getArString("Mount.AdvanceLevel", {star->max_level});
  else
    advanceNote->txt = Datas::getArString(
        "Mount.AdvanceNeeds", {Datas::getArString(fmt::format("itemName.i{}", star->req_item)), star->req_num});
  // The order matters: star is tested for null before its required item is read. With 5 items
  // required and 4 owned the button stays disabled.
  btnAdvance->SetDisabled(topStar || !atCap || !star ||
                          MyItems::instance().countForItem(star->req_item) < star->req_num);
  // A cost below 1 means there is nothing to feed: the button then reads as full and is disabled.
  // Otherwise the souls owned must cover the cost, and an exact match is enough.
  const int cost = MountManager::GetFeedMountCost(*mount);
  btnFeed->txt =
      cost > 0 ? fmt::format("{} ({})", Datas::getArString("Mount.Feed"), cost) : Datas::getArString("Mount.Full");
  btnFeed->SetDisabled(cost < 1 || mounts().SoulNum() < cost);
  btnFeed->OnClick = guard([this] { feed(); });
  btnExp->SetDisabled(atCap);
  btnExp->OnClick = guard([this] {
    // The cast expects the page's parent to be the StablesMenu, which opens the other pages.
    if (m_parent) m_parent.as<StablesMenu>()->openExp(mountUid);
  });
  // The status is asked for just when there is a rider, since ownKnightId means nothing otherwise.
  // A mount whose rider is away cannot be taken off; one without a rider leaves the button
  // enabled.
  const bool riderAway = mount->IsEquiped() && General::instance().getGeneralStatus(0, mount->ownKnightId) > kIdle;
  btnRide->txt = Datas::getArString(mount->IsEquiped() ? "Mount.Dismount" : "Mount.Ride");
  btnRide->SetDisabled(riderAway);
  btnRide->OnClick = guard([this] { ride(); });
  btnAdvance->OnClick = guard([this] { advance(); });
  btnSell->SetDisabled(mount->IsEquiped());
  btnSell->OnClick = guard([this] { sell(); });
  btnReshape->SetDisabled(mount->IsEquiped());
  btnReshape->OnClick = guard([this] { mounts().ReqShapeMount(mountUid); });
  // Each choice carries the mount's uid beside the slot, so HandleItemAction() can send the
  // upgrade without looking the mount up again.
  std::vector<Shared<GearChoice>> gear;
  for (const MountGearItem& slot : mount->mountGearItem)
    gear.push_back(makeShared<GearChoice>(GearChoice{mountUid, mount->mountId, slot}));
  gearList->SetData(gear);
  gearHeading->txt = Datas::getArString("Mount.Gear");
}

void MountDetailPage::feed() { mounts().ReqFeedMount(mountUid); }

void MountDetailPage::sell() {
  MountManagerModel::Mount mount;
  // Checked again at the click, because the mount may have been sold or given a rider since show()
  // set the button. The request itself waits for the player's confirmation.
  if (!mounts().TryGetMountByUniqueId(mountUid, mount) || mount->IsEquiped()) return;
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Mount.SellConfirm", {mounts().SellMountGetSoul(mountUid)}),
                                        "", guard([this] { mounts().ReqSellMount(mountUid); }), nullptr, true);
}

void MountDetailPage::ride() {
  const auto mount = mounts().GetMountByUniqueId(mountUid);
  if (!mount) return;
  // The last argument true takes the mount off its rider; MountRiderPage passes false to put one
  // on.
  if (mount->IsEquiped()) return mounts().ReqEquipMount(mount->ownKnightId, mountUid, true);
  if (m_parent) m_parent.as<StablesMenu>()->openRider(mountUid);
}

void MountDetailPage::advance() {
  const auto mount = mounts().GetMountByUniqueId(mountUid);
  if (!mount) return;
  // Spends the same item and number that show() tested before it enabled the button.
  if (const auto star = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mount->mountId, mount->star))
    mounts().UseMountAdvanceItem(mountUid, star->req_item, star->req_num);
}

void MountDetailPage::moveOn(int rareLv) {
  // Its place in the list as the player saw it; the model's own list may be in another order.
  const auto place = std::ranges::find(shownOrder, mountUid);
  // A mount that is not in the remembered order counts as position 0. The position only makes
  // sense if rareLv is the rarity of the list that was on show.
  const int position = place == shownOrder.end() ? 0 : int(place - shownOrder.begin());
  const auto shown = mounts().GetMountUIDsByRareLv(rareLv);
  if (shown.empty()) {
    // With no mount left at this rarity there is nothing to show, so the menu closes the page.
    if (m_parent) m_parent.as<StablesMenu>()->closePage(*this);
    return;
  }
  // The neighbour that moved up takes the place. From 7, 9, 4 with 9 gone, position 1 now holds 4;
  // with 4 gone, position 2 is clamped to 1 and gives 9.
  mountUid = shown[std::clamp(position, 0, int(shown.size()) - 1)];
  show();
}

void MountDetailPage::Update() { gearList->Update(); }

void MountDetailPage::HandleItemAction(const std::string& action, const Value& param) {
  // The action is tested before the cast, since param is a GearChoice just for this action.
  if (action != MountGearRow::kUpgrade) return;
  const auto choice = param.as<Shared<GearChoice>>();
  mounts().UpgradeMountGearItem(choice->mountUid, choice->gear.mountGearTypeId);
}

// Mash.

std::int64_t MountExpPage::neededExp(const MountItem& mount) {
  return Views::Mount::ExpToLevelCap(mount.mountId, mount.level, mount.exp, mount.star);
}

void MountExpPage::OnPush(const Value& param) {
  mountUid = param.as<int>();
  const auto mount = mounts().GetMountByUniqueId(mountUid);
  // Without the mount the page stops here, before the list is set up.
  if (!mount) return;
  heading->txt = Datas::getArString("Mount.ExpTitle", {MountContants::MountName(mount->mountId)});
  const std::int64_t needed = neededExp(*mount);
  std::vector<Shared<ExpChoice>> owned;
  for (std::size_t i = 0; i < ItemIds::MountExpBoost.size(); ++i) {
    const int itemId = ItemIds::MountExpBoost[i];
    const std::int64_t count = MyItems::instance().countForItem(itemId);
    const int each = experienceOf(itemId);
    // Besides skipping mash that is not owned, this keeps the division below from dividing by zero
    // when a name holds no number.
    if (count <= 0 || each <= 0) continue;
    // Rounds up, so the last mash may overshoot: 2500 needed at 1000 each is (2500 + 999) / 1000 =
    // 3.
    const std::int64_t useful = (needed + each - 1) / each;
    // The smaller of owned and useful, held within 1 to 9999. If nothing is needed, useful is 0
    // and the result is still 1.
    const int most = int(std::clamp<std::int64_t>(std::min(count, useful), 1, 9999));
    owned.push_back(makeShared<ExpChoice>(ExpChoice{itemId, each, count, most, 1}));
  }
  items->itemDelegate = this;
  items->Init();
  items->SetData(owned);
  items->ResetPos();
  nothing->SetVisible(owned.empty());
}

void MountExpPage::Update() { items->Update(); }

void MountExpPage::HandleItemAction(const std::string& action, const Value& param) {
  if (action != ExpItemRow::kUse) return;
  const auto choice = param.as<Shared<ExpChoice>>();
  // The number is read from the shared choice when the action arrives, not when the list was
  // filled.
  mounts().UseMountExpAddItem(mountUid, choice->itemId, choice->chosen);
}

// Riders.

void MountRiderPage::OnPush(const Value& param) {
  mountUid = param.as<int>();
  const auto mount = mounts().GetMountByUniqueId(mountUid);
  const auto row = mount ? MountGDS::Instance().GetMountGDS(mount->mountId, mount->level) : nullptr;
  // Without a mount or a level row the requirement is 0, so the level test turns no knight away.
  const int least = row ? row->knightLvReq : 0;
  General::List free;
  // Only knights from marchKnights() are candidates. The required level itself is enough: with 20
  // required, 19 is left out and 20 stays.
  for (const auto& knight : General::instance().marchKnights())
    if (knight->level >= least) free.push_back(knight);
  heading->txt = Datas::getArString("Mount.RiderTitle");
  nobody->SetVisible(free.empty());
  candidates->itemDelegate = this;
  candidates->Init();
  candidates->SetData(free);
  candidates->ResetPos();
}

void MountRiderPage::Update() { candidates->Update(); }

void MountRiderPage::HandleItemAction(const std::string& action, const Value& param) {
  if (action != KnightRow::kChosen) return;
  // Sends the request and changes nothing on the page itself.
  mounts().ReqEquipMount(param.as<Shared<GeneralInfoVO>>()->knightId, mountUid, false);
}

// The menu.

}  // namespace vellgard
