/*
 * Fills the row widgets from the MountManager model and the design tables, and passes taps on to
 * the callbacks handed over at Init. A list reuses its row objects, so Init has to replace or
 * clear whatever the previous mount left behind. In the large row, Init fetches the mount and its
 * table row first, because the checks for riding, feeding and attributes all read those two
 * fields. Painting the full degree changes the widgets and not the mount, which lets the feed
 * animation run the bar through values the model never holds. The icon treats its marks and stars
 * as optional, so one component serves layouts with and without them.
 */
#include "mount/views/MountPaneRows.h"

#include <cmath>

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInputWidgets.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaSwitchers.h"
#include "Views/Common/VistaTweeners.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Mount {
namespace {

// Compared with a knight's generalStatus: the ride and dismount buttons are enabled at this value
// alone.
constexpr int kIdle = 1;

// Reads the player's stock of an item from the game seed, so item 42 is looked up as "items.i42".
// A missing seed and a missing entry both count as 0, meaning that callers need no check of their
// own.
int ownedCount(int itemId) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  const Hash count = seed ? seed.at(fmt::format("items.i{}", itemId)) : Hash();
  return count ? Global::INT32(count) : 0;
}

}  // namespace

VG_DESCRIBE(IconMount) { VG_FIELDS(iconSp, equipedTex, cantEquipTex, star, maxStars); }

// An id and level without a table row get the default picture. Both marks are set on each call, so
// a caller that wants to show one through its setter must do so after Init.
void IconMount::Init(int mountId, int level, bool cantEquip, bool isEquiped, int starNum) {
  const auto row = MountGDS::Instance().GetMountGDS(mountId, level);
  iconSp->setPicture(row ? row->iconPic : "icon_default");
  SetIsEquiped(isEquiped);
  SetCantEquip(cantEquip);
  if (!star) return;
  // With no star the indicator is hidden and keeps its old value, which is why the value is set
  // only from one star upwards.
  star->node().setActive(starNum >= 1);
  if (starNum >= 1) star->SetValue(StarStates(starNum, maxStars));
}

void IconMount::SetIsEquiped(bool equiped) {
  if (equipedTex) equipedTex->node().setActive(equiped);
}

void IconMount::SetCantEquip(bool cantEquip) {
  if (cantEquipTex) cantEquipTex->node().setActive(cantEquip);
}

VG_DESCRIBE(ItemMountList) {
  VG_FIELDS(mountNameLvLab, mountReshape, attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab,
            criticalAddLab, fullDegreeValLab, ownerNameLab, attackIcon, rewardAttackIcon, lifeIcon, rewardLifeIcon,
            fullProgressBar, fullProgressBarFg, mountIconBtnGo, fullProgressBarAni, feedBtn, equipBtn, equipmentBtn,
            rightBtn, mountIcon);
  VG_MESSAGES(ClickIcon, ClickFeed, ClickEquip, ClickEquipment, ClickRight);
}

Ref<IconMount> ItemMountList::icon() { return mountIcon; }

// Binds the row to a mount, or empties it if the uid is unknown. The order matters: the table row
// and the gear and star extras must be in place before the checks at the end, which turn them into
// button states and texts. The callbacks are taken over by move.
void ItemMountList::Init(int uniqueId, bool isInEquipMenu, const GUICommon::KnightInfo& toEquipknight,
                         MountUidAction onClickIcon, MountUidAction onItemRightBtn, MountUidAction onEquipmentBtn,
                         std::function<void(int, bool)> onMountEquip, MountUidAction onMountFeed) {
  // A feed animation still running for the previous mount would go on calling SetFullDegree on
  // this row and paint over the new mount's value.
  StopFeedAnimation();
  // The star values are set again only if the new mount has an advance row; without this reset the
  // last mount's bonus would be counted for it.
  extra.ZeroAdvance();
  mMount = MountManager::Instance().GetMountByUniqueId(uniqueId);
  mGds = nullptr;
  mToEquipknight = toEquipknight;
  if (mMount) {
    // Hidden first and shown again below only if the mount has an advance row and meets its
    // conditions.
    mountReshape->node().setActive(false);
    mOnClickIcon = std::move(onClickIcon);
    mOnRightBtn = std::move(onItemRightBtn);
    mOnEquipmentBtn = std::move(onEquipmentBtn);
    mOnMountEquip = std::move(onMountEquip);
    mOnMountFeed = std::move(onMountFeed);
    uniqueId_ = mMount->uniqueId;
    if (const auto shown = icon()) shown->Init(mMount->mountId, mMount->level, false, false, mMount->star);
    mountNameLvLab->text = withLevel(MountContants::MountName(mMount->mountId), mMount->level);
    mountNameLvLab->setTextColor(MountContants::GetRareLvColor(mMount->rareLv));
    // Must come before SetFullDegree, which ends in CheckMountCanFeed and would disable the feed
    // button while mGds is null.
    mGds = MountGDS::Instance().GetMountGDS(mMount->mountId, mMount->level);
    extra.SumGear(*mMount);
    const auto& advance = MountAdvanceGDS::Instance();
    if (const auto star = advance.GetMountAdvanceGDS(mMount->mountId, mMount->star)) {
      extra.SetAdvance(star);
      mountReshape->text = Datas::getArString("Mount.Advance_Tips");
      // The hint needs enough of the item and room for another star. If the row asks for 10,
      // owning 10 shows it and 9 does not; at the highest star it stays hidden whatever is owned.
      mountReshape->node().setActive(ownedCount(star->req_item) >= star->req_num &&
                                     star->Star < advance.GetMountAdvanceGDSMaxStar(mMount->mountId));
    }
    SetFullDegree(mMount->GetFullDegree());
  } else {
    uniqueId_ = 0;
    mOnRightBtn = mOnEquipmentBtn = mOnMountFeed = nullptr;
    mOnMountEquip = nullptr;
    if (const auto shown = icon()) shown->Init(0, 0, false, false, 0);
    mountNameLvLab->text.clear();
    mountNameLvLab->setTextColor(MountContants::GetRareLvColor(1));
    SetFullDegree(0);
  }
  // Runs after the icon's Init, which has just cleared the marks for ridden and for cannot be
  // ridden.
  CheckMountEquiped(isInEquipMenu);
  InitAttributes();
  CheckMountCanFeed();
  // While a mount is being chosen for a knight, the ways to the gear and the detail are closed.
  equipmentBtn->node().setActive(!isInEquipMenu);
  rightBtn->node().setActive(!isInEquipMenu);
  equipmentBtn->text = Datas::getArString("Gear.Equip");
}

