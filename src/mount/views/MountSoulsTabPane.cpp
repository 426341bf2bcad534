/*
 * Lists the city's troops as slider rows and keeps running sums of what is chosen and what it
 * yields. Showing the tab registers it with the mount manager and builds the rows; a slider move
 * reaches OnTroopSelectValChange, which passes on the difference from that troop's last count.
 * Converting sends the held choices to the manager, whose answer arrives in NotifySellTroop and
 * rebuilds the tab through InitUI. The choices, their total and the sum of souls must change
 * together, since none is recounted from the rows.
 */
#include "mount/views/MountSoulsTabPane.h"

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaItemCacheManager.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaScrollViewExt.h"
#include "Views/Common/VistaTweeners.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Stables {
namespace {

using Common::VistaItemCacheManager;
constexpr auto kRowCache = VistaItemCacheManager::CacheType::ItemMountTroopConvertSoul;
/// Giving up more than this share of the city's troops is asked about first.
constexpr float kConfirmShare = 0.5f;
constexpr float kSoulCountSeconds = 0.5f;

MountManager& mounts() { return MountManager::Instance(); }

std::string ownedText(std::int64_t souls) { return captioned("Common.Owned", Global::NumFormat(souls)); }

// The inner white covers the number alone: `[-]` ends it, and the text after it returns to the
// outer colour.
std::string soulsWillGet(std::int64_t souls) {
  return "[d7be88]" + Datas::getArString(countKey("Mount.SoulsDesc", souls),
                                         {fmt::format("[FFFFFF]{}[-]", Global::NumFormat(souls))});
}

}  // namespace

VG_DESCRIBE(MountSoulsTabPane) {
  VG_FIELDS(haveNoTroopsHintLab, selectedTroopNumLab, totalTroopNumLab, soulWillGetLab, curSoulLab, troopScroll,
            troopGrid, troopGridTf, chooseTroopBar, curSoulAniCom, convertBtn);
  VG_MESSAGES(ReqConvertTroops);
}

void MountSoulsTabPane::SetChoosedTotal(std::int64_t total) {
  mChoosedTotal = total;
  // With no troops the share is 0 instead of a division by zero; 30 chosen of 120 gives 0.25.
  // ReqConvertTroops reads this share back from the bar.
  chooseTroopBar->setValue(mTotalNum < 1 ? 0.f : float(double(total) / double(mTotalNum)));
}

void MountSoulsTabPane::Show() {
  VistaPaneBase::Show();
  if (!initialized) Init();
  hearMounts(true);
  InitUI();
}

void MountSoulsTabPane::OnLeaveScreen() {
  hearMounts(false);
  StopAllAnimation();
}

void MountSoulsTabPane::HideAndClean() {
  VistaItemCacheManager::Instance().ClearCache(kRowCache);
  VistaPaneBase::HideAndClean();
}

void MountSoulsTabPane::CleanImmediately() {
  VistaItemCacheManager::Instance().ClearCache(kRowCache);
  VistaPaneBase::CleanImmediately();
}

// The choice is cleared after the rows are built, so a value that a row reported while being set
// up would not remain in the sums.
void MountSoulsTabPane::InitUI() {
  InitTroopInfo();
  ClearChooseInfo();
  mChoosedTroopNumDic.clear();
  curSoulLab->text = ownedText(mounts().SoulNum());
  convertBtn->onClick.set(guard([this] { ReqConvertTroops(); }));
}

void MountSoulsTabPane::InitTroopInfo() {
  RecycleTroopItem();
  mTotalNum = 0;
  // The list is kept beyond the rows because UpdateSoulsWillGet looks up the souls per unit in it.
  mTroopsInfo = mounts().GetTroopListConvertSoul();
  for (const TroopToConvert& troop : mTroopsInfo) {
    AddTroopItemToScroll(troop);
    mTotalNum += troop.troopOwnNum;
  }
  if (troopGrid) troopGrid->reposition();
  totalTroopNumLab->text = Global::NumFormatSimlify(mTotalNum, 4);
  haveNoTroopsHintLab->node().setActive(mTroopsInfo.empty());
  if (troopScroll) troopScroll->ResetPosition();
}

void MountSoulsTabPane::RecycleTroopItem() {
  if (troopGridTf)
    VistaItemCacheManager::Instance().RecycleRowsUnder<Views::Mount::ItemTroopConvertSoul>(kRowCache,
                                                                                           &troopGridTf->node());
}

