// Has the server verify a purchase of the Android store, and consumes it only once the server has accepted it.
#pragma once

#include <cstdint>
#include <string>

#include "core/HashObject.h"

namespace vellgard {

class GooglePlayPayment {
 public:
  static constexpr char kSeparator[] = "@=>@";

  /// Purchase information: the signature, the separator and the signed purchase data.
  static void VerifyPayment(const std::string& information);
  /// The developer payload of the purchase data, and its order id and token.
  struct Parsed {
    std::string payload, orderId, purchaseToken;
  };
  static Parsed ParseData(const std::string& data);
  static std::string GetTrk(const std::string& payload);
  static std::string GetPayoutID(const std::string& payload);
  static void VerifyPaymentData(const std::string& /*json*/) {}

  // Each answer is matched to the purchase that its own request verified, never to whichever came last.
  // `balanceWhenSent` is the real gem balance when that request went: a purchase whose gems it already held was
  // credited before.
  static void VerifyMultiOKFunction(const Hash& hash, const std::string& orderId, const std::string& purchaseToken,
                                    std::int64_t balanceWhenSent);
  static void VerifyOKFunction(const Hash& result, const std::string& orderId, const std::string& purchaseToken,
                               std::int64_t balanceWhenSent);
  static bool Confirm(const Hash& hash, const std::string& orderId, const std::string& purchaseToken,
                      std::int64_t balanceWhenSent);
  static void SendPaymentStatus(const std::string& productId, int status, const std::string& orderId);

  // Of the last purchase data parsed.
  static inline std::string currentOrderId;
  static inline std::string purchaseToken;
};

}  // namespace vellgard
