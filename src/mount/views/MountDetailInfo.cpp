/*
 * Runs the detail panel of one owned mount: it shows the mount's values, sends the player's
 * requests and animates the outcome. InitMountInfo refills everything from the manager and records
 * the level and experience shown. The click methods mostly just ask the manager; the display moves
 * on when a Notify method reports the panel's own mount. Feeding and added experience then animate
 * from the recorded figures to the new ones with input blocked, and end in another full refill.
 * Equipping, gear and star changes refill at once.
 */
#include "mount/views/MountDetailInfo.h"

#include <cmath>

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaTweeners.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "engine/runtime/Log.h"
#include "items/ItemIds.h"
#include "mount/views/ItemBuyAndUseDialog.h"
#include "mount/views/MountPanes.h"
#include "ui/menus/IconWidgets.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Mount {
namespace {

// The knight status in which the mount may be taken off; in any other the button is disabled.
constexpr int kIdle = 1;
/// Kinds above this one have their picture in the second placement.
constexpr int kLastOldPicture = 9009;

MountManager& mounts() { return MountManager::Instance(); }

/// Experience over need, both grouped as the count that runs up to them groups its figures.
std::string expText(const std::string& exp, int need) { return exp + "/" + Global::NumFormat(need); }

}  // namespace

VG_DESCRIBE(MountDetailInfo) {
  VG_FIELDS(mountNameLab, mountLvLab, knightLvReqLab, attackAddLab, lifeAddLab, speedAddLab, loadAddLab,
            troopLimitAddLab, criticalAddLab, fullPregressVal, feedCostLab, expRateLab, knightLvLab, knightNameLab,
            extAttrAddLabs, mountLvAniCom, attackIcon, rewardAttackIcon, lifeIcon, rewardLifeIcon, mountImageSp,
            newMountImageSp, mountImageBgRare1, mountImageBgRare2, fullProgressBarFg, fullProgressBar, expProgressBar,
            fullProgressBarAni, expBarAniCom, expValAniCom, boostExpBtn, feedBtn, sellBtn, reshapeBtn, unEquipBtn,
            knightInfoGo, knightIconAnchor, knightIconTemplate, isPopupDetailMenu);
  VG_MESSAGES(ClickFeed, ClickSell, ClickReshape, ClickUnEquip, ClickBoostExp);
}

void MountDetailInfo::Init(int mountUid) {
  mMountUid = mountUid;
  InitMountInfo();
}

void MountDetailInfo::OnDisable() {
  extra.ZeroGear();
  isTroopLimit = false;
}

// A panel that goes while its bars fill must not leave the other panes dead.
void MountDetailInfo::OnDestroy() {
  // The block is lifted before the base class tears the panel down.
  inputBlock.set(false);
  Super::OnDestroy();
}

// Reads newMountAdvanceGDS, so that row must be set first. With a star row the text carries the
// cap, such as 12/20; without one it is the level alone.
std::string MountDetailInfo::levelText(int level) const {
  std::string text = fmt::format("{} {}", Datas::getArString("Common.Lv"), level);
  if (newMountAdvanceGDS) text += fmt::format("/{}", newMountAdvanceGDS->max_level);
  return text;
}