void MountSoulsTabPane::AddTroopItemToScroll(const TroopToConvert& troop) {
  auto* row =
      VistaItemCacheManager::Instance().TakeRow<Views::Mount::ItemTroopConvertSoul>(kRowCache, &troopGridTf->node());
  if (!row) return;
  row->Init(troop, guard([this](int troopId, std::int64_t value) { OnTroopSelectValChange(troopId, value); }));
}

void MountSoulsTabPane::ClearChooseInfo() {
  mSoulCanGet = 0;
  SetChoosedTotal(0);
  soulWillGetLab->text = soulsWillGet(0);
  selectedTroopNumLab->text = "0";
  // No souls are added here, as the change is 0; the call just redraws the label from the sum
  // reset above.
  UpdateSoulsWillGet(-1, 0);
  convertBtn->setIsEnabled(false);
}

void MountSoulsTabPane::OnTroopSelectValChange(int troopId, std::int64_t value) {
  auto held = std::ranges::find(mChoosedTroopNumDic, troopId, &Choice::value_type::first);
  if (held == mChoosedTroopNumDic.end()) held = mChoosedTroopNumDic.insert(held, {troopId, 0});
  const std::int64_t old = std::exchange(held->second, value);
  // The total moves by the difference: if a troop goes from 10 to 25 while the total is 40, it
  // becomes 25 + 40 - 10 = 55, and the souls grow by 15 units' worth.
  SetChoosedTotal(value + ChoosedTotal() - old);
  selectedTroopNumLab->text = Global::NumFormatSimlify(ChoosedTotal(), 4);
  convertBtn->setIsEnabled(ChoosedTotal() > 0);
  UpdateSoulsWillGet(troopId, value - old);
}

void MountSoulsTabPane::UpdateSoulsWillGet(int troopId, std::int64_t numChange) {
  const auto troop = std::ranges::find(mTroopsInfo, troopId, &TroopToConvert::troopId);
  if (troop != mTroopsInfo.end()) mSoulCanGet += numChange * troop->soulPerUnit;
  soulWillGetLab->text = soulsWillGet(mSoulCanGet);
}

void MountSoulsTabPane::ReqConvertTroops() {
  // A share of exactly one half is sent at once: of 120 troops, 60 go without a question and 61
  // open the dialog.
  if (chooseTroopBar->value() <= kConfirmShare) return DoReqConvertTroops();
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::ConfirmDialog);
  Common::ConfirmDialogCS& dialog = *pane->get<Common::ConfirmDialogCS>();
  dialog.SetContent(Datas::getArString("Mount.ConvertConfirm")).HaveRightBtn(true).HaveCloseBtn(true);
  dialog.OkDelegation = guard([this] { DoReqConvertTroops(); });
}

// Flattens the pairs into one list of id, count, id, count: 30 of troop 7 and 5 of troop 9 become
// 7, 30, 9, 5.
void MountSoulsTabPane::DoReqConvertTroops() {
  std::vector<std::int64_t> troops;
  for (const auto& [troopId, count] : mChoosedTroopNumDic) {
    troops.push_back(troopId);
    troops.push_back(count);
  }
  mounts().ReqSellTroop(troops);
}

// Expects the manager's soul count to include the gain already: with 500 now and 120 gained, the
// label counts from 380 up to 500.
void MountSoulsTabPane::DoCurSoulAnimation(std::int64_t getSoul) {
  const std::int64_t now = mounts().SoulNum();
  curSoulLab->text = ownedText(now - getSoul);
  if (curSoulAniCom)
    curSoulAniCom->Begin(now - getSoul, now, withColon(Datas::getArString("Common.Owned")) + " {0}", kSoulCountSeconds);
}

void MountSoulsTabPane::StopAllAnimation() {
  if (curSoulAniCom) curSoulAniCom->setEnabled(false);
  if (curSoulLab && MountManager::HaveInstance()) curSoulLab->text = ownedText(mounts().SoulNum());
}

void MountSoulsTabPane::NotifyMountListInit(bool) { InitUI(); }

void MountSoulsTabPane::NotifySellTroop(bool isSuccess, std::int64_t getSoulNum) {
  // The rebuild comes first because it writes the final soul count into the label, which the
  // animation then has to set back to its starting value.
  InitUI();
  if (isSuccess) DoCurSoulAnimation(getSoulNum);
}

}  // namespace vellgard::Views::Stables
