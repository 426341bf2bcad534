/*
 * Shows the gear of one owned mount slot by slot, with the values it adds, and lets the player
 * upgrade a piece. The host pane hands a mount's uid to the panel, which fills its slots, sums
 * their bonuses in extra and then writes the value labels from that sum. A slot must be set up in
 * the order Init, InitMountGearInfo, SetMountGearProgressBar, because the later calls read the ids
 * that the first one stores. Its button opens a dialog that previews the next level and sends the
 * request. The display changes when the success comes back, passed from pane to panel to slots.
 */
#include "mount/views/MountGearPanes.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/runtime/Log.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::Views {
namespace {

MountManager& mounts() { return MountManager::Instance(); }

/// The key of what the rate label shows at the top level: "highest level", in the game's language.
constexpr char kHighestLevel[] = "Mount.GearHighestLevel";
// Bar background for a slot at its top level, and for one with no pieces owned.
const Color kBlack{0.1f, 0.08f, 0.06f, 1};

// The gear type's id serves as the item id in the seed, so type 12 is read from "items.i12".
// Without a seed or an entry the count is 0.
int ownedPieces(const Hash& seed, int gearTypeId) {
  const Hash count = seed ? seed.at(fmt::format("items.i{}", gearTypeId)) : Hash();
  return count ? Global::INT32(count) : 0;
}

// Leaves exactly one icon of the pair active. Zero counts as a gain.
void showSign(float value, PaneImage& gain, PaneImage& loss) {
  loss.node().setActive(value < 0);
  gain.node().setActive(value >= 0);
}

}  // namespace

// The confirm dialog.

namespace Common {

VG_DESCRIBE(MontGearConfirmDialog) {
  VG_FIELDS(titleLab, attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab, mountGearImageSp, attackIcon,
            lifeIcon, rewardAttackIcon, rewardLifeIcon);
}

void MontGearConfirmDialog::Init() {
  Super::Init();
  okBtn->onClick.set([this] { OKUpgradeMountGear(); });
  // A default that SetOKBtnText() can replace after Init.
  okBtn->text = Datas::getArString("Common.EquipmentEnhanceTab");
  cancelBtn->node().setActive(false);
}

// This and the setters below return the dialog, so a caller can chain them.
MontGearConfirmDialog& MontGearConfirmDialog::SetOKBtnText(std::string text) {
  okBtn->text = std::move(text);
  return *this;
}

MontGearConfirmDialog& MontGearConfirmDialog::SetTitle(std::string title) {
  titleLab->text = std::move(title);
  return *this;
}

MontGearConfirmDialog& MontGearConfirmDialog::HaveRightBtn(bool have) {
  // The dialog has no right button of its own: the one button moves aside or to the middle.
  const Vec3 at = okBtn->node().localPosition();
  // The x is set outright rather than shifted, so repeated calls do not make the button wander; y
  // and z keep their values.
  okBtn->node().setLocalPosition({have ? -buttonSpread : 0, at.y, at.z});
  cancelBtn->node().setActive(false);
  return *this;
}

MontGearConfirmDialog& MontGearConfirmDialog::HaveCloseBtn(bool have) {
  closeBtn->node().setActive(have);
  return *this;
}

MontGearConfirmDialog& MontGearConfirmDialog::SetBtnDimensions(int width, int height) {
  okBtn->size = {float(width), float(height)};
  return *this;
}

// itemMountId is the uid of the owned mount and goes into the request; mountId is its kind and
// picks the table row. Mixing them up would look up the wrong row.
void MontGearConfirmDialog::GearAttrbutes(int itemMountId, int mountId, int mountGearId, int nextGearLevel) {
  // Both ids are stored before the row is looked up, so OKUpgradeMountGear() has them even when
  // there are no values to preview.
  LocalMountGearId = mountGearId;
  LocalItemMountId = itemMountId;
  const auto row = MountGearGDS::Instance().GetMountGearGDS(mountId, mountGearId, nextGearLevel);
  // A row of another level would preview the wrong values, so it is treated like a missing one.
  // The icons and the picture then stay as they were.
  if (!row || row->level != nextGearLevel) {
    attackAddLab->text = lifeAddLab->text = speedAddLab->text = loadAddLab->text = withPercent("0");
    troopLimitAddLab->text = "0";
    return;
  }
  // For attack and life the icon tells the sign and the label takes the absolute value. Speed,
  // load and limit have no such icons and are written with their own value.
  showSign(row->attack, *attackIcon, *rewardAttackIcon);
  showSign(row->life, *lifeIcon, *rewardLifeIcon);
  mountGearImageSp->setPicture(row->iconPic);
  attackAddLab->text = "+" + withPercent(Mount::FloatText(std::abs(row->attack)));
  lifeAddLab->text = "+" + withPercent(Mount::FloatText(std::abs(row->life)));
  speedAddLab->text = "+" + withPercent(Mount::FloatText(row->speed));
  loadAddLab->text = "+" + withPercent(Mount::FloatText(row->load));
  troopLimitAddLab->text = fmt::format("+{}", Mount::FloatText(row->limit));
}

void MontGearConfirmDialog::OKUpgradeMountGear() {
  // Sends the request and leaves the dialog without waiting for the answer; the slot is brought up
  // to date by its NotifyUpgradeMountGear().
  mounts().UpgradeMountGearItem(LocalItemMountId, LocalMountGearId);
  ClickCancel();
}

}  // namespace Common