// Fills the whole panel for mMountUid, or empties it when the manager no longer has that mount.
// The order matters: mGds and newMountAdvanceGDS come before the level text, the full degree and
// the feed cost that read them, and both parts of extra come before InitAttrbutes. Running bar
// animations are disabled first so that they do not write over the new values.
void MountDetailInfo::InitMountInfo() {
  if (fullProgressBarAni) fullProgressBarAni->setEnabled(false);
  if (expBarAniCom) expBarAniCom->setEnabled(false);
  extra.ZeroAdvance();
  if (reshapeBtn) reshapeBtn->node().setActive(false);
  placeButtons(false);
  MountManagerModel::Mount mount;
  if (mounts().TryGetMountByUniqueId(mMountUid, mount)) {
    mMountUid = mount->uniqueId;
    mountNameLab->text = MountContants::MountName(mount->mountId);
    mountNameLab->setTextColor(MountContants::GetRareLvColor(mount->rareLv));
    mountLvLab->setTextColor(MountContants::GetRareLvColor(mount->rareLv));
    mGds = MountGDS::Instance().GetMountGDS(mount->mountId, mount->level);
    const bool second = mount->mountId > kLastOldPicture;
    // Only one of the two placements is active at a time, and neither when the level has no row.
    mountImageSp->node().setActive(mGds && !second);
    newMountImageSp->node().setActive(mGds && second);
    if (mGds) (second ? newMountImageSp : mountImageSp)->setPicture(mGds->iconPic);
    mountImageBgRare1->node().setActive(mount->rareLv < 2);
    mountImageBgRare2->node().setActive(mount->rareLv >= 2);
    newMountAdvanceGDS = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mount->mountId, mount->star);
    extra.SetAdvance(newMountAdvanceGDS);
    if (newMountAdvanceGDS) {
      if (reshapeBtn) reshapeBtn->node().setActive(true);
      placeButtons(true);
      engine::log::info("Mount {} star {}: attack {} life {} speed {} load {} limit {}", mount->uniqueId, mount->star,
                        extra.advanceAttack, extra.advanceLife, extra.advanceSpeed, extra.advanceLoad,
                        extra.advanceTroopLimit);
    }
    mountLvLab->text = levelText(mount->level);
    SetFullDegree(mount->GetFullDegree());
    SetExpProgressBar(mount->mountId, mount->exp, mount->level, mount->star);
    // The level and experience now on show; the next experience animation starts from them.
    mCurLevel = mount->level;
    mCurExp = mount->exp;
    InitKnightInfo(mount->IsEquiped() ? mount->ownKnightId : 0);
    if (sellBtn) sellBtn->setIsEnabled(!mount->IsEquiped());
  } else {
    // With the id at 0, the feed, sell and unequip clicks do nothing, and notices about the former
    // mount no longer match.
    mMountUid = 0;
    mGds = nullptr;
    newMountAdvanceGDS = nullptr;
    mountNameLab->text.clear();
    mountLvLab->text.clear();
    mountNameLab->setTextColor(MountContants::GetRareLvColor(1));
    SetFullDegree(0);
    // The id of -1 skips the update of needExp, which only a real mount can give.
    SetExpProgressBar(-1, 0, 1, 0);
    mCurLevel = mCurExp = 0;
    InitKnightInfo(0);
    mountImageSp->node().setActive(false);
    newMountImageSp->node().setActive(false);
    mountImageBgRare1->node().setActive(true);
    mountImageBgRare2->node().setActive(false);
    if (sellBtn) sellBtn->setIsEnabled(false);
  }
  // Reshaping is open only to a mount of star 0 that no knight wears. Whether the button is seen
  // at all was settled above by the star's row.
  if (reshapeBtn) reshapeBtn->setIsEnabled(mount && !mount->IsEquiped() && mount->star == 0);
  // The sums start from zero at every fill, whatever the panel went through since the last one.
  extra.ZeroGear();
  isTroopLimit = true;
  if (mount)
    for (const MountGearItem& gear : mount->mountGearItem)
      if (gear.level != 0 && isTroopLimit) extra.AddGear(mount->mountId, gear.mountGearTypeId, gear.level);
  isTroopLimit = false;
  // Comes last because the texts are built from extra, whose gear part is complete only now.
  InitAttrbutes(mount ? mount->mountId : 0, mCurLevel);
}

void MountDetailInfo::placeButtons(bool withReshape) {
  // The template lays the three buttons out; without the reshape button the other two share its room.
  if (!sellBtn || !reshapeBtn) return;
  // The template's places are kept at the first call, before anything moves. Each later call
  // computes from them and not from the present places, so the buttons do not drift. With places
  // at -100, 0 and 100, hiding the reshape button puts sell at -50 and feed at 50.
  if (!buttonHomes)
    buttonHomes = {sellBtn->node().localPosition(), feedBtn->node().localPosition(),
                   reshapeBtn->node().localPosition()};
  const auto& [sell, feed, reshape] = *buttonHomes;
  sellBtn->node().setLocalPosition(withReshape ? sell : (sell + feed) / 2.f);
  feedBtn->node().setLocalPosition(withReshape ? feed : (feed + reshape) / 2.f);
}

