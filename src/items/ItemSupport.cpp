/*
 * Shares the helpers behind the item models and screens: id parsing, castar state, coloured text
 * and dialogs. The castar functions all work on the one seed entry that castar() creates on
 * demand, while the dialog helpers build on ask.
 */
#include "items/ItemSupport.h"

#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/MyItems.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard::items {

// A key whose rest does not parse gives 0, which callers such as takeRealms skip as no item: "i7"
// and "7" give 7.
int idOf(std::string_view key) {
  if (key.starts_with('i')) key.remove_prefix(1);
  return engine::saturate<int>(double(Text::parseInteger(key).value_or(0)));
}

Hash castar() { return GameMain::getSeed().ensure("castar"); }

void storeCastarBalance(const Hash& answer) {
  const Hash balance = answer.at("castar.castarValue");
  // The balance is tested first, so an answer that names none is not noted as a change.
  if (balance && MyItems::instance().notesChange()) castar().setLeaf("castarValue", balance.toLong());
}

std::string colored(std::string_view color, std::string_view text) {
  return fmt::format("<color=#{}>{}</color>", color, text);
}

std::string castarProtectionText() {
  // With protectTime 1000 at time 940, left is 60 and the countdown shows; from 1000 on, left is
  // below 1 and the other text shows.
  const std::int64_t left = std::max<std::int64_t>(0, castar()["protectTime"].toLong()) - GameMain::unixtime();
  if (left < 1) return colored("2a7420", Datas::getArString("Steal.Logic_7"));
  return Datas::getArString("Steal.Logic_12", {colored("b3261e", Global::timeFormatStr(left))});
}

void showError(const std::string& text) { ErrorMgr::instance().PushError("", text); }

void ask(const std::string& text, std::function<void()> yes) {
  MenuMgr::Instance().PushConfirmDialog(text, "", std::move(yes), nullptr, true);
}

void tell(const std::string& text, std::function<void()> then) {
  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  ask(text, std::move(then));
  dialog->SetCancelAble(false);
}

void applySeedUpdate(const Hash& answer) {
  if (const Hash update = answer["updateSeed"]) UpdateSeed::instance().update_seed(update);
}

}  // namespace vellgard::items
