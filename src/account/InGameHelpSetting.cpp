/*
 * Packs a type, a key and a name into a record and pushes the help menu with it; one menu name
 * serves both the opening and the test for its template.
 */
#include "account/InGameHelpSetting.h"

#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr char kHelpMenu[] = "InGameHelp";

}  // namespace

void openInGameHelp(std::string type, std::string key, std::string name) {
  const auto topic = makeShared<InGameHelpSetting>();
  topic->type = std::move(type);
  topic->key = std::move(key);
  topic->name = std::move(name);
  MenuMgr::Instance().PushMenu(kHelpMenu, topic, "trans_horiz");
}

bool hasInGameHelp() { return MenuMgr::Instance().hasTemplate(kHelpMenu); }

}  // namespace vellgard