// Shows the values of one level with the present extras. The experience animation also calls it
// for each level it passes, while mGds still holds the row of the last fill.
void MountDetailInfo::InitAttrbutes(int mountId, int curLevel) {
  const auto row = MountGDS::Instance().GetMountGDS(mountId, curLevel);
  const MountAttributeTexts texts = MakeAttributeTexts(row, extra);
  ShowAttributeTexts(*this, texts);
  if (!row) {
    knightLvReqLab->text.clear();
    for (const auto& label : extAttrAddLabs) label->text.clear();
    return;
  }
  knightLvReqLab->text = fmt::format("{} {}", Datas::getArString("Gear.EquipmentRequireLevel"),
                                     mGds ? mGds->knightLvReq : row->knightLvReq);
  rewardAttackIcon->node().setActive(texts.attackNegative);
  attackIcon->node().setActive(!texts.attackNegative);
  rewardLifeIcon->node().setActive(texts.lifeNegative);
  lifeIcon->node().setActive(!texts.lifeNegative);
  // Steal and protect take the extra labels in order and leave no gap when only one applies.
  // Labels left over are emptied, and if neither applies the first one shows the base description.
  std::vector<std::string> lines;
  if (row->steal > 0) lines.push_back(Datas::getArString("Mount.StealBuff", {FloatText(row->steal)}));
  if (row->protect > 0) lines.push_back(Datas::getArString("Mount.ProtectBuff", {FloatText(row->protect)}));
  for (std::size_t i = 0; i < extAttrAddLabs.size(); ++i)
    extAttrAddLabs[i]->text = i < lines.size() ? lines[i] : std::string();
  if (lines.empty() && !extAttrAddLabs.empty())
    extAttrAddLabs.front()->text = Datas::getArString("Mount.BaseSkillDesc");
}

// Updates everything that hangs on the degree: bar, colours, text and feed cost. It also runs for
// each step of the filling animation, so the cost and the feed button move along with the bar.
void MountDetailInfo::SetFullDegree(int value) {
  // Kept for the level animation, which works out the feed cost anew with each level's row.
  mFullDegree = value;
  if (fullProgressBarFg) fullProgressBarFg->tint = MountContants::GetFullDegreeBarColor(value);
  PaintFullDegreeBar(*fullProgressBar, value);
  const bool active = MountContants::IsMountBuffActive(value);
  const engine::Color colour =
      isPopupDetailMenu ? MountDetailPopMenu::AttributeTxtColor(active) : MountContants::AttributeTxtColor(active);
  for (PaneLabel* label : {attackAddLab.get(), lifeAddLab.get(), speedAddLab.get(), loadAddLab.get(),
                           troopLimitAddLab.get(), criticalAddLab.get()})
    label->setTextColor(colour);
  for (const auto& label : extAttrAddLabs) label->setTextColor(colour);
  fullPregressVal->text = fmt::format("{}{}", withPercent(std::to_string(value)),
                                      active ? "" : "(" + Datas::getArString("Mount.BuffInactive") + ")");
  fullProgressBar->setValue(float(value) / 100);
  SetFeedNeedSoulInfo(mGds, value, newMountAdvanceGDS);
}

// Feeding fills the degree up to 100, and its cost is the missing share of the row's feed value.
// The row and star are passed in because the level animation asks for levels that the panel has
// not taken over yet.
void MountDetailInfo::SetFeedNeedSoulInfo(const MountGDS::Row& gds, int fullDegree,
                                          const MountAdvanceGDS::Row& advance) {
  if (!gds) {
    feedBtn->setIsEnabled(false);
    return;
  }
  // Rounded up, so a part of a soul costs a whole one: a feed value of 250 at degree 35 gives
  // 162.5, hence 163.
  const int souls = int(std::ceil(float(100 - fullDegree) / 100.f * float(gds->feed)));
  // The experience shown as gained equals the souls spent, but is 0 where the level has no further
  // need or the star's top level is reached.
  const int gained = gds->exp < 1 || (advance && gds->level == advance->max_level) ? 0 : souls;
  feedCostLab->text = Datas::getArString("Mount.FeedDesc", {Global::NumFormat(souls), Global::NumFormat(gained)});
  feedBtn->setIsEnabled(fullDegree < 100 && mounts().SoulNum() >= souls);
}

