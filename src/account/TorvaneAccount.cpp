/*
 * Holds the steps that the account pages share around their requests: checking what was typed,
 * storing what the answer brought and paying out its rewards. An empty error text means that the
 * request may be sent.
 */
#include "account/TorvaneId.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "net/http/URLManager.h"
#include "purchases/Payment.h"

namespace vellgard::torvaneAccount {

std::string loginInputError(const std::string& email, const std::string& password) {
  return email.empty() || password.empty() ? Datas::getArString("Error.err_1600") : std::string();
}

std::string registerInputError(const std::string& email, const std::string& password, const std::string& again) {
  // Empty fields are reported before a mismatch, so the password error appears only when the
  // address and the first password were typed.
  if (std::string error = loginInputError(email, password); !error.empty()) return error;
  return password == again ? std::string() : Datas::getArString("Settings.InvalidPassword");
}

void storeLogin(const Hash& answer, const std::string& email, bool withClientData) {
  auto& datas = Datas::Instance();
  Datas::setNaid(answer["naid"].toText());
  Datas::setTorvaneId(answer["torvane_id"].toLong());
  datas.setAccessToken(answer["access_token"].toText());
  datas.setWorldid(answer["lastServerId"].toInt());
  datas.setTvuid(answer["tvuid"].toInt());
  Datas::setEmail(email);
  if (withClientData) datas.SaveServerDataForClient(answer);
}

void grantRewards(const Hash& rewards) {
  // An answer without rewards grants nothing.
  if (!rewards) return;
  Payment::instance().AddGems(rewards["gems"].toInt());
  // Each kind maps an id, as text, to a count: "items" with "5": 2 adds two of item 5.
  for (const char* kind : {"items", "chests"})
    for (const auto& [id, count] : rewards[kind]) MyItems::instance().AddItem(Global::INT32(id), count.toInt());
}

void openStaticPage(const char* page) {
  if (const Hash address = GameMain::getSeed().child("staticUrl").child(page)) URLManager::OpenURL(address.toText());
}

}  // namespace vellgard::torvaneAccount
