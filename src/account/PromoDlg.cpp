/*
 * Takes a code typed by the player, sends it to be redeemed and shows the gain as a chest. The
 * confirm button trims the text, closes the dialog and sends the request; chestOf then turns the
 * answer into the chest window's parameter, and the items go to MyItems.
 */
#include "account/PromoDlg.h"

#include "app/Datas.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"

namespace vellgard {

namespace {

// Blanks alone give an empty string, which confirm ignores. " AB 1 " gives "AB 1": first is 1,
// last is 4, so 4 characters are kept.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

VG_DESCRIBE(PromoDlg) { VG_FIELDS(inputCode, btnConfirm, btnCancel); }

void PromoDlg::Init() {
  Super::Init();
  const auto close = [] { MenuMgr::Instance().PopMenu("PromoDlg"); };
  if (btnClose) btnClose->OnClick = close;
  btnCancel->OnClick = close;
  btnConfirm->OnClick = guard([this] { confirm(); });
  btnConfirm->txt = Datas::getArString("Common.OK_Button");
  btnCancel->txt = Datas::getArString("Common.Cancel_Button");
  if (title) title->txt = Datas::getArString("Settings.Promo_Title");
  inputCode->txt.clear();
}

// An answer without items yields an empty hash for SubItems, so the key is always present.
Hash PromoDlg::chestOf(const Hash& answer) {
  return {{"ID", answer.child("chestId").toInt()},
          {"Title", answer.child("title").toText()},
          {"Desc", answer.child("intr").toText()},
          {"SubItems", answer.child("items") ? answer.child("items") : Hash::make()},
          {"Category", "Brennick"},
          {"inShop", false},
          {"Price", answer.child("price").toText()},
          {"SalePrice", Datas::getArString("Common.Free")}};
}

// The dialog has gone when the answer comes: the answer opens the chest window on its own.
void PromoDlg::confirm() {
  const std::string code = trimmed(inputCode->txt);
  if (code.empty()) return;
  MenuMgr::Instance().PopMenu("PromoDlg");
  // The callback captures nothing, so chestOf has to stay static.
  LoomNet::Redeem("exchange", code, [](const Hash& answer) {
    MenuMgr::Instance().PushMenu("ChestDetail", chestOf(answer), "trans_pop");
    MyItems::instance().useChestGain(answer.child("items") ? answer.child("items") : Hash::make(), true);
  });
}

}  // namespace vellgard
