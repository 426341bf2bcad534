#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of store purchases, offers and the help links. Reached through `LoomNet`.
class PurchaseActions {
 public:
  static void reqPaymentList(const std::string& store, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqPaymentSpecialList(const std::string& store, const OkFunc& okFunc = {},
                                    const ErrorFunc& errorFunc = {});
  static void reqAmazonOrderList(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GooglePlayBuyProduct(const std::string& signedData, const std::string& signature,
                                   const std::string& trackingId, const std::string& payoutId, int cents,
                                   const std::string& currency, const std::string& realPrice, const OkFunc& okFunc = {},
                                   const ErrorFunc& errorFunc = {});
  /// The phone store's receipt, which its side of the store has the server verify; an offer type names the offer that
  /// the purchase belongs to, with its event for a special one.
  static void ITunesVerifyProduct(const std::string& receipt, const std::string& signature,
                                  const std::string& offerType, const std::string& eventId, const OkFunc& okFunc = {},
                                  const ErrorFunc& errorFunc = {});
  static void AmazonVerifyProduct(const Form& form, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: [chestId], [offerId].
  static void BuyMysteryOfferItem(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: [offerId].
  static void CloseFreebieOffer(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ShowBlueLightDetail(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// The blank behind the endpoint's name is part of it.
  /// param: action.
  static void reqMarkRead(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetHelp(int type, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
