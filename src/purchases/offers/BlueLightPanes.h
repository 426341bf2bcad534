// The blue-light offer on the panes: the progress row of the older payment pane, the banner of the newer one, the
// pane that pages through the eleven reward levels and what each level's chest holds, and the pane that shows and
// credits the chests that a purchase has won.
#pragma once

#include <map>

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "purchases/menus/IPaymentOffer.h"
#include "purchases/offers/OfferTool.h"

namespace vellgard::Payments {

using Models::OfferTool::ChestInfo;
using LevelTable = std::map<int, ChestInfo>;

/// What the two payment rows share: the offer's levels from the realm, and the detail pane.
class BlueLightRow : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BlueLightRow, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  /// Asks the realm for the levels, then opens the detail on the row's level.
  void OpenDetail();
  static LevelTable InitAllBlueLightDatas(const Hash& answer);
  /// What the row's chest holds, by item.
  LevelTable FindChestDetail() const;
  IPaymentOffer& PaymentOfferObject();

  Ref<engine::PaneLabel> chestTxt;
  int chestId = 0, lvNum = 0;

 protected:
  /// Fills `chestTxt` and the level from the seed; false when it has no offer.
  bool fillCommon(Hash& node);

 private:
  std::shared_ptr<IPaymentOffer> paymentOffer;
};

class BlueLightItem : public BlueLightRow {
  VG_CLASS(BlueLightItem, BlueLightRow)
 public:
  void SetData();

  Ref<engine::PaneBar> slider;
  Ref<engine::PaneLabel> lv, jinduTxt;
  std::int64_t maxProgress = 0, currentProgress = 0;
};

class NewBlueLightItem : public BlueLightRow {
  VG_CLASS(NewBlueLightItem, BlueLightRow)
 public:
  void SetData();
  /// Puts the banner, made from the seed's offer, under `banner`, replacing the one put there before.
  static void PlaceIn(Node& banner);
};

class BlueLightListItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BlueLightListItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  Ref<engine::PaneWidget> bg;
  Ref<engine::PaneImage> icon;
  Ref<engine::PaneLabel> name, num;
};

class BlueLightDetail : public Views::Common::VistaMenuPane {
  VG_CLASS(BlueLightDetail, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void InitBlueLightData();
  void InitListDatas(int chestId);
  void GotoFirstPage();
  void GotoPreviousPage();
  void GotoBackPage();
  void GotoLastPage();
  void CloseWindow();

  /// The content of a chest of the chest table, one entry for each item, in the order first met.
  static std::vector<ChestInfo> contentOf(int chestId);

  Ref<Views::Common::VistaScrollView> list;
  Ref<engine::PaneLabel> page, chestName, lv, desc, desc2, jinduTxt;
  Ref<engine::PaneImage> check;
  Ref<engine::PaneWidget> firstPage, previousPage, backPage, lastPage;
  Ref<engine::PaneBar> slider;
  int currentLv = 0, currentPage = -1;
  LevelTable allDatas;
};

class RewardChestInfoItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(RewardChestInfoItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  Ref<engine::PaneLabel> lvTxt, name;
  Ref<engine::PaneImage> icon;
  Ref<engine::PaneWidget> bg;
};

class RewardChestInfo : public Views::Common::VistaMenuPane {
  VG_CLASS(RewardChestInfo, Views::Common::VistaMenuPane)
 public:
  /// Puts the chests into the bag at once, and lists them.
  void OnInitWithData(const Value& param) override;
  void CloseWindow();
  void OpenMyItemMenu();

  Ref<Views::Common::VistaScrollView> list;
};

}  // namespace vellgard::Payments
