// The pane from which a member joins his alliance's siege: its places with the troops in them, its phase and
// countdown, the alliance's chances, the button that sends a knight and troops, and the recall of one's own.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaScrollView.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard {

/// One place of the siege: a troop, or a free place.
class ItemSiegeTroopSlot : public VistaScrollViewItem {
  VG_CLASS(ItemSiegeTroopSlot, VistaScrollViewItem)

 public:
  struct Slot {
    int index = 0;
    std::optional<AlliWarDataClass::SiegeTroopData> troop;
    AlliWarDataClass::SiegeState state = AlliWarDataClass::SiegeState::InValid;
  };

  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem& other) const override;
  void OnRecallBtn();
  bool IsMyTroop() const { return mIsMyTroop; }

  std::function<void(const AlliWarDataClass::SiegeTroopData&)> recallDelegation;

 private:
  void SetSiegeState(AlliWarDataClass::SiegeState state);

  Ref<PaneLabel> indexLab, playerNameLab, troopNumLab;
  Ref<PaneButton> recallBtn;
  Ref<Node> emptyGo, NotMyTroopGo, marchingHintGo;
  Ref<Views::GameCommonWidgets::GeneralIconWidget> generalIcon;
  AlliWarDataClass::SiegeTroopData mTroopData;
  bool mIsEmpty = true, mIsMyTroop = false;
};

class SelectSiegeTroopPane : public AllianceWarPaneBase {
  VG_CLASS(SelectSiegeTroopPane, AllianceWarPaneBase)

 public:
  void Show() override;
  bool RegisterUIHandler() override;
  void NotifySiegeStateChange(AlliWarDataClass::SiegeState state);
  void OnStateChange(AlliWarDataClass::SiegeState state);
  void OnReqSiegeInfo(const Shared<AlliWarDataClass::SiegeData>& data);
  void InitSiege(const AlliWarDataClass::SiegeData& data);
  void QueryAttachBtnState();
  void ReqAttendSiege();
  void OnUpdateSecond(std::int64_t gameTime);
  void OnStateUpdate(std::int64_t gameTime);
  bool haveJoined() const { return mHaveJoined; }
  int SiegeCnt() const { return mSiegeCnt; }
  void SetSiegeCnt(int count);

 private:
  void close();
  /// With no siege the pop-up holds a word and its greyed button: they stand together, and its frame ends under them.
  void fitToSiege(bool none);

  Ref<VistaScrollView> seigeSlotList;
  Ref<PaneLabel> attackCityNameLab, attackTimeLeftLab, seigeCntAddTimeLab;
  /// The words before the target's name while the troops march.
  Ref<PaneLabel> reachCaption;
  Ref<PaneImage> siegeCntTensTex, siegeCntUnitsTex;
  Ref<PaneButton> attachBtn;
  /// The phase of a siege that gathers or marches, and the words for an alliance that lays none.
  Ref<Node> siegeReachGo, siegePerformingGo, noSiegeGo;
  bool mHaveJoined = false;
  int mSiegeCnt = 0;
  AlliWarDataClass::SiegeState mState = AlliWarDataClass::SiegeState::InValid;
  FittedFrame fittedFrame;
  /// Where the template put the button, under the places of a siege.
  std::optional<Vec3> buttonLaidOut;
};

}  // namespace vellgard