namespace Mount {

// One slot.

VG_DESCRIBE(ItemMountGearList) {
  VG_FIELDS(mountImageSp, UpgradeBtn, levelLab, gearRateLab, gearNameLab, gearProgressBar, gearProgressBg, green, red);
  VG_MESSAGES(ReqUpgradeMountGear);
}

// The grey picture is found by name, so each gear picture needs a twin with the suffix added.
void ItemMountGearList::InitGreyGearImg(const std::string& img) { mountImageSp->setPicture(img + ImgSuffix); }

void ItemMountGearList::setBackground(Color colour) {
  // The background is optional in a slot; without one the colour is dropped.
  if (gearProgressBg) gearProgressBg->tint = colour;
}

// Here mountId is the uid of an owned mount; the lookup turns it into the kind kept in mMountId,
// which the gear table calls use. The slot starts grey at level 0 until InitMountGearInfo() gives
// it the real level.
void ItemMountGearList::Init(int mountId, int mountGearid, const std::string& img) {
  MountManagerModel::Mount mount;
  if (mounts().TryGetMountByUniqueId(mountId, mount)) mMountId = mount->mountId;
  levelLab->text = "0";
  UpgradeBtn->text = Datas::getArString("Common.EquipmentEnhanceTab");
  ItemMountId = mountId;
  ItemMountGearId = mountGearid;
  if (gearNameLab) gearNameLab->text = Datas::getArString(fmt::format("MountGearName.G{}", mountGearid));
  InitGreyGearImg(img);
}

void ItemMountGearList::InitMountGearInfo(int mountGearid, int mountGearlevel, const std::string& img) {
  // Id 0 stands for no gear, and any other id has to be the one that Init() stored.
  if (mountGearid != 0 && mountGearid == ItemMountGearId) {
    // The picture comes from the level 1 row at any level, with img as the fallback if that row is
    // missing. Level 0 shows it grey.
    mGearGds = MountGearGDS::Instance().GetMountGearGDS(mMountId, mountGearid, 1);
    levelLab->text = std::to_string(mountGearlevel);
    if (mountGearlevel == 0)
      InitGreyGearImg(mGearGds ? mGearGds->iconPic : img);
    else
      mountImageSp->setPicture(mGearGds ? mGearGds->iconPic : img);
    return;
  }
  if (mountGearlevel < MountGearGDS::Instance().GetMaxLevel()) UpgradeBtn->setIsEnabled(false);
}

// Draws the slot from mOwnGear, maxOwnGear and mCurrentLevel, so callers must set these first.
// Colours for a need of 10: 0 owned is black, 3 is red, 10 or more is green.
void ItemMountGearList::showPieces(bool topLevel) {
  // A need below 1 is shown like the top level, which also keeps the division below from dividing
  // by zero.
  if (topLevel || maxOwnGear < 1) {
    setBackground(kBlack);
    gearRateLab->text = Datas::getArString(kHighestLevel);
    gearProgressBar->setValue(0);
    UpgradeBtn->setIsEnabled(false);
    return;
  }
  // The share can pass 1 when more is owned than needed: 12 of 10 gives 1.2.
  gearProgressBar->setValue(float(mOwnGear) / float(maxOwnGear));
  gearRateLab->text = fmt::format("{}/{}", Global::NumFormat(mOwnGear), Global::NumFormat(maxOwnGear));
  const bool enough = mOwnGear >= maxOwnGear;
  setBackground(mOwnGear < 1 ? kBlack : enough ? green : red);
  // Enough pieces alone do not enable the button; the level must also be below the highest one for
  // this gear.
  UpgradeBtn->setIsEnabled(enough && mCurrentLevel < MountGearGDS::Instance().GetMaxLevelOf(mMountId, ItemMountGearId));
}

void ItemMountGearList::SetMountGearProgressBar(int, int ownGear, int curLevel) {
  nextGearLevel = curLevel + 1;
  mCurrentLevel = updateLevel = curLevel;
  mOwnGear = ownGear;
  const int top = MountGearGDS::Instance().GetMaxLevelOf(mMountId, ItemMountGearId);
  // With a top level of 10, level 10 makes nextGearLevel 11 and ends here, while level 9 goes on
  // to look up the need for 10.
  if (nextGearLevel > top) return showPieces(true);
  if (const auto next = MountGearGDS::Instance().GetMountGearGDS(mMountId, ItemMountGearId, nextGearLevel);
      next && next->level == nextGearLevel)
    maxOwnGear = next->upgradeNeeds;
  showPieces(false);
}

// Opens the dialog and sends nothing itself; the request leaves from the dialog's own button.
void ItemMountGearList::ReqUpgradeMountGear() {
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::MontGearConfirmDialog);
  Common::MontGearConfirmDialog& dialog = *pane->get<Common::MontGearConfirmDialog>();
  // The dialog closes itself once, whichever way it is left: no closing action is given to it.
  dialog.SetTitle("").HaveRightBtn(false).HaveCloseBtn(true);
  // updateLevel follows each upgrade that the slot hears of, so after a rise from 3 to 4 the next
  // opening previews 5.
  dialog.GearAttrbutes(ItemMountId, mMountId, ItemMountGearId, updateLevel + 1);
}