int ItemMountList::FullDegree() const { return mMount ? mMount->GetFullDegree() : 0; }

// Paints a full degree given in percent, so 45 sets the bar to 0.45. The mount itself is left
// alone, and FullDegree() may differ from what is painted while an animation runs.
void ItemMountList::SetFullDegree(int value) {
  if (fullProgressBarFg) fullProgressBarFg->tint = MountContants::GetFullDegreeBarColor(value);
  PaintFullDegreeBar(*fullProgressBar, value);
  // The colour follows the painted value, so during a feed the attributes change colour when the
  // bar passes the buff's limit.
  const engine::Color colour = MountContants::AttributeTxtColor(MountContants::IsMountBuffActive(value));
  for (PaneLabel* label : {attackAddLab.get(), lifeAddLab.get(), speedAddLab.get(), loadAddLab.get(),
                           troopLimitAddLab.get(), criticalAddLab.get()})
    label->setTextColor(colour);
  fullDegreeValLab->text = withPercent(std::to_string(value));
  fullProgressBar->setValue(float(value) / 100);
  // This check reads the mount's own degree and not the value painted here.
  CheckMountCanFeed();
}

void ItemMountList::CheckMountCanFeed() {
  // A mount at 100 is full; at 99 it can still be fed. The null checks come first because the cost
  // below is computed from the mount.
  if (!mMount || !mGds || mMount->GetFullDegree() > 99) return feedBtn->setIsEnabled(false);
  // Souls equal to the cost are enough.
  feedBtn->setIsEnabled(MountManager::Instance().SoulNum() >= MountManager::GetFeedMountCost(*mMount));
}

// Three cases: a mount ridden by the chosen knight offers the dismount, one ridden by another
// knight shows its owner and no button, and a free one offers the ride while a mount is being
// chosen.
void ItemMountList::CheckMountEquiped(bool isInEquipMenu) {
  if (!mMount) {
    ownerNameLab->text.clear();
    equipBtn->node().setActive(false);
    return;
  }
  const auto shown = icon();
  if (mMount->IsEquiped()) {
    const GUICommon::KnightInfo rider = GUICommon::Instance().GetKnightBaseInfo(mMount->ownKnightId);
    ownerNameLab->text = captioned("Common.Owner", rider.showName);
    // An id of 0 means that no knight is being equipped, so it must not match any rider.
    const bool ridesIt = mToEquipknight.knightId > 0 && mMount->ownKnightId == mToEquipknight.knightId;
    equipBtn->node().setActive(ridesIt);
    if (ridesIt) {
      equipBtn->text = Datas::getArString("Mount.DismountBtn");
      equipBtn->setIsEnabled(mToEquipknight.generalStatus == kIdle);
    }
    if (shown) shown->SetIsEquiped(true);
    return;
  }
  ownerNameLab->text.clear();
  equipBtn->text = Datas::getArString("Mount.RideBtn");
  equipBtn->node().setActive(isInEquipMenu);
  if (isInEquipMenu) {
    // The required level itself is enough: with 20 asked, a knight of level 20 may ride and one of
    // 19 gets the mark. A missing table row counts as unable.
    const bool able = mGds && mToEquipknight.level >= mGds->knightLvReq;
    if (shown) shown->SetCantEquip(!able);
    // A knight who is able but not idle finds the button disabled, yet the icon carries no mark,
    // since the mark speaks of the level alone.
    equipBtn->setIsEnabled(able && mToEquipknight.generalStatus == kIdle);
  }
  if (shown) shown->SetIsEquiped(false);
}

