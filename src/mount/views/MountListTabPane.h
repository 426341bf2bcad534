// The stables' mount tab: the mounts by rarity with the cost of feeding them all and the souls owned, and the two
// panels that slide in over the list, a mount's detail and its gear.
#pragma once

#include "Views/Common/PaneInputBlock.h"
#include "Views/Common/VistaContainer.h"
#include "mount/views/MountGearPanes.h"
#include "mount/views/MountPanes.h"

namespace vellgard::Views::Common {
class UiTweenMoveRect;
}

namespace vellgard::Views::Stables {

class MountListTabPane : public Common::VistaPaneBase,
                         public MountManager::IMountManagerListener,
                         public Common::VistaTabContainer::IContentPaneOnBackBtn {
  VG_CLASS(MountListTabPane, Common::VistaPaneBase)

  Ref<Mount::MountListCtrl> mountListCom;
  Ref<PaneButton> feedAllBtn;
  Ref<PaneLabel> feedAllCostLab, curSoulLab;
  Ref<Common::TweenVistaLabelNum> curSoulAniCom;
  Ref<Common::UiTweenMoveRect> mountListPaneMove, mountDetailPaneMove, mountGearDetailPaneMove;
  Ref<Mount::MountDetailPane> mountDetailPane;
  Ref<Mount::MountGearDetailPane> mountGearDetailPane;

  void Init() override;
  void Show() override;
  void InitData();
  void InitFeedAllCost();
  void ReqFeedAllMount();
  bool OnBackButton() override;
  /// It hears the stables while it is shown; its list hears them for as long as it lives.
  void OnLeaveScreen() override { hearMounts(false); }
  void OnDestroy() override;
  /// While a mount animates no pane takes touches, nor the stables' menu. Each block is paired with one lift; a lift
  /// without a block does nothing, and a pane that goes while blocked gives the input back.
  void EnableUIInput(bool enable);

  void NotifyMountListInit(bool isSuccess) override;
  void NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) override;
  void NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) override;
  void NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList, std::int64_t curSouls) override;
  void NotifySellTroop(bool isSuccess, std::int64_t getSoulNum) override;

 private:
  void OnMountItemRightBtn(int mountUid);
  void OnMountItemEquipmentBtn(int mountUid);
  void OnBackToMountList();
  void OnGearBackToMountList();
  void DoCurSoulAnimation(std::int64_t soulReduce);

  bool mInited = false;
  Common::PaneInputBlock inputBlock;
  int inputBlocks = 0;
};

}  // namespace vellgard::Views::Stables