void ItemMountGearList::NotifyUpgradeMountGear(int uniqueId, int mountGearId, int mountGearLv) {
  const auto mount = mounts().GetMountByUniqueId(uniqueId);
  if ((mount ? mount->mountId : 0) != mMountId || mountGearId != ItemMountGearId) return;
  // Both levels move together: mCurrentLevel decides whether the button is enabled, updateLevel
  // what the dialog previews.
  updateLevel = mCurrentLevel = mountGearLv;
  levelLab->text = std::to_string(mountGearLv);
  if (const auto row = MountGearGDS::Instance().GetMountGearGDS(mMountId, mountGearId, mountGearLv))
    mountImageSp->setPicture(row->iconPic);
  // Read again from the seed, because the count held by the slot dates from before the upgrade.
  mOwnGear = ownedPieces(GUICommon::Instance().GetGameSeed(), mountGearId);
  const int top = MountGearGDS::Instance().GetMaxLevelOf(mMountId, mountGearId);
  if (mountGearLv >= top) return showPieces(true);
  const auto next = MountGearGDS::Instance().GetMountGearGDS(mMountId, mountGearId, mountGearLv + 1);
  // A missing row for the next level gives a need of 0, which showPieces() draws as the top level.
  maxOwnGear = next && next->level == mountGearLv + 1 ? next->upgradeNeeds : 0;
  showPieces(false);
}

// The panel.

VG_DESCRIBE(MountGearDetailInfo) {
  VG_FIELDS(Gears, attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab, criticalAddLab, attackIcon,
            lifeIcon, rewardAttackIcon, rewardLifeIcon, mountImageSp, newMountImageSp, mountImageBgRare1,
            mountImageBgRare2);
}

