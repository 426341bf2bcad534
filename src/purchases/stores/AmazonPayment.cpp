#include "purchases/AmazonPayment.h"

#include <algorithm>
#include <filesystem>

#include "account/bridge/PracticePhone.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Util.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Plugin.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"

namespace vellgard {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kRecordNameLength = 32;
/// 100-nanosecond units between year 1 and 1970, as a device's tick count counts them.
constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;

constexpr std::pair<const char*, std::string AmazonPaymentRecorderItem::*> kFields[] = {
    {"transactionId", &AmazonPaymentRecorderItem::transactionId},
    {"payoutId", &AmazonPaymentRecorderItem::payoutId},
    {"amazonUserId", &AmazonPaymentRecorderItem::amazonUserId},
    {"token", &AmazonPaymentRecorderItem::token},
    {"cents", &AmazonPaymentRecorderItem::cents},
    {"currency", &AmazonPaymentRecorderItem::currency},
    {"sku", &AmazonPaymentRecorderItem::sku},
    {"externalTrkid", &AmazonPaymentRecorderItem::externalTrkid},
};

Hash parsed(const std::string& text) {
  try {
    return JSONParse::Parse(text);
  } catch (const JsonSyntaxError&) {
    return {};
  }
}

/// The realm names its packages by number; a package listed without one cannot be sold.
bool isPayoutId(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

void reportClientError(const std::string& what) { LoomNet::reportErrorToServer("", {}, "CLIENT_ERROR", what, false); }

/// The folder that holds the receipts' own two, "Amazon" and "payment" in it: the data folder.
fs::path dataFolderOf(const std::string& receipts) {
  fs::path folder = fs::path(receipts).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.parent_path().parent_path();
}

/// The receipts are the game's own: a link on the way to one, or in its place, planted or left by another program,
/// would have it read or written wherever the link leads. Each such link goes, never what it leads to, and the folder
/// is made anew inside the game's own.
void keepInsideDataFolder(const std::string& receipts, const fs::path& file) {
  const fs::path root = dataFolderOf(receipts);
  while (const auto link = engine::files::firstLink(root, file)) {
    engine::log::warning("The receipts' {} was a link, and is made anew", link->filename().string());
    if (!engine::files::remove(*link)) return;
  }
}

engine::Value callStore(std::string_view method, engine::plugin::Arguments arguments = {}) {
  return engine::plugin::call(PracticePhone::kTabletStoreClass, method, std::move(arguments));
}

}  // namespace

// The recorder.

AmazonPaymentRecorder& AmazonPaymentRecorder::getInstance() {
  static AmazonPaymentRecorder* recorder = [] {
    auto* made = new AmazonPaymentRecorder;
    // Among the device's own data: the folder that holds the application is the same for every player on it, and
    // a receipt kept there would be verified by whoever starts the game next.
    made->path = (engine::device::dataFolder() / "Amazon" / "payment").string() + "/";
    std::error_code error;
    fs::create_directories(made->path, error);
    Global::Log("recorder.path:" + made->path);
    return made;
  }();
  return *recorder;
}

bool AmazonPaymentRecorder::isRecordName(std::string_view name) {
  return name.size() == kRecordNameLength &&
         std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

void AmazonPaymentRecorder::addRecord(const AmazonPaymentRecorderItem& item) {
  if (!isRecordName(item.transactionId)) return reportClientError("a receipt record without a proper name");
  const fs::path file = fs::path(path) / item.transactionId;
  keepInsideDataFolder(path, file);
  if (engine::files::exists(file)) return;
  Hash record = Hash::make();
  for (const auto& [key, field] : kFields) record.setLeaf(key, item.*field);
  try {
    engine::files::writeAtomically(file, record.toJson());
  } catch (const std::exception& failure) {
    reportClientError(failure.what());
  }
}

void AmazonPaymentRecorder::delRecord(const std::string& transactionId) {
  // The id comes from the server's answer: only a record's own name may name a file to delete.
  if (!isRecordName(transactionId)) return;
  const fs::path file = fs::path(path) / transactionId;
  keepInsideDataFolder(path, file);
  engine::files::remove(file);
}

std::optional<AmazonPaymentRecorderItem> AmazonPaymentRecorder::readRecord(const std::string& transactionId) const {
  if (!isRecordName(transactionId)) return std::nullopt;
  const fs::path file = fs::path(path) / transactionId;
  // A link in the place of a record is none of the game's: it goes unread.
  if (engine::files::firstLink(dataFolderOf(path), file)) {
    keepInsideDataFolder(path, file);
    return std::nullopt;
  }
  const Hash record = parsed(engine::files::read(file).value_or(""));
  if (!record) {
    reportClientError("the receipt record " + transactionId + " cannot be read");
    return std::nullopt;
  }
  AmazonPaymentRecorderItem item;
  for (const auto& [key, field] : kFields) item.*field = record.child(key).toText();
  // A record goes by the name it is kept under, which its verification's answer deletes it by, whatever its text says.
  item.transactionId = transactionId;
  return item;
}

std::vector<AmazonPaymentRecorderItem> AmazonPaymentRecorder::getRecords() const {
  std::vector<AmazonPaymentRecorderItem> records;
  keepInsideDataFolder(path, path);
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path, error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (auto record = readRecord(name)) records.push_back(*record);
  return records;
}

// The store's bridge.

void AmazonPayment::SetProductPackages(const std::string& answerText) {
  const Hash answer = parsed(answerText);
  if (!answer) return Global::Log("The tablet store's packages cannot be read");
  if (!answer.child("ok").toBool() || !answer.has("packageData")) return;
  externalTrkid = answer.at("packageData.externalTrkid").toText();
  if (const Hash packages = answer.at("packageData.packages")) {
    gameServerProductIds.clear();
    for (const Hash& package : packages.values())
      if (isPayoutId(package.child("payoutid").toText()))
        gameServerProductIds.push_back(package["itunes_productid"].toText());
  }
}

void AmazonPayment::ItunesCheckPackages() {
  AmazonStoreEventListener::getInstance().startListen();
  Hash skus = Hash::make();
  for (const std::string& id : gameServerProductIds) skus.push(id);
  callStore("ItemDataRequest", {skus.toJson()});
}

void AmazonPayment::BuyAppProduct(const std::string& productId) {
  Global::Log("Buy product:" + productId);
  AmazonStoreEventListener::getInstance().startListen();
  callStore("PurchaseRequest", {productId});
}

void AmazonPayment::VerifyPayment(const std::string& userId, const Hash& receipt) {
  const std::string sku = receipt.child("sku").toText();
  const auto package = Payment::instance().GetPaymentItem(sku);
  if (!package) return Global::Log("-------- GetPaymentItem  ==  null");
  AmazonPaymentRecorderItem record;
  record.payoutId = std::to_string(package->payoutId);
  record.cents = Global::GetString(package->cents);
  record.currency = package->currencyCode;
  record.amazonUserId = userId;
  record.token = receipt.child("token").toText();
  record.sku = sku;
  record.externalTrkid = externalTrkid;
  // A tester's build tells two purchases of one receipt apart by the time; the token itself goes to the server as
  // the store issued it, or the server could not check it.
  const std::string ticks = BuildSetting::DEBUG_MODE == 1
                                ? std::to_string(kTicksAt1970 + std::int64_t(engine::clock::unixTime() * 10'000'000))
                                : "";
  record.transactionId = Util::getMD5Hash(record.token + ticks + record.amazonUserId + record.sku);
  AmazonPaymentRecorder::getInstance().addRecord(record);
  VerifyToServer(record, true);
}

void AmazonPayment::VerifyToServer(const AmazonPaymentRecorderItem& record, bool justBought) {
  Form form;
  form.add("transactionid", record.transactionId)
      .add("sku", record.sku)
      .add("type", "verifyamazon")
      .add("payoutid", record.payoutId)
      .add("cents", record.cents)
      .add("currency", record.currency)
      .add("amazonuserid", record.amazonUserId)
      .add("purchasetoken", record.token)
      // A receipt kept since before receipts carried their buyer's tracking id goes without one: whoever plays now
      // did not necessarily buy it, and the server decides whose it is.
      .add("externalTrkid", record.externalTrkid)
      .add("mobileid", Datas::Instance().getDeviceInfo().mobileId);
  // The token is what the store's server accepts as payment: it stays out of the log.
  Global::Log(fmt::format("verifyamazon transactionid : {} sku : {} payoutid : {}", record.transactionId, record.sku,
                          record.payoutId));
  // Whatever fails, the purchase stays recorded and is verified again at the next start. The player who has just paid
  // is told of it as on the phones: a lost answer offers to ask again, and a refusal shows the realm's words. The
  // receipts that a start verifies again fail without a word, as the player asked for nothing.
  const auto failed = [this](const std::string& msg, const std::string& code) { VerifyErrorFunction(msg, code); };
  LoomNet::AmazonVerifyProduct(
      form, [this, justBought](const Hash& hash) { VerifyOKFunction(hash, justBought); },
      justBought ? afterRefusalDialog(failed) : hearingLostAnswers(failed));
}

void AmazonPayment::VerifyOKFunction(const Hash& hash, bool justBought) {
  const Hash receipt = hash.child("receiptData");
  AmazonPaymentRecorder::getInstance().delRecord(receipt.child("transactionId").toText());
  GameMain& game = GameMain::instance();
  switch (Global::INT32(receipt.child("success"))) {
    case 2:
      // The receipt of the purchase just made was credited by a request whose answer was lost, and is now asked
      // again: the player who paid hears that it went through. Credited nothing now, it is told nothing at a start.
      if (!justBought) return game.paymentOk("");
      game.paymentOk(receipt.child("productid").toText());
      return game.paymentCreditedBefore(hash);
    case 1:
      game.paymentOk(receipt.child("productid").toText());
      return game.paymentRewardByVerify(hash);
    default:
      return game.paymentErrorWithDlg("012");
  }
}

void AmazonPayment::VerifyErrorFunction(const std::string& msg, const std::string& errorCode) {
  Global::Log("verifyamazon failed: " + errorCode + " " + msg);
}

void AmazonPayment::recoverPayment() {
  LoomNet::reqAmazonOrderList(
      {}, [this](const Hash& result) { amazonOrderListOk(result); },
      // Without the list, lost or refused, each recorded purchase is verified on its own.
      hearingLostAnswers([this](const std::string& msg, const std::string& code) { amazonOrderListError(msg, code); }));
  ItunesCheckPackages();
}

std::vector<AmazonPaymentRecorderItem> AmazonPayment::ownRecords() const {
  std::vector<AmazonPaymentRecorderItem> records = AmazonPaymentRecorder::getInstance().getRecords();
  // Another ruler's purchase is credited to him alone: it waits on the device until he plays again.
  std::erase_if(records, [](const AmazonPaymentRecorderItem& record) {
    return !record.externalTrkid.empty() && !Payment::instance().isOwnTrackingId(record.externalTrkid);
  });
  return records;
}

void AmazonPayment::amazonOrderListOk(const Hash& result) {
  std::vector<Hash> orders = result.child("data").values();
  for (const AmazonPaymentRecorderItem& record : ownRecords()) {
    for (auto order = orders.rbegin(); order != orders.rend(); ++order)
      if ((*order).child("transactionId").toText() == record.transactionId) {
        orders.erase(std::next(order).base());
        break;
      }
    VerifyToServer(record);
  }
  for (const Hash& order : orders) {
    // The server lists the open orders of this ruler alone.
    AmazonPaymentRecorderItem idOnly;
    idOnly.transactionId = order.child("transactionId").toText();
    idOnly.externalTrkid = externalTrkid;
    VerifyToServer(idOnly);
  }
}

void AmazonPayment::amazonOrderListError(const std::string&, const std::string&) {
  for (const AmazonPaymentRecorderItem& record : ownRecords()) VerifyToServer(record);
}

// The listener.

VG_DESCRIBE(AmazonStoreEventListener) {
  VG_MESSAGES(ItemDataRequestFailed, ItemDataRequestFinished, PurchaseFailed, PurchaseSuccessful, PurchaseUpdatesFailed,
              PurchaseUpdatesSuccessful, SdkAvailable, GetUserIdResponse);
}

void AmazonStoreEventListener::Init() { node().name = kObjectName; }

void AmazonStoreEventListener::startListen() {
  if (listening) return;
  listening = true;
  Global::Log("Amazon Event Listener start listen");
  callStore("GetUserId");
}

void AmazonStoreEventListener::GetUserIdResponse(const std::string& id) { userId = id; }

void AmazonStoreEventListener::SdkAvailable(const std::string& mode) {
  env = mode == "sandbox" ? AMAZON_SANDBOX : AMAZON_PRODUCT;
}

void AmazonStoreEventListener::PurchaseSuccessful(const std::string& json) {
  const Hash event = parsed(json);
  if (!event) return;
  const std::string buyer = event.child("userId").toText();
  GameMain::instance().AmazonVerifyPayment(buyer.empty() ? userId : buyer, event.child("receipt"));
}

void AmazonStoreEventListener::PurchaseFailed(const std::string& reason) { GameMain::instance().paymentError(reason); }

void AmazonStoreEventListener::ItemDataRequestFinished(const std::string& skus) {
  Hash products = Hash::make();
  if (const Hash available = parsed(skus))
    for (const Hash& sku : available.values()) products.push(sku.toText());
  const std::string message = Hash{{"Products", products}}.toJson();
  Global::Log("valideProducts from Amazon:" + message);
  GameMain::instance().valideProducts(message);
}

void AmazonStoreEventListener::ItemDataRequestFailed(const std::string&) {
  GameMain::instance().valideProducts(R"({"Products":[]})");
}

void AmazonStoreEventListener::PurchaseUpdatesFailed(const std::string& reason) {
  Global::Log("purchase updates failed: " + reason);
}

void AmazonStoreEventListener::PurchaseUpdatesSuccessful(const std::string&) { Global::Log("purchase updates came"); }

}  // namespace vellgard
