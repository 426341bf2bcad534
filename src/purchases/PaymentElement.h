// One store package of the catalogue.
#pragma once

#include <string>

#include "core/Engine.h"

namespace vellgard {

struct PaymentElement : engine::Record {
  static constexpr int NO_BONUS = -1;
  static constexpr int ST_COMMON = 0, ST_POPULAR = 1, ST_VALUABLE = 2, ST_LIMIT = 3;
  /// Packages of this category are specials; of the negative one, hidden from look-ups by id and by gems.
  static constexpr int kSpecial = 2, kHidden = -2;

  int payoutId = 0;  ///< What the server verifies a purchase against.
  float cents = 0;
  int currency = 0;  ///< Gems.
  std::string currencyCode;
  std::string description;
  std::string itunesProductId;
  int saleType = ST_COMMON;
  std::string bonusName;
  std::string bonusDescription;
  int chestId = 0;
  int bi = 0;  ///< Its position in the store's tracking.
  std::string price;
  std::string icon;
  int category = 0;
  std::string micprice;

  /// The tracking position that the package's product id gives, whatever the list said.
  int BI() const;
};

/// The blue-light offer's progress, as its rows read it from the seed.
struct BlueLightVo : engine::Record {
  std::int64_t currentValue = 0;  ///< "cur"
  std::int64_t maxValue = 0;      ///< "max"
  int level = 0;
  int chestId = 0;
};

namespace Models::Payments {
using vellgard::BlueLightVo;
using vellgard::PaymentElement;
}  // namespace Models::Payments

}  // namespace vellgard
