/*
 * Sets the pop's title and turns a list of item ids into lines of item names.
 */
#include "minigames/gamble/screens/GambleHelpPop.h"

#include "app/Datas.h"
#include "items/ItemSupport.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::GambleHelp {

VG_DESCRIBE(GambleHelpPop) {
  VG_FIELDS(title, content, okBtn);
  VG_MESSAGES(CloseHelp);
}

void GambleHelpPop::OnInitWithData(const Value& data) {
  Super::OnInitWithData(data);
  title->text = Datas::getArString("PremiumChance.InfoTitle");
  std::string lines;
  // GambleMenu::handleHelp boxes its prize list as exactly this type; other data leaves the text
  // empty.
  if (const auto* prizes = data.find<std::vector<int>>())
    for (const int id : *prizes) lines += items::nameOf(id) + "\r\n";
  content->text = lines;
}

void GambleHelpPop::CloseHelp() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::Views::GambleHelp
