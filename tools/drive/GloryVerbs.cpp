// The way into the glory badges for journeys.
#include "Views/Common/VistaMenuPaneName.h"
#include "economy/glory/GloryIconSetting.h"
#include "net/http/LoomNet.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

VG_VERB(badges, "badges: opens the choice among the glory badges that the realm lists") {
  using namespace vellgard;
  LoomNet::GetGlorySetting({}, [](const Hash& answer) {
    const auto choice = makeShared<GloryIconSettingList>();
    const auto add = [&](const Hash& icon, bool isForever) {
      GloryIconSettingVo& badge = *choice->list.emplace_back(makeShared<GloryIconSettingVo>());
      badge.id = int(choice->list.size());
      badge.iconName = icon["icon"].toText();
      badge.gloryTitle = icon["title"].toText();
      badge.gloryType = icon["type"].toInt();
      badge.startTime = icon["time"].toLong();
      if (icon["index"]) badge.arrayIndex = icon["index"].toInt();
      badge.isSelected = icon["selected"].toBool();
      badge.isForever = isForever;
    };
    for (const char* key : {"last7DaysIcon", "individualIcon", "allianceIcon"})
      if (answer[key].has("icon")) add(answer[key], false);
    for (const Hash& icon : answer["icons"].items()) add(icon, true);
    for (const auto& badge : choice->list)
      badge->isDrawSelected = badge->isSelected || std::ranges::none_of(choice->list, [&](const auto& other) {
                                return other->isSelected && other->gloryType == badge->gloryType;
                              });
    MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::GloryBadge, choice);
  });
  driver.settle();
}
