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
    for (const Hash& icon : answer["icons"].items()) {
      GloryIconSettingVo& badge = *choice->list.emplace_back(makeShared<GloryIconSettingVo>());
      badge.iconName = icon["icon"].toText();
      badge.gloryTitle = icon["title"].toText();
      badge.gloryType = icon["type"].toInt();
      badge.startTime = icon["time"].toLong();
      badge.arrayIndex = icon["index"].toInt();
      badge.isSelected = icon["selected"].toBool();
      badge.isForever = true;
    }
    MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::GloryBadge, choice);
  });
  driver.settle();
}
