/*
 * Fills a knight's icon from a name, a record or a gear-model knight, and paints it. The latter
 * two overloads turn their knight into name, city order, race and degree and go through the first;
 * Draw then works from the kept portrait, star count and lock alone.
 */
#include "knights/GeneralIcon.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "gear/Knight.h"
#include "knights/GeneralHelper.h"
#include "knights/GeneralInfoVO.h"

namespace vellgard {
namespace {

constexpr int kMostStars = GeneralInfoVO::kMostStars;

int orderOf(int cityId) { return GameMain::instance().getCityOrderWithCityId(cityId); }

}  // namespace

VG_DESCRIBE(GeneralIcon) {}

void GeneralIcon::InitKnightData(const std::string& name, int cityOrder, int race, int degree) {
  const std::string texture = fmt::format("{}_{}", GeneralHelper::getGeneralTextureName(name, cityOrder), race);
  portrait = Picture::find(texture);
  // Keeps the row within the icon's width, which holds kMostStars.
  stars = std::clamp(degree, 0, kMostStars);
  locked = false;
}

void GeneralIcon::InitKnightData(const GeneralInfoVO& knight) {
  InitKnightData(std::to_string(knight.nameId), orderOf(knight.cityId), Datas::Instance().getRaceId(), knight.degree());
  // Set after the shared overload, which clears the lock.
  locked = knight.isLock;
}

void GeneralIcon::InitKnightData(Knight& knight) {
  InitKnightData(knight.Name(), orderOf(knight.CityID()), Datas::Instance().getRaceId(), knight.Degree());
}

void GeneralIcon::Draw() {
  if (!visible || !IsPaint()) return;
  static const Picture vacant = Picture::load("knight_vacant"), star = Picture::load("icon_star");
  // The stars lie on the portrait's edge, which keeps its shape on any screen.
  const GuiKeepsShape kept(rect);
  Gui::picture(rect, portrait ? portrait : vacant, {.effect = locked ? engine::Effect::Grey : engine::Effect::None});
  const float side = rect.width / kMostStars;
  // Centres the row: at width 100 a star is 20 wide, so 3 stars start 30 left of the middle.
  const float left = rect.center().x - side * float(stars) / 2;
  for (int i = 0; i < stars; ++i) Gui::picture({left + side * float(i), rect.yMax() - side, side, side}, star);
}

}  // namespace vellgard