// Also renews needExp, which ClickBoostExp later passes to the item dialog. The 64-bit sum is held
// to the largest int before it is narrowed.
void MountDetailInfo::SetExpProgressBar(int mountId, int exp, int curLevel, int star) {
  const auto row = MountGDS::Instance().GetMountGDS(mountId, curLevel);
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountId, star);
  const int need = row ? row->exp : 0;
  // What the mount can still take before the top level of its star.
  if (mountId > 0) needExp = int(std::min<std::int64_t>(ExpToLevelCap(mountId, curLevel, exp, star), INT32_MAX));
  if (advance) {
    if (curLevel == advance->max_level) {
      expProgressBar->setValue(0);
      expRateLab->text = Datas::getArString("Alliance.FullLevel");
      // At the star's top level the bar is empty, yet the button stays open if the level table
      // goes on: the dialog then offers the item that raises the star.
      boostExpBtn->setIsEnabled(need > 0);
      return;
    }
    if (curLevel > advance->max_level) return;
  }
  // A need below 1 marks a level with nothing more to gain. Returning here also keeps the division
  // below from dividing by zero.
  if (need < 1) {
    expProgressBar->setValue(0);
    expRateLab->text = Datas::getArString("Alliance.FullLevel");
    boostExpBtn->setIsEnabled(false);
    return;
  }
  expProgressBar->setValue(float(exp) / float(need));
  expRateLab->text = expText(Global::NumFormat(exp), need);
  boostExpBtn->setIsEnabled(true);
}

// An id below 1 means that nobody wears the mount; the knight's block is hidden and there is
// nothing to unequip.
void MountDetailInfo::InitKnightInfo(int knightId) {
  if (knightId < 1) {
    knightInfoGo->setActive(false);
    unEquipBtn->setIsEnabled(false);
    return;
  }
  knightInfoGo->setActive(true);
  const GUICommon::KnightInfo knight = GUICommon::Instance().GetKnightBaseInfo(knightId);
  knightLvLab->text = fmt::format("{} {}", Datas::getArString("Common.Lv"), knight.level);
  knightNameLab->text = knight.showName;
  // The icon is cloned once and reused for later knights, which only get a new view object. The
  // clone is switched on explicitly, and it sits at the anchor's origin, or under the knight block
  // if there is no anchor.
  if (!knightIcon && knightIconTemplate) {
    knightIcon = engine::clone(*knightIconTemplate, knightIconAnchor ? &knightIconAnchor->node() : knightInfoGo.get());
    knightIcon->node().setActive(true);
    knightIcon->node().setLocalPosition(Vec3(0));
  }
  if (knightIcon) {
    auto vo = makeShared<CommonVO::GeneralIconViewObject>();
    vo->generalId = knight.kId;
    vo->starLevel = knight.starLev;
    vo->race = Datas::Instance().getRaceId();
    vo->cityId = knight.cityOrder;
    knightIcon->Init(vo);
  }
  unEquipBtn->setIsEnabled(knight.generalStatus == kIdle);
}

void MountDetailInfo::OnUpdateGameTime(std::int64_t gameTime) {
  // The degree is read again only once more than 30 has passed on the game clock: after an update
  // at 100, 130 is still skipped and 131 goes through.
  if (mLastUpdateGameTime + 30 >= gameTime) return;
  UpdateFullDegree();
  mLastUpdateGameTime = gameTime;
}

void MountDetailInfo::UpdateFullDegree() {
  if (const auto mount = mounts().GetMountByUniqueId(mMountUid)) SetFullDegree(mount->GetFullDegree());
}

// Moves the bar from where it stands to the new degree in half a second; without the animation
// part the value is set at once. Each step is rounded up to a whole percent, so 0.351 shows as 36.
void MountDetailInfo::BeginFullDegreeAni(int toFullDegree) {
  if (!fullProgressBarAni) return SetFullDegree(toFullDegree);
  fullProgressBarAni->Begin(fullProgressBar->value(), float(toFullDegree) / 100, false, 0.5f,
                            guard([this](float value) { SetFullDegree(int(std::ceil(value * 100))); }), {});
}

void MountDetailInfo::StopAllAnimation() {
  if (fullProgressBarAni) fullProgressBarAni->setEnabled(false);
  if (expBarAniCom) expBarAniCom->setEnabled(false);
  if (expValAniCom) expValAniCom->setEnabled(false);
  // A stopped task never reaches its own last line, where it would have given the input back.
  expTask.stop();
  // A stopped animation gives the panes their input back.
  EnableUIInput(true);
}

void MountDetailInfo::EnableUIInput(bool enable) { inputBlock.set(!enable); }

// The old run is stopped before a new one starts, so two runs never fill the same bars. The
// arguments come from the updated mount, while mCurLevel and mCurExp still hold the figures on
// show; the run plays the difference between them.
void MountDetailInfo::animateTo(const MountManagerModel::Mount& mount, bool withFullDegree) {
  StopAllAnimation();
  if (withFullDegree) BeginFullDegreeAni(mount->GetFullDegree());
  expTask =
      CoHelper::Instance().StartCo(BeginExpBarAni(mMountUid, mount->mountId, mount->level, mount->exp, mount->star));
}

