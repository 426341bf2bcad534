// A card of the payment pane's specials tab: a special offer's chest, what it holds, its countdown, limit and price.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaScrollView.h"
#include "purchases/menus/IPaymentOffer.h"
#include "purchases/menus/PackageRow.h"

namespace vellgard {

namespace Payments {

/// A title line of a card's contents.
class SpecialItem : public Component {
  VG_CLASS(SpecialItem, Component)
 public:
  void SetData(const std::string& title) { popularTxt->text = title; }
  Ref<engine::PaneLabel> popularTxt;
};

/// One item that the chest may hold.
class SpecialDetailsItem : public Component {
  VG_CLASS(SpecialDetailsItem, Component)
 public:
  void SetData(const Hash& item);
  Ref<engine::PaneImage> icon;
  Ref<engine::PaneLabel> itemNameText, itemCount;
};

/// One more chest that buying earns.
class SpecialBuyEventListItem : public Component {
  VG_CLASS(SpecialBuyEventListItem, Component)
 public:
  void SetData(const Hash& chestId);
  Ref<engine::PaneLabel> chestContent;
};

}  // namespace Payments

class SpecialListItem : public Payments::PackageRow {
  VG_CLASS(SpecialListItem, Payments::PackageRow)
 public:
  void refreshRewardItems(const Hash& entry);

  std::function<void(const Hash&)> UpdateSpecialScrollViewData;

  /// The countdown's text for this many seconds left.
  static std::string countdownText(std::int64_t remaining);

 protected:
  void Update() override;

 private:
  std::function<void(const Hash&)> whenCredited() const override { return UpdateSpecialScrollViewData; }
  void nameOffer() const override;
  void addContents();

  Ref<engine::PaneLabel> lbTitle, tagText, worthText, timeText, timeStr, price, limit;
  Ref<engine::PaneImage> gem, tag, worth, hero;
  Ref<engine::PaneTable> detailsUiTable, buyEventUiTable;
  Ref<engine::PaneButton> buyButton;
  Ref<Payments::SpecialItem> specialItemPrefab;
  Ref<Payments::SpecialDetailsItem> specialDetailsItemPrefab;
  Ref<Payments::SpecialBuyEventListItem> specialBuyEventListItemPrefab;
  Hash specialData;
};

}  // namespace vellgard
