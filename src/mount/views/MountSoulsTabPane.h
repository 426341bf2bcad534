// The stables' souls tab: the troops of the current city, each with a slider, and the souls that the choice is worth.
// Converting sends the choice; the tab is built anew from the troops that are left.
#pragma once

#include "Views/Common/VistaPaneBase.h"
#include "mount/views/MountPaneRows.h"

namespace vellgard::Views::Common {
class TweenVistaLabelNum;
class VistaScrollViewExt;
}  // namespace vellgard::Views::Common

namespace vellgard::Views::Stables {

class MountSoulsTabPane : public Common::VistaPaneBase, public MountManager::IMountManagerListener {
  VG_CLASS(MountSoulsTabPane, Common::VistaPaneBase)

  Ref<PaneLabel> haveNoTroopsHintLab, selectedTroopNumLab, totalTroopNumLab, soulWillGetLab, curSoulLab;
  Ref<Common::VistaScrollViewExt> troopScroll;
  Ref<engine::PaneGrid> troopGrid;
  Ref<PaneWidget> troopGridTf;
  Ref<PaneBar> chooseTroopBar;
  Ref<Common::TweenVistaLabelNum> curSoulAniCom;
  Ref<PaneButton> convertBtn;

  std::int64_t ChoosedTotal() const { return mChoosedTotal; }
  /// Moves the bar too: the share of all the city's troops.
  void SetChoosedTotal(std::int64_t total);

  void Show() override;
  void HideAndClean() override;
  void CleanImmediately() override;
  /// It hears the stables and plays its souls' count only while it is shown.
  void OnLeaveScreen() override;

  void InitUI();
  void InitTroopInfo();
  void ClearChooseInfo();
  void RecycleTroopItem();
  void AddTroopItemToScroll(const TroopToConvert& troop);
  void OnTroopSelectValChange(int troopId, std::int64_t value);
  void UpdateSoulsWillGet(int troopId, std::int64_t numChange);
  void ReqConvertTroops();
  void DoReqConvertTroops();
  void DoCurSoulAnimation(std::int64_t getSoul);
  void StopAllAnimation();

  void NotifyMountListInit(bool isSuccess) override;
  void NotifySellTroop(bool isSuccess, std::int64_t getSoulNum) override;

  /// Troop id and count, in the order in which the troops were first chosen.
  using Choice = std::vector<std::pair<int, std::int64_t>>;
  const Choice& ChoosedTroops() const { return mChoosedTroopNumDic; }

 private:
  /// In the barracks' order.
  std::vector<TroopToConvert> mTroopsInfo;
  Choice mChoosedTroopNumDic;
  std::int64_t mChoosedTotal = 0, mTotalNum = 0, mSoulCanGet = 0;
};

}  // namespace vellgard::Views::Stables
