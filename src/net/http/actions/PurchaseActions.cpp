#include "net/http/actions/PurchaseActions.h"

#include "app/Datas.h"
#include "net/http/ActionForm.h"
#include "net/http/DeviceFields.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

constexpr int kSpecialOffer = 2;

ActionForm productListForm(const std::string& store) {
  ActionForm form;
  if (!store.empty()) form.add("appstore", store);
  form.lang().add("type", "payouts");
  return form;
}

}  // namespace

void PurchaseActions::reqPaymentList(const std::string& store, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  productListForm(store).post("payments.php", okFunc, errorFunc);
}

void PurchaseActions::reqPaymentSpecialList(const std::string& store, const OkFunc& okFunc,
                                            const ErrorFunc& errorFunc) {
  productListForm(store).add("paymentType", "special").post("payments.php", okFunc, errorFunc);
}

void PurchaseActions::reqAmazonOrderList(const Params& /*param*/, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("type", "orders").post("payments.php", okFunc, errorFunc);
}

void PurchaseActions::GooglePlayBuyProduct(const std::string& signedData, const std::string& signature,
                                           const std::string& trackingId, const std::string& payoutId, int cents,
                                           const std::string& currency, const std::string& realPrice,
                                           const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("type", "verifyresponse")
      .add("response-data", signedData)
      .add("response-signature", signature)
      .add("externalTrkid", trackingId)
      .add("payoutid", payoutId)
      .lang()
      .add("cents", cents)
      .add("currency", currency)
      .add("realCurrencyPrice", realPrice);
  auto& datas = Datas::Instance();
  if (datas.GetPaymentOfferType() == kSpecialOffer)
    form.add("offerType", kSpecialOffer).add("eventId", datas.GetSpecialEventId());
  form.post("payments.php", okFunc, errorFunc);
}

void PurchaseActions::ITunesVerifyProduct(const std::string& receipt, const std::string& signature,
                                          const std::string& offerType, const std::string& eventId,
                                          const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("type", "verifyitunes").add("receipt-data", receipt).add("receipt-signature", signature).lang();
  if (!offerType.empty()) form.add("offerType", offerType);
  if (!eventId.empty()) form.add("eventId", eventId);
  form.post("payments.php", okFunc, errorFunc);
}

void PurchaseActions::AmazonVerifyProduct(const Form& form, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  LoomNet::shortRequest("payments.php", form, okFunc, errorFunc);
}

void PurchaseActions::BuyMysteryOfferItem(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).takeIfPresent("chestId").takeIfPresent("offerId").post("claimOffer.php", okFunc, errorFunc);
}

void PurchaseActions::CloseFreebieOffer(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).takeIfPresent("offerId").post("closeOffer.php", okFunc, errorFunc);
}

void PurchaseActions::ShowBlueLightDetail(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("showBlueLight.php", okFunc, errorFunc);
}

void PurchaseActions::reqMarkRead(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action"}).post("markRead.php ", okFunc, errorFunc);
}

void PurchaseActions::GetHelp(int type, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  const auto& info = Datas::Instance().getDeviceInfo();
  ActionForm form;
  form.add("type", type).add("device", info.model).add("os", info.osName + "-" + info.osVersion).gameLang();
  deviceFields::addWifi(form);
  form.post("help.php", okFunc, errorFunc);
}

}  // namespace vellgard