void ItemMountList::InitAttributes() {
  const MountAttributeTexts texts = MakeAttributeTexts(mMount ? mGds : nullptr, extra);
  ShowAttributeTexts(*this, texts);
  if (!mMount || !mGds) return;
  // Attack and life have two icons each, and the flags show exactly one of the pair.
  rewardAttackIcon->node().setActive(texts.attackNegative);
  attackIcon->node().setActive(!texts.attackNegative);
  rewardLifeIcon->node().setActive(texts.lifeNegative);
  lifeIcon->node().setActive(!texts.lifeNegative);
}

// Runs the bar from where it stands to full, whatever the model says, repainting text and colours
// at each step. Fractions are rounded up, so 0.453 shows as 46 and the end value 1 as 100. Without
// an animator nothing moves.
void ItemMountList::DoFeedAnimation(float duration) {
  if (!fullProgressBarAni) return;
  fullProgressBarAni->Begin(fullProgressBar->value(), 1, false, duration,
                            guard([this](float value) { SetFullDegree(int(std::ceil(value * 100))); }), {});
}

void ItemMountList::StopFeedAnimation() {
  if (fullProgressBarAni) fullProgressBarAni->setEnabled(false);
}

void ItemMountList::ClickIcon() {
  if (mOnClickIcon) mOnClickIcon(uniqueId_);
}

void ItemMountList::ClickFeed() {
  if (mOnMountFeed) mOnMountFeed(uniqueId_);
}

void ItemMountList::ClickEquip() {
  if (!mOnMountEquip || !mMount) return;
  // The flag tells the list which way the tap goes: true if the chosen knight already rides this
  // mount and is to dismount, false to ride it.
  mOnMountEquip(uniqueId_, mMount->IsEquiped() && mMount->ownKnightId == mToEquipknight.knightId);
}

void ItemMountList::ClickEquipment() {
  if (!mMount) return;
  // Mounts missing from the gear table cannot wear any, so the tap explains this in a dialog and
  // the callback is not called.
  if (MountGearGDS::Instance().GetMountInfo(mMount->mountId)) {
    if (mOnEquipmentBtn) mOnEquipmentBtn(uniqueId_);
    return;
  }
  // The dialog closes itself once, whichever way it is left.
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::ConfirmDialog);
  Common::ConfirmDialogCS& dialog = *pane->get<Common::ConfirmDialogCS>();
  dialog.SetContent(Datas::getArString("GearToTheHorse.EquipUnableToClick")).HaveRightBtn(false).HaveCloseBtn(true);
}

void ItemMountList::ClickRight() {
  if (mOnRightBtn) mOnRightBtn(uniqueId_);
}

// The strip.

VG_DESCRIBE(ItemMountListLittle) {
  VG_FIELDS(selectedLightTex, mountIcon);
  VG_MESSAGES(OnClick);
}

// A null mount gives an empty item with uid and rarity 0.
void ItemMountListLittle::Init(const MountManagerModel::Mount& mount, OnClickItem onClickItem, bool isSelect) {
  MountUniqueId = mount ? mount->uniqueId : 0;
  Rare = mount ? mount->rareLv : 0;
  SetIsSelect(isSelect);
  if (mountIcon)
    mountIcon->Init(mount ? mount->mountId : 0, mount ? mount->level : 0, false, false, mount ? mount->star : 0);
  mOnClickItem = std::move(onClickItem);
}

void ItemMountListLittle::SetIsSelect(bool selected) { selectedLightTex->node().setActive(selected); }

void ItemMountListLittle::OnClick() {
  // The index is asked for at the tap and not kept from Init, so it is the item's current one.
  if (mOnClickItem) mOnClickItem(Rare, GetDataIndex(), MountUniqueId);
}

// The souls tab.

VG_DESCRIBE(ItemTroopConvertSoul) { VG_FIELDS(troopIconSp, troopNameLab, minLab, maxLab, sliderCom); }

// The choice starts at 0 each time the row is filled: with 1200 troops owned the slider runs from
// 0 to 1200. A row without a slider still shows its labels.
void ItemTroopConvertSoul::Init(const TroopToConvert& troop, OnSelectNumChange onSelectNumChange) {
  TroopId = troop.troopId;
  mOnSelectNumChange = std::move(onSelectNumChange);
  troopIconSp->setPicture(troop.troopIcon);
  troopNameLab->text = troop.troopName;
  minLab->text = "0";
  maxLab->text = Global::NumFormat(troop.troopOwnNum);
  if (!sliderCom) return;
  // Set up first, so that the start at 0 is not taken for a choice.
  sliderCom->onCurrentValueChanged = nullptr;
  sliderCom->Init(0, troop.troopOwnNum, engine::KeyboardType::NumberPad);
  sliderCom->onCurrentValueChanged = guard([this](std::int64_t value) { OnSliderValueChanged(value); });
}

void ItemTroopConvertSoul::OnSliderValueChanged(std::int64_t value) {
  // Sends the slider's current value together with the troop's id, so the list can keep one count
  // per troop kind.
  if (mOnSelectNumChange) mOnSelectNumChange(TroopId, value);
}

}  // namespace vellgard::Views::Mount