// Plays the way from the shown level and experience to the new ones, then refills the panel. Input
// stays blocked from the start to the last line, or until StopAllAnimation or OnDestroy lifts the
// block. After each wait the panel must be checked before any member is touched.
engine::Task MountDetailInfo::BeginExpBarAni(int mountUid, int mountId, int toLevel, int toExp, int star) {
  const Ref<MountDetailInfo> self(this);
  // Every wait may outlive the panel, which gave the input back as it went: then nothing more happens.
  const auto gone = [&self] { return !self; };
  EnableUIInput(false);
  const int lvUp = toLevel - mCurLevel;
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountId, star);
  if (lvUp <= 0) {
    const int need = mGds ? mGds->exp : 0;
    // Within one level a single run of one second is enough. A need below 1 sends the bar to 0
    // rather than dividing by it.
    if (expBarAniCom)
      expBarAniCom->Begin(expProgressBar->value(), need < 1 ? 0 : float(toExp) / float(need), true, 1, {}, {});
    if (need < 1 || (advance && mCurLevel == advance->max_level))
      SetExpProgressBar(mountId, 0, mCurLevel, star);
    else if (expValAniCom)
      expValAniCom->Begin(mCurExp, toExp, expText("{0}", need), 1);
    co_await engine::seconds(1);
    if (gone()) co_return;
  } else {
    // One round for each level gained and a last one for the experience left over. From level 3 to
    // 5 there are three rounds, using the rows of levels 4, 5 and 5.
    for (int aniTimes = 1; aniTimes <= lvUp + 1; ++aniTimes) {
      const bool first = aniTimes == 1, last = aniTimes == lvUp + 1;
      const int level = mCurLevel + std::min(lvUp, aniTimes);
      const auto newGds = MountGDS::Instance().GetMountGDS(mountId, level);
      if (!newGds) continue;
      // A level without a further need has nothing to count, so its round passes without a wait.
      if (newGds->exp < 1) {
        SetExpProgressBar(mountId, 0, level, star);
      } else {
        // The first round starts where the bar stands and later ones at empty. All but the last
        // run to full; the last stops at the share of toExp, such as 50 of 200 at 0.25.
        const float from = first ? expProgressBar->value() : 0;
        const float to = last ? float(toExp) / float(newGds->exp) : 1;
        const std::int64_t countTo = last ? toExp : newGds->exp;
        if (expBarAniCom) expBarAniCom->Begin(from, to, true, 0.5f, {}, {});
        if (expValAniCom) expValAniCom->Begin(first ? mCurExp : 0, countTo, expText("{0}", newGds->exp), 0.5f);
        co_await engine::seconds(0.5);
        if (gone()) co_return;
        // Sets the exact end values after the wait, including the full-level text when this level
        // is the star's cap.
        SetExpProgressBar(mountId, int(countTo), level, star);
      }
      mountLvLab->text = levelText(level);
      if (!last && mountLvAniCom) mountLvAniCom->Play();
      InitAttrbutes(mountId, level);
      SetFeedNeedSoulInfo(newGds, mFullDegree, advance);
    }
  }
  // The refill takes over the new level and experience as the start of the next animation. It is
  // skipped if the panel has moved to another mount meanwhile.
  if (mMountUid == mountUid) InitMountInfo();
  // After a level gain, input stays blocked for another half second.
  if (lvUp > 0) {
    co_await engine::seconds(0.5);
    if (gone()) co_return;
  }
  EnableUIInput(true);
}

// A change of wearer affects the knight block and the sell, reshape and unequip buttons, so the
// panel is refilled. The result tells the caller whether the notice concerned this mount.
bool MountDetailInfo::NotifyEquipMount(bool, int, int uniqueId) {
  if (uniqueId == mMountUid) InitMountInfo();
  return uniqueId == mMountUid;
}

void MountDetailInfo::NotifyFeedMount(int uniqueId, std::int64_t) {
  if (uniqueId != mMountUid) return;
  if (const auto mount = mounts().GetMountByUniqueId(mMountUid)) animateTo(mount, true);
}

// Feeding all mounts is shown here as the feeding of the panel's own one.
void MountDetailInfo::NotifyFeedMountAll(std::int64_t soulReduce) { NotifyFeedMount(mMountUid, soulReduce); }

void MountDetailInfo::NotifyAddMountExp(int uniqueId) {
  if (uniqueId != mMountUid) return;
  if (const auto mount = mounts().GetMountByUniqueId(mMountUid)) animateTo(mount, false);
}

