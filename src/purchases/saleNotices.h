// The sales and promotions that the realm announces in the seed's "chatSalesChrome", in their order; the HUD shows
// the first as its sale button. The current notice rotates through the list, each for its own number of seconds.
#pragma once

#include <optional>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "hud/Notice.h"

namespace vellgard {

struct saleNotice : Notice {
  /// Unix seconds; 0 when the sale has no end.
  std::int32_t EndTime = 0;

  std::string FormatTimeLeft() const;
};

class saleNotices : public engine::Tracked {
 public:
  using List = std::vector<Shared<saleNotice>>;

  static saleNotices& instance();

  /// Rebuilds the list from the seed; absent while the seed has no notices.
  void InitsaleNotices();
  /// Built on first use.
  List GetNoticesList();
  Shared<saleNotice> GetCurrentNotice();
  void Update(double seconds);
  /// The last notice marked urgent.
  const Shared<saleNotice>& UrgentNotice() const { return urgentNotice; }

 private:
  std::optional<List> noticeList;
  Shared<saleNotice> currentNotice;
  double displaySeconds = 0;
  Shared<saleNotice> urgentNotice;

  void makeCurrent(const Shared<saleNotice>& notice);
};

}  // namespace vellgard
