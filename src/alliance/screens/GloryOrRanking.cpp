/*
 * Builds the caption, value and badge of an alliance's rank line, from its glory title where the
 * seed carries a glory flag and from its ranking number otherwise.
 */
#include "alliance/screens/GloryOrRanking.h"

#include "alliance/AllianceVO.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {

GloryOrRanking gloryOrRanking(const AllianceVO& alliance) {
  const Hash seed = GameMain::getSeed();
  // A switch that is there with any value at all means the world runs glory.
  if (!seed || !seed.child("gloryFlag").hasValue())
    return {withColon(Datas::getArString("Common.Ranking")), std::to_string(alliance.ranking), {}};
  // The glory title is itself a text key, and an empty one gives way to the key for no badge
  // before the lookup.
  GloryOrRanking line{withColon(Datas::getArString("Glory.TabTitle")),
                      Datas::getArString(alliance.gloryTitle.empty() ? std::string_view("Glory.NoBadgeAlliance")
                                                                     : std::string_view(alliance.gloryTitle)),
                      {}};
  if (!alliance.gloryTitle.empty() && !alliance.gloryIcon.empty() &&
      TextureMgr::instance().IsTileExist(alliance.gloryIcon))
    line.badge = engine::Picture::find(alliance.gloryIcon);
  return line;
}

}  // namespace vellgard
