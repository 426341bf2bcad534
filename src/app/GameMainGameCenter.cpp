// Signing in to the phone's game service, and the offer to link its player to this account.
#include "account/GameCenterHelper.h"
#include "account/PlayerSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Loading.h"
#include "app/LocalTime.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebForm.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace preferences = engine::preferences;

// The count belongs to the id now stored and starts over with a new one. A count of 0, 1 or 2
// still lets an offer through, and a count of 3 ends them for that id.
constexpr int bindOffersPerId = 3;

// The dialog's layout and buttons are set before it is pushed. On a yes the dialog is popped
// before `confirmed` runs, so the pop cannot close a menu that the action itself opens. On a no,
// nothing of the caller's runs.
void askToConfirm(const std::string& text, GameMain::Action confirmed) {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setShortLayout();
  dialog->setDefaultButtonText();
  menus.PushConfirmDialog(text, "",
                          [confirmed] {
                            MenuMgr::Instance().PopMenu("");
                            confirmed();
                          },
                          {});
}

/// The settings' page of the service, if it is in front, shows who is signed in now.
void refreshGameCenterPage() {
  if (!MenuMgr::exists()) return;
  if (const auto settings = MenuMgr::Instance().getMenu("PlayerSetting").as<PlayerSetting>())
    settings->refreshGameCenterPage();
}

}  // namespace

// The alias is read as the value of a one-field web form. Its own "&" is escaped first, since a
// bare one would end the field: "Tom&Ann" is parsed as "text=Tom%26Ann" and stays whole, instead
// of being cut to "Tom".
std::string GameMain::gameServiceAlias(const std::string& told) {
  const engine::WebForm form = engine::WebForm::parse("text=" + Text::replaceAll(told, "&", "%26"));
  return *form.find("text");
}

// A sign-in that comes while the tutorial forbids menus or the loading screen is unfinished is
// dropped whole: neither the id nor the alias is stored. A bound player is synchronised at once,
// and an unbound one may go on to the offer to link.
void GameMain::GameCenter_AuthSuccess(const std::string& json) {
  if (NewFteMgr::Instance().IsForbidMenuEvent() || (loading && !loading->finished())) return;
  const Hash identity = JSONParse::Parse(json);
  if (!identity.child("PlayerId")) return;
  const std::string playerId = identity["PlayerId"].toText();
  const std::string alias = gameServiceAlias(identity["Alias"].toText());
  // Both comparisons must come before the setters below, which overwrite the stored id that they
  // are made against.
  const bool isNewId = playerId != Datas::GetGameCenterPlayerId();
  const bool isBound = playerId == Datas::GetGameCenterPlayerId_Binded();
  if (isNewId || isBound) {
    Datas::SetGameCenterPlayerId(playerId);
    Datas::SetGameCenterAlias(alias);
  }
  if (playerId == Datas::GetGameCenterPlayerId()) Datas::SetGameCenterSignature(identity["Signature"].toText());
  // A sign-in may end while the player already looks at the page.
  refreshGameCenterPage();
  if (isBound) return GameCenterHelper::SyncGameCenter();

  GameCenterHelper::SetEnable(false);
  constexpr char offersKey[] = "gamecenter_bind_notice_count";
  const auto date = LocalTime::now().date;
  const std::string today =
      fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
  // A new id starts from no offers and also skips the once-a-day test. The same id is then asked
  // at most once a day: the first sign-in stores 1, later days store 2 and 3, and after that the
  // test below returns early.
  const int offers = isNewId ? 0 : preferences::getInt(offersKey);
  if (offers >= bindOffersPerId || (!isNewId && preferences::getInt(today) == 1)) return;
  preferences::setInt(today, 1);
  preferences::setInt(offersKey, offers + 1);
  CheckGameCenterIdForBind({}, playerId, alias);
}

// Only the signed-in id is cleared, and the bound one stays. The next id to sign in therefore
// differs from the stored empty one and is treated as new.
void GameMain::GameCenter_AuthERROR(const std::string&) {
  GameCenterHelper::SetEnable(false);
  Datas::SetGameCenterPlayerId("");
  Datas::SetGameCenterAlias("");
  Datas::SetGameCenterSignature("");
  refreshGameCenterPage();
}

// The realm's answer decides between four ends: the id is this account's and is stored as bound,
// it is another account's, it is free and nothing is bound yet, or it is free while another id is
// bound. The last three ask first and hand `callback` on to the helper, so a player who declines
// leaves it uncalled here.
void GameMain::CheckGameCenterIdForBind(Action callback, const std::string& playerIdAuth,
                                        const std::string& aliasAuth) {
  LoomNet::CheckGameCenerIdStatus(playerIdAuth, [=](const Hash& answer) {
    const bool known = answer["exists"].toBool();
    if (known && answer["tvuid"].toInt() == Datas::Instance().tvuid()) {
      Datas::SetGameCenterPlayerId_Binded(playerIdAuth);
      Datas::SetGameCenterAlias_Binded(aliasAuth);
      GameCenterHelper::SyncGameCenter();
      // Nothing was asked and nothing restarts: whoever asked hears at once that the id is now the bound one.
      if (callback) callback();
    } else if (known) {
      askToConfirm(Datas::getArString("GameCenter.IdAlreadyLinked", {Value(aliasAuth)}),
                   [=] { GameCenterHelper::switchGameCenterAccount(playerIdAuth, aliasAuth, callback); });
    } else if (Datas::GetGameCenterPlayerId_Binded().empty()) {
      askToConfirm(Datas::getArString("GameCenter.LinkAccountWarning"),
                   [=] { GameCenterHelper::bindGameCenterId(playerIdAuth, aliasAuth, callback); });
    } else {
      // Here the account is already bound to a different id, so the free one is not linked to it.
      // The words depend on whether a guest account exists, but both lead to the same switch.
      askToConfirm(Datas::getArString(answer["guestexists"].toBool() ? "GameCenter.SwitchToGuestAccount"
                                                                     : "GameCenter.IDHasChanged"),
                   [=] { GameCenterHelper::switchGuestAccount(callback); });
    }
  });
}

void GameMain::logoutGameServices(const std::string&) { refreshGameCenterPage(); }

}  // namespace vellgard