void MountDetailInfo::NotifyAddMountAdvance(int uniqueId) {
  if (uniqueId != mMountUid || !mounts().GetMountByUniqueId(mMountUid)) return;
  // A running animation still works with the former star's row, so it is ended before the refill.
  StopAllAnimation();
  InitMountInfo();
}

void MountDetailInfo::NotifyUpgradeMountGear(int uniqueId) {
  if (uniqueId == mMountUid) InitMountInfo();
}

void MountDetailInfo::ClickFeed() {
  if (mMountUid > 0) mounts().ReqFeedMount(mMountUid);
}

// Asks for confirmation before selling. The wearer is checked again here because the mount may
// have been equipped since the button was last set. The confirmation keeps the id by value and
// goes to the manager, so it does not depend on this panel or on the mount it shows by then.
void MountDetailInfo::ClickSell() {
  MountManagerModel::Mount mount;
  if (mMountUid < 1 || !mounts().TryGetMountByUniqueId(mMountUid, mount) || mount->IsEquiped()) return;
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::ConfirmDialog);
  Common::ConfirmDialogCS& dialog = *pane->get<Common::ConfirmDialogCS>();
  dialog.SetContent(countPhrase("Mount.SellConfirm", mounts().SellMountGetSoul(mMountUid)))
      .SetsellRemind(MountGearGDS::Instance().GetMountInfo(mount->mountId))
      .HaveRightBtn(true)
      .HaveCloseBtn(true);
  // The dialog closes itself once, whichever way it is left; cancelling asks for nothing more.
  dialog.OkDelegation = [uid = mMountUid] { MountManager::Instance().ReqSellMount(uid); };
}

void MountDetailInfo::ClickReshape() { mounts().ReqShapeMount(mMountUid); }

void MountDetailInfo::ClickUnEquip() {
  if (mMountUid < 1) return;
  const auto mount = mounts().GetMountByUniqueId(mMountUid);
  // If the mount is gone or no longer worn, the panel was out of date: it is refilled and no
  // request is sent.
  if (!mount || !mount->IsEquiped()) return InitMountInfo();
  mounts().ReqEquipMount(mount->ownKnightId, mMountUid, true);
}

void MountDetailInfo::ClickBoostExp() {
  const auto mount = mounts().GetMountByUniqueId(mMountUid);
  if (!mount) return;
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::ItemBuyAndUseDialog);
  Common::ItemBuyAndUseDialog& dialog = *pane->get<Common::ItemBuyAndUseDialog>();
  dialog.SetTitle(Datas::getArString("Generals.Experience"));
  std::vector<int> items;
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mount->mountId, mount->star);
  // A star row adds its own item to the list. The experience items join only below the star's top
  // level, so at a cap of 20 a level 20 mount is offered the star's item alone. A mount without a
  // star row gets just the experience items.
  if (advance) {
    items.push_back(advance->req_item);
    dialog.SeAdvanceItemAction(guard([this](int itemId, int itemNum) { OnUseAdvanceItem(itemId, itemNum); }));
  }
  if (!advance || mount->level < advance->max_level) {
    items.insert(items.end(), ItemIds::MountExpBoost.begin(), ItemIds::MountExpBoost.end());
    dialog.SetItemAction(guard([this](int itemId, int itemNum) { OnUseBoostExpItem(itemId, itemNum); }));
  }
  dialog.InitItems(items, needExp, mount->mountId, mount->star);
  dialog.SetItemEmptyHint(Datas::getArString("Mount.NoExpItemDesc"));
}

void MountDetailInfo::OnUseBoostExpItem(int itemId, int itemNum) {
  mounts().UseMountExpAddItem(mMountUid, itemId, itemNum);
}

void MountDetailInfo::OnUseAdvanceItem(int itemId, int itemNum) {
  mounts().UseMountAdvanceItem(mMountUid, itemId, itemNum);
}

// Disables the button for a fixed second, whatever the argument, and then gives it back the state
// it had. The panel may be gone after the wait, hence the check through self before the button is
// touched.
engine::Task MountDetailInfo::DelayEnableUnEquip(float) {
  const Ref<MountDetailInfo> self(this);
  const bool wasEnabled = unEquipBtn->isEnabled();
  unEquipBtn->setIsEnabled(false);
  co_await engine::seconds(1);
  if (self) self->unEquipBtn->setIsEnabled(wasEnabled);
}

}  // namespace vellgard::Views::Mount
