// The marches on their way to the alliance's castle, twenty to a page, each counting down to its arrival.
#pragma once

#include "Views/Common/VistaScrollView.h"
#include "Views/Common/VistaTweeners.h"
#include "alliance_war/AlliWarDataClass.h"
#include "alliance_war/panes/AllianceWarPaneBase.h"
#include "engine/panes/PaneControls.h"
#include "ui/menus/PageBarControl.h"

namespace vellgard {

class ItemAllianceAttacker : public VistaScrollViewItem {
  VG_CLASS(ItemAllianceAttacker, VistaScrollViewItem)

 public:
  /// "Attack from" or "Siege from", the name and the place; and the time to the arrival.
  static std::string targetInfo(const AlliWarDataClass::CommingAttackData& attack);
  static std::string arrivalInfo(const AlliWarDataClass::CommingAttackData& attack, std::int64_t now);

  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void OnUpdateSecond(std::int64_t gameTime);
  void OnDetailBtn();

  /// Set by the list: opens the march's detail.
  std::function<void(const AlliWarDataClass::CommingAttackData&)> showDetailCallBack;

 private:
  Ref<PaneLabel> targetInfoLab, arrivalTimeLab;
  Ref<PaneButton> detailBtn;
  /// The mark of a ruler's own attack, or of his alliance's siege, as the march's detail shows it.
  Ref<PaneImage> personAttackerMark, siegeAttackerMark;
};

class ComingAttackDetailPane;

class AttackTroopPane : public AllianceWarPaneBase {
  VG_CLASS(AttackTroopPane, AllianceWarPaneBase)

 public:
  static constexpr int kPerPage = 20;

  void Init() override;
  void Show() override;
  bool RegisterUIHandler() override;
  void OnReqAttackerTroops(const std::vector<AlliWarDataClass::CommingAttackData>& troops);
  void InitData(const std::vector<AlliWarDataClass::CommingAttackData>& troopData);
  void ShowPage(int page);
  /// Counts the marches on their way again and shows that page of them, or the last one left.
  void countAndShow(int page);
  void OnUpdateSecond(std::int64_t gameTime);

  /// Made on first use, and kept.
  ComingAttackDetailPane* AttackDetailPane();
  void ShowAttackDetailPane();
  void HideAttackDetailPane();
  void ShowAttackDetail(const AlliWarDataClass::CommingAttackData& data);
  /// Slides an open detail out again, as its own back button does.
  bool OnBackButton() override;
  void OnDetailPaneBack();
  void ResetPanePos();
  void Hide() override;
  void HideImmediately() override;
  void HideAndClean() override;
  void CleanImmediately() override;

 private:
  Ref<UiTweenMoveRect> attackListMoveCom, attackDetailMoveCom;
  Ref<Node> attackDetailGrid;
  Ref<ComingAttackDetailPane> mAttackDetailPane;
  Ref<PaneLabel> comingAttackNumLab;
  Ref<VistaScrollView> troopsScrollView;
  Ref<PageBarControl> pageBarCom;
  std::vector<AlliWarDataClass::CommingAttackData> mComingTroopData;
  int MaxPage = 1;
};

}  // namespace vellgard
