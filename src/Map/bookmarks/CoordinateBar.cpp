/*
 * Reads a tile's coordinates from two text fields, or takes those of the player's current city,
 * and sends the world map there. The third button opens the bookmarks menu with a callback that
 * moves the map to the place picked. The bar keeps no coordinates besides the text in its fields,
 * which other code can set.
 */
#include "Map/bookmarks/CoordinateBar.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputUtil.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

void goTo(int x, int y) {
  GameMain::instance().hideTileInfoPopup();
  GameMain::instance().searchWorldMap(x, y);
}

}  // namespace

VG_DESCRIBE(CoordinateBar) {
  VG_FIELDS(bgLabel, xLabel, yLabel, textInputX, textInputY, searchBtn, bookmarkBtn, myCityBtn);
}

void CoordinateBar::Init() {
  searchBtn->OnClick = guard([this] { onSearchBtnClick(); });
  myCityBtn->OnClick = [] { onMyCityBtnClick(); };
  bookmarkBtn->OnClick = [] { onBookmarkBtnClick(); };
  for (const auto& input : {textInputX, textInputY}) {
    input->filterInputFunc = InputUtil::MapLocationInputHandler;
    input->inputDoneFunc = InputUtil::MapLocationInputFinishHandler;
    input->type = InputText::kNumberPad;
    input->Init();
  }
}

void CoordinateBar::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void CoordinateBar::setXFieldContent(std::string text) { textInputX->txt = std::move(text); }

void CoordinateBar::setYFieldContent(std::string text) { textInputY->txt = std::move(text); }

void CoordinateBar::onSearchBtnClick() const { goTo(Global::INT32(textInputX->txt), Global::INT32(textInputY->txt)); }

void CoordinateBar::onMyCityBtnClick() {
  const GameMain& game = GameMain::instance();
  const Hash city = game.GetCityInfo(game.getCurCityId());
  goTo(city[2].toInt(), city[3].toInt());
}

void CoordinateBar::onBookmarkBtnClick() {
  // The type is spelled out because the menu looks its parameter up as exactly this std::function;
  // a boxed lambda would not be found, and picking a bookmark would not move the map.
  const std::function<void(int, int)> pick = [](int x, int y) { GameMain::instance().searchWorldMap(x, y); };
  MenuMgr::Instance().PushMenu("BookmarkMenu", Value::box(pick));
}

}  // namespace vellgard
