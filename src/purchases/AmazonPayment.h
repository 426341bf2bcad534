#pragma once

// The tablet store's purchases: its packages, its purchase sheet, and the server's verification of each receipt,
// which is kept on the device until the server has answered.

#include <string>
#include <vector>

#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

struct AmazonPaymentRecorderItem {
  std::string transactionId;  ///< The digest of token, user and product that names the record.
  std::string payoutId;
  std::string amazonUserId;
  std::string token;
  std::string cents;
  std::string currency;
  std::string sku;
  /// The tracking id that the catalogue gave the ruler who bought it; empty in a record kept before it was written.
  std::string externalTrkid;
};

/// The pending receipts, one file each under the data folder, named by their transaction id.
class AmazonPaymentRecorder {
 public:
  static AmazonPaymentRecorder& getInstance();

  void addRecord(const AmazonPaymentRecorderItem& item);
  /// Deletes only a record of that name: an id that is not one names no file.
  void delRecord(const std::string& transactionId);
  std::vector<AmazonPaymentRecorderItem> getRecords() const;
  std::optional<AmazonPaymentRecorderItem> readRecord(const std::string& transactionId) const;
  /// A record's name: 32 lower-case hexadecimal digits.
  static bool isRecordName(std::string_view name);

  std::string path;
};

class AmazonPayment {
 public:
  static AmazonPayment& getInstance() { return PerSession<AmazonPayment>::get(); }

  void SetProductPackages(const std::string& answerText);
  void ItunesCheckPackages();
  void BuyAppProduct(const std::string& productId);
  void VerifyPayment(const std::string& userId, const Hash& receipt);
  /// `justBought` for a receipt of the purchase the player has just made, whom a failure must be told of.
  void VerifyToServer(const AmazonPaymentRecorderItem& record, bool justBought = false);
  void VerifyOKFunction(const Hash& hash, bool justBought = false);
  void VerifyErrorFunction(const std::string& msg, const std::string& errorCode);
  void recoverPayment();

  std::string externalTrkid;
  std::vector<std::string> gameServerProductIds;

 private:
  void amazonOrderListOk(const Hash& result);
  void amazonOrderListError(const std::string& msg, const std::string& errorCode);
  /// The records of this ruler's purchases: the device keeps those of every ruler who plays on it.
  std::vector<AmazonPaymentRecorderItem> ownRecords() const;
};

/// Hears the tablet store's plug-in. Its messages come to the scene object of its own name.
class AmazonStoreEventListener : public SingletonComponent<AmazonStoreEventListener> {
  VG_CLASS(AmazonStoreEventListener, engine::Component)
 public:
  static constexpr int AMAZON_INVALID = 0, AMAZON_SANDBOX = 1, AMAZON_PRODUCT = 2;
  static constexpr char kObjectName[] = "AmazonStoreEventListener";

  static AmazonStoreEventListener& getInstance() { return Instance(); }
  /// Subscribes to the store's events, once a run.
  void startListen();

  void ItemDataRequestFailed(const std::string& reason);
  void ItemDataRequestFinished(const std::string& skus);
  void PurchaseFailed(const std::string& reason);
  void PurchaseSuccessful(const std::string& json);
  void PurchaseUpdatesFailed(const std::string& reason);
  void PurchaseUpdatesSuccessful(const std::string& json);
  void SdkAvailable(const std::string& mode);
  void GetUserIdResponse(const std::string& userId);

 protected:
  void Init() override;

 public:
  int env = AMAZON_INVALID;
  std::string userId;
  bool listening = false;
};

}  // namespace vellgard