// Drops the gear sums when the panel is hidden; InitMountInfo() builds them anew.
void MountGearDetailInfo::OnDisable() {
  extra.ZeroGear();
  mountLimit = 0;
}

void MountGearDetailInfo::InitMountInfo(int mountUid) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  // Every fill starts from nothing, whatever became of the panel since the last one.
  extra.ZeroGear();
  mountLimit = 0;
  MountManagerModel::Mount mount;
  int mountId = 0;
  // All slots go off first and those with gear come back on below, so a mount with fewer pieces
  // leaves none of the previous mount's slots visible.
  for (const auto& slot : Gears) slot->node().setActive(false);
  if (!mounts().TryGetMountByUniqueId(mountUid, mount)) {
    // An unknown mount hides both pictures and keeps the first frame. Kind and level are then both
    // 0 in the InitAttrbutes() call at the end.
    mCurLevel = 0;
    mountImageSp->node().setActive(false);
    newMountImageSp->node().setActive(false);
    mountImageBgRare1->node().setActive(true);
    mountImageBgRare2->node().setActive(false);
  } else {
    mountId = mount->mountId;
    mMountUid = mount->uniqueId;
    mGds = MountGDS::Instance().GetMountGDS(mount->mountId, mount->level);
    // Kinds from 9010 on use the second picture widget: 9009 is drawn in mountImageSp, 9010 in
    // newMountImageSp.
    const bool second = mount->mountId >= 9010;
    mountImageSp->node().setActive(mGds && !second);
    newMountImageSp->node().setActive(mGds && second);
    if (mGds) (second ? newMountImageSp : mountImageSp)->setPicture(mGds->iconPic);
    mountImageBgRare1->node().setActive(mount->rareLv < 2);
    mountImageBgRare2->node().setActive(mount->rareLv >= 2);
    mCurLevel = mount->level;
    // A gear without a row, or beyond the slots, is left out.
    std::size_t slot = 0;
    for (const MountGearItem& gear : mount->mountGearItem) {
      if (slot >= Gears.size()) break;
      // Gear at level 0 borrows the level 1 row for its picture and id. The slot and the sum below
      // still get the real level 0.
      const auto row =
          MountGearGDS::Instance().GetMountGearGDS(mount->mountId, gear.mountGearTypeId, std::max(gear.level, 1));
      if (!row) continue;
      extra.AddGear(mount->mountId, gear.mountGearTypeId, gear.level);
      // The index advances only for gear that has a row, so the slots fill without gaps: if the
      // second of three pieces has no row, the third takes slot 1.
      ItemMountGearList& item = *Gears[slot++];
      item.node().setActive(true);
      item.Init(mountUid, row->mountEquipmentId, row->iconPic);
      item.InitMountGearInfo(gear.mountGearTypeId, gear.level, row->iconPic);
      item.SetMountGearProgressBar(gear.mountGearTypeId, ownedPieces(seed, gear.mountGearTypeId), gear.level);
    }
  }
  // Has to follow the loop, because the labels include the sums gathered in extra.
  InitAttrbutes(mountId, mCurLevel);
}

