// The buy-event offers that the two-tab payment pane shows among its packages.
#pragma once

#include "Views/Common/VistaScrollView.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard::Payments {

/// A buy-event offer under the package of its price point.
class BuyEventListItem : public Views::Common::VistaScrollViewItem {
  VG_CLASS(BuyEventListItem, Views::Common::VistaScrollViewItem)
  void OnDataChanged() override {}
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }
  /// Adds the row of the entry to the list.
  static void AddTo(Views::Common::VistaScrollView& /*list*/, const Hash& /*entry*/) { VG_UNBUILT(); }
};

}  // namespace vellgard::Payments
