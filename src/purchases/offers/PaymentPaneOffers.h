// The offers that the two-tab payment pane shows among its packages: the blue-light banner and the buy-event rows.
#pragma once

#include "Views/Common/VistaScrollView.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard::Payments {

/// The blue-light offer's banner at the top of the gems tab.
class NewBlueLightItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(NewBlueLightItem, Views::Common::VistaScrollViewItem)
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  /// Puts the banner, made from the seed's offer, under `banner`, replacing the one put there before.
  static void PlaceIn(Node& /*banner*/) { VG_UNBUILT(); }
};

/// A buy-event offer under the package of its price point.
class BuyEventListItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BuyEventListItem, Views::Common::VistaScrollViewItem)
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  /// Adds the row of the entry to the list.
  static void AddTo(Views::Common::VistaScrollView& /*list*/, const Hash& /*entry*/) { VG_UNBUILT(); }
};

}  // namespace vellgard::Payments
