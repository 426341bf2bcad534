// The campaign map's drifting clouds catch the taps meant for the levels below them, and they drift by chance.
#include "pve/screens/PVEMapScreen.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

VG_VERB(clouds, "clouds away: the clouds of the campaign map in front leave at once, until they are sent again") {
  using namespace vellgard;
  if (step.size() != 1 || step.word(0) != "away") throw drive::Failure("say: clouds away");
  const auto menu = MenuMgr::exists() ? MenuMgr::Instance().Top() : nullptr;
  ChapterSub* view = nullptr;
  if (menu)
    menu->forEachMember([&](const std::string&, engine::Described& part) {
      if (!view) view = dynamic_cast<ChapterSub*>(&part);
    });
  if (!view) throw drive::Failure("no campaign map is in front");
  view->DisapearCloudsNow();
  driver.settle();
}
