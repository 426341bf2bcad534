// The siege tab of the castle's status: the troops that members have sent into the alliance's siege, a free place
// for each one left while troops may still join, the phase with its countdown, and the recall of one's own troop.
#pragma once

#include <functional>

#include "Views/Common/VistaItem.h"
#include "Views/Common/VistaScrollViewExt.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard {

/// One troop of the siege, or a free place.
class ItemAllianceSiege : public Views::Common::VistaItem {
  VG_CLASS(ItemAllianceSiege, Views::Common::VistaItem)

 public:
  static constexpr std::string_view ResPath = "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/Siege/ItemAllianceSiege";
  static constexpr Color kFilledIndex{231 / 255.f, 153 / 255.f, 89 / 255.f, 1},
      kEmptyIndex{122 / 255.f, 103 / 255.f, 89 / 255.f, 1};

  std::function<void(const AlliWarDataClass::SiegeTroopData&)> recallDelegation;
  int PlayerId = 0, KnightId = 0;

  void AwakeInit() override;
  void OnRecallBtn();
  void Init(int index, const AlliWarDataClass::SiegeTroopData& troop, AlliWarDataClass::SiegeState siegeState);
  void InitEmpty(int index, AlliWarDataClass::SiegeState siegeState);
  void InitGeneralIcon(const AlliWarDataClass::SiegeTroopData& troop);

  int Index() const { return mIndex; }
  void SetIndex(int index);
  bool IsEmpty() const { return mIsEmpty; }
  void SetIsEmpty(bool empty);
  bool IsMyTroop() const { return mIsMyTroop; }
  void SetIsMyTroop(bool mine);
  AlliWarDataClass::SiegeState SiegeState() const { return mSiegeState; }
  void SetSiegeState(AlliWarDataClass::SiegeState state);
  const std::string& PlayerName() const { return mPlayerName; }
  void SetPlayerName(std::string name);
  const AlliWarDataClass::SiegeTroopData& troop() const { return mTroopData; }
  Ref<engine::PaneButton> recallButton() const { return recallBtn; }

 private:
  Ref<engine::PaneLabel> indexLab, playerNameLab, troopNumLab;
  Ref<engine::PaneButton> recallBtn;
  Ref<Node> generalIconPrefab;
  Ref<Node> emptyGo, notEmptyGo, notMyTroopGo, marchingHintGo;
  Ref<Views::GameCommonWidgets::GeneralIconWidget> mGeneralIconCom;
  AlliWarDataClass::SiegeTroopData mTroopData;
  int mIndex = 0;
  bool mIsEmpty = true, mIsMyTroop = false;
  AlliWarDataClass::SiegeState mSiegeState = AlliWarDataClass::SiegeState::InValid;
  std::string mPlayerName;
};

class SiegeTroopPane : public AllianceWarPaneBase {
  VG_CLASS(SiegeTroopPane, AllianceWarPaneBase)

 public:
  /// Told of each show, fill and hide: whether the list shows, and whether one of its troops is the player's.
  std::function<void(bool isShow, bool isHaveJoined)> isShowDelegate;
  /// Told of each phase: whether troops may join now.
  std::function<void(bool canAttend)> canAttendSiegeDelegate;

  void Show() override;
  void Hide() override;
  void HideAndClean() override;
  void CleanImmediately() override;
  bool RegisterUIHandler() override;

  void NotifySiegeStateChange(AlliWarDataClass::SiegeState siegeState) { OnStateChange(siegeState); }
  void OnStateChange(AlliWarDataClass::SiegeState state);
  void ReqSiegeInfo();
  void OnReqSiegeInfo(const Shared<AlliWarDataClass::SiegeData>& data);
  void InitTroop(const AlliWarDataClass::SiegeData& siegeData);
  void OnUpdateSecond(std::int64_t gameTime) { OnStateUpdate(gameTime); }
  void OnStateUpdate(std::int64_t gameTime);
  void OnRecallTroopBtn(const AlliWarDataClass::SiegeTroopData& troop) { ReqRecallTroop(troop); }
  void ReqRecallTroop(const AlliWarDataClass::SiegeTroopData& troopData);
  void ReqAttendSiege();
  void OnShowState(bool isShow, bool isHaveJoined);
  void RecycleItems();
  void DelMyTroopItem();

  bool HaveJoined() const { return mHaveJoined; }
  AlliWarDataClass::SiegeState state() const { return mState; }
  std::vector<ItemAllianceSiege*> rows() const;

 private:
  Ref<Views::Common::VistaScrollViewExt> troopsScrollView;
  Ref<engine::PaneGrid> uiGrid;
  Ref<Node> uiGridTf;
  Ref<Node> SiegeNotStartGo, scrollViewGo, ScrollBarGo, titleGo;
  Ref<engine::PaneLabel> SiegeStateDescLab, timeLab;
  bool mHaveJoined = false;
  AlliWarDataClass::SiegeState mState = AlliWarDataClass::SiegeState::SiegeNotStart;
};

}  // namespace vellgard
