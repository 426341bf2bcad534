// Offers of chests for gems: a list of running offers, each with its chests, their prices and the purchases left;
// a chest opens a pane of what it holds. Mystery chests hold certain and chance content; a chooser's chest lets the
// player pick from its list when he opens it.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaScrollView.h"
#include "purchases/offers/OfferTool.h"

namespace vellgard::OfferTool {

using Models::OfferTool::ChestInfo;

/// What the single offer and an offer row share: the chests of the offer and its countdown.
class OfferChests {
 public:
  /// Fills the ground, title and chest list from an offer table.
  void fillOffer(const Hash& row, engine::PaneImage& bg, engine::PaneLabel& title,
                 Views::Common::VistaScrollView& list);
  /// Once a frame: the time left, and at the end the chests' buy buttons turn off, once.
  void FormatTimeLeft(engine::PaneLabel& endTime, Views::Common::VistaScrollView& list, bool choosers);

  std::int64_t endTimeValue = 0;
  bool buttonFlag = false;
};

class MysteryOffer : public Views::Common::VistaMenuPane, public OfferChests {
  VG_CLASS(MysteryOffer, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void CloseWindow();

  Ref<engine::PaneImage> bg;
  Ref<engine::PaneLabel> endTime, title;
  Ref<Views::Common::VistaScrollView> list;

 protected:
  void Update() override;
};

/// The list pane of mystery offers; the chooser's chest pane is the same list with every offer taken as kind 4.
class MysteryOfferMenu : public Views::Common::VistaMenuPane {
  VG_CLASS(MysteryOfferMenu, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void CloseWindow();

  Ref<Views::Common::VistaScrollView> OfferScrollView;

 protected:
  virtual bool choosers() const { return false; }
};

class CustomChestOfferMenu : public MysteryOfferMenu {
  VG_CLASS(CustomChestOfferMenu, MysteryOfferMenu)

 protected:
  bool choosers() const override { return true; }
};

class OfferItem : public Views::Common::VistaScrollViewItem, public OfferChests {
  VG_CLASS(OfferItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void CloseWindow();

  Ref<engine::PaneImage> bg;
  Ref<engine::PaneLabel> endTime, title;
  Ref<engine::PaneImage> leftIcon, rightIcon;
  Ref<Views::Common::VistaScrollView> list;
  int offerType = -1;

 protected:
  void Update() override;
};

/// A chest of an offer: its price, the purchases left and the buy button.
class ChestOfferRow : public Views::Common::VistaScrollViewItem, public OfferToolNetHolder {
  VG_CLASS(ChestOfferRow, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  void BuyItem();
  void DoReqBuyItem(int buyPrice, int limitNum);
  /// Takes the purchases left of this chest from the offers of a new refresh, after the realm refused one.
  void readLimitAgain();
  /// Opens what the chest holds.
  virtual void OnClick() = 0;

  Ref<engine::PaneImage> icon;
  Ref<engine::PaneLabel> chestName, chestDesc, price, limitTime, limit;
  Ref<engine::PaneButton> buy;
  ChestInfo info;
};

class MysteryOfferItem : public ChestOfferRow {
  VG_CLASS(MysteryOfferItem, ChestOfferRow)
 public:
  void OnClick() override;
};

class CustomChestOfferItem : public ChestOfferRow {
  VG_CLASS(CustomChestOfferItem, ChestOfferRow)
 public:
  void OnClick() override;
};

class MysteryOfferDetailItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(MysteryOfferDetailItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  Ref<engine::PaneWidget> bg;
  Ref<engine::PaneLabel> content;
};

class MysteryOfferDetail : public Views::Common::VistaMenuPane {
  VG_CLASS(MysteryOfferDetail, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void CloseWindow();
  /// Certain lines to one list, chance lines to the other, numbered across both.
  static void fillLists(const ChestInfo& chest, Views::Common::VistaScrollView& must,
                        Views::Common::VistaScrollView& maybe, engine::PaneLabel& mustNone,
                        engine::PaneLabel& maybeNone);

  Ref<Views::Common::VistaScrollView> list, list2;
  Ref<engine::PaneImage> icon;
  Ref<engine::PaneLabel> name, desc, mustNone, maybeNone;
};

class CustomChestOfferDetailItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(CustomChestOfferDetailItem, Views::Common::VistaScrollViewItem)
 public:
  void OnDataChanged() override;
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

  Ref<engine::PaneImage> itemIcon;
  Ref<engine::PaneLabel> itemName, itemNum;
};

class CustomChestOfferDetail : public Views::Common::VistaMenuPane {
  VG_CLASS(CustomChestOfferDetail, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& param) override;
  void CloseWindow();

  Ref<Views::Common::VistaScrollView> list, list2, customChestList;
  Ref<engine::PaneImage> chestIcon;
  Ref<engine::PaneLabel> chestName, chestDesc;
  Ref<Node> title2Go, titleBG1Go, titleBG2Go;
  Ref<engine::PaneLabel> mustNone, maybeNone;
};

}  // namespace vellgard::OfferTool