void MountGearDetailInfo::InitAttrbutes(int mountId, int curLevel) {
  const auto row = MountGDS::Instance().GetMountGDS(mountId, curLevel);
  if (!row) {
    attackAddLab->text = lifeAddLab->text = speedAddLab->text = loadAddLab->text = criticalAddLab->text =
        withPercent("0") + withPercent("0");
    troopLimitAddLab->text = "00";
    return;
  }
  // The icons follow the mount's own values; the gear's share does not affect them.
  showSign(row->attack, *attackIcon, *rewardAttackIcon);
  showSign(row->life, *lifeIcon, *rewardLifeIcon);
  // The mount's own value in grey, what its gear adds in yellow.
  const auto line = [](float own, float gear) {
    return fmt::format("[C0C0C0]{}[-][FFFF66]+{}[-]", withPercent(FloatText(own)),
                       withPercent(Global::NumDecimal(gear, 1)));
  };
  attackAddLab->text = line(std::abs(row->attack), std::abs(extra.gearAttack));
  lifeAddLab->text = line(std::abs(row->life), std::abs(extra.gearLife));
  speedAddLab->text = line(row->speed, extra.gearSpeed);
  loadAddLab->text = line(row->load, extra.gearLoad);
  criticalAddLab->text = "[C0C0C0]" + withPercent(FloatText(CriticalOdds(row->cricital_odds)));
  std::string own;
  // Up to 1000 the number is written out; above that, whole thousands are shown and the rest is
  // cut off, so 2500 reads "2k". The text ends by opening the yellow colour, which the gear part
  // closes.
  if (row->limit <= 1000) {
    own = fmt::format("{}[-][FFFF66]", Global::NumFormat(row->limit));
  } else {
    mountLimit = row->limit / 1000;
    own = fmt::format("{}k[-][FFFF66]", mountLimit);
  }
  // Gear switches to thousands at 1000 itself, unlike the mount's own limit. Rounded down, 2600
  // reads "+2k", so with an own limit of 2500 the label shows "2k+2k".
  const std::string gear = extra.gearTroopLimit < 1000
                               ? fmt::format("+{}[-]", FloatText(extra.gearTroopLimit))
                               : fmt::format("+{}k[-]", int(std::floor(extra.gearTroopLimit / 1000)));
  troopLimitAddLab->text = "[C0C0C0]" + own + gear;
}

void MountGearDetailInfo::NotifyUpgradeMountGear(int uniqueId, int mountGearId, int mountGearLv) {
  const auto mount = mounts().GetMountByUniqueId(uniqueId);
  if (!mount) return;
  // Every slot is told, and each one compares the gear id and ignores what is not its own.
  for (const auto& slot : Gears) slot->NotifyUpgradeMountGear(uniqueId, mountGearId, mountGearLv);
  // The sums are made again from the mount's gear as it now stands, so a panel that was hidden meanwhile is right.
  if (uniqueId == mMountUid) extra.SumGear(*mount);
  engine::log::info("Mount gear {} of mount {} at level {}", mountGearId, uniqueId, mountGearLv);
  InitAttrbutes(mount->mountId, mCurLevel);
}

void MountGearDetailInfo::OnUpdateGameTime(std::int64_t gameTime) {
  // Limits the refresh: after one at time 100, times up to 102 are skipped and 103 passes.
  if (gameTime <= mLastUpdateGameTime + 2) return;
  for (const auto& slot : Gears) slot->UpdateGearInfo();
  mLastUpdateGameTime = gameTime;
}

// The panel's host in the stables.

VG_DESCRIBE(MountGearDetailPane) {
  VG_FIELDS(backBtn, mountGearDetailCom);
  VG_MESSAGES(OnBackBtnAction);
}

// Can be called again for another mount; the new callback replaces the old one. The panel is
// filled before the pane starts listening, so a notice finds slots that are set up.
void MountGearDetailPane::Init(int mountUid, std::function<void()> onBackBtn) {
  mOnBackBtnAction = std::move(onBackBtn);
  mountGearDetailCom->InitMountInfo(mountUid);
  initialized = true;
  hearMounts(true);
}

void MountGearDetailPane::OnBackBtnAction() {
  // The callback may be empty, and the button then does nothing.
  if (mOnBackBtnAction) mOnBackBtnAction();
}

void MountGearDetailPane::OnEnable() {
  // Enabling can come before Init(), when there is no mount to listen for. After a disable this
  // call is what starts the listening again.
  if (initialized) hearMounts(true);
}

void MountGearDetailPane::OnDisable() { hearMounts(false); }

void MountGearDetailPane::NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int mountGearId, int mountGearLv) {
  // A failed upgrade is dropped here, so the slots keep their level and count.
  if (isSuccess) mountGearDetailCom->NotifyUpgradeMountGear(uniqueId, mountGearId, mountGearLv);
}

void MountGearDetailPane::OnUpdateGameTime(std::int64_t gameTime) { mountGearDetailCom->OnUpdateGameTime(gameTime); }

}  // namespace Mount
}  // namespace vellgard::Views
