// The HUD's view switch, and the tests by which the maps tell that a touch is not theirs.
#include "account/TBHook.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/ServiceLocator.h"
#include "economy/BuffIcon.h"
#include "engine/render/Screen.h"
#include "hud/ButtonGroup.h"
#include "hud/MainChrom.h"
#include "hud/ProgressList.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

// Chooses the picture and caption of the view switch, and tells whether a touch falls on a part of
// the HUD. SetView asks lookOf for a look that fits the scene level, view state, race and city.
// The touch tests take raw pointer positions and turn them into the HUD's virtual coordinates;
// most widgets go through isClickUIObject, with isClickHead adding the rule for the world map.
// CheckIsClickedUIObjects runs the same tests over two lists of widgets, one of which
// UpadteMaskOfUIObjects maintains.
struct ViewLook {
  std::string picture;
  const char* caption;
};

std::optional<ViewLook> lookOf(int sceneLevel) {
  if (GameMain::IsWorldLevel(sceneLevel)) return {{"worldmap_normal", "MainChrome.ViewWorld"}};
  const GameMain& game = GameMain::instance();
  const int race = Datas::Instance().getRaceId();
  if (game.GetViewState() == ViewState::FIELD_STATE)
    return {{fmt::format("field_normal_{}", race), "MainChrome.ViewField"}};
  // While the city still loads its view has no state yet: the switch shows the city that is coming, not a blank.
  const bool cityLoading = game.GetViewState() == ViewState::INITIAL_STATE && sceneLevel == GameMain::CITY_SCENCE_LEVEL;
  // In any other state there is no look, and SetView then leaves the button as it is.
  if (game.GetViewState() != ViewState::CITY_STATE && !cityLoading) return {};

  ViewLook city{fmt::format("city_normal_{}", race), "MainChrome.ViewCity"};
  // These two cities have pictures of their own in place of the race's; the caption stays the
  // same.
  if (game.getCurCityOrder() == GameMain::REEDMERE_CITY_ORDER) city.picture = "city_reedmere";
  if (game.getCurCityOrder() == GameMain::HOLLOWPEAKS_CITY_ORDER) city.picture = "city_hollowPeaks";
  return city;
}

bool isClickGroup(const ButtonGroup& group, float x, float y) {
  // A group without buttons takes no touch, whatever its rectangle covers.
  return group.btnNum() > 0 && MainChrom::isClickUIObject(&group, x, y);
}

}  // namespace

void MainChrom::SwitchView() {
  // The keyboard is dismissed before the view changes under it.
  if (TBHook::getInstance().isKeyBoardVisible()) TBHook::getInstance().setKeyBoard(nullptr);
  GameMain::instance().NextViewState();
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->SetStep(0);
  updateEnergySeed();
}

void MainChrom::SetView(int sceneLevel) {
  const auto look = lookOf(sceneLevel);
  if (!look) return;
  btnSwitchView->image = Picture::load("Textures/UI/button/button_switchview_" + look->picture);
  btnSwitchView->txt = Datas::getArString(look->caption);
}

// The tabs stand on the list, and in the race city of the auralite the healing tab reaches out left of it.
Vec2 MainChrom::getProgressAreaTopLeft() const {
  // Before a tab is chosen there is no current list, and the building list's place stands in for
  // it.
  float x = std::min(btnShowList->rect.x, curProgressList ? curProgressList->rect.x : buidingList->rect.x);
  for (const QueueTab& queue : queueTabs())
    if (queue.tab->visible) x = std::min(x, queue.tab->rect.x);
  // Turned to count from the bottom of the screen, then scaled to pixels: with a virtual height of
  // 960 and the button at 700, y is 260, or 520 on a screen with twice as many pixels.
  const float y = UIConstants::SCREEN_HEIGHT - btnShowList->rect.y;
  return {x * float(engine::Screen::width()) / UIConstants::SCREEN_WIDTH,
          y * float(engine::Screen::height()) / UIConstants::SCREEN_HEIGHT};
}

bool MainChrom::isClickUIObject(const UIObject* ui, float x, float y) {
  if (!ui || !ui->visible) return false;
  const Vec2 point = pointerToVirtual({x, y});
  const Rect& box = ui->rect;
  // The left and top edges are outside and the right and bottom ones inside, so widgets that touch
  // side by side never both claim a point. A box from 10 to 30 misses 10 and takes 30.
  return box.x < point.x && point.x <= box.xMax() && box.y < point.y && point.y <= box.yMax();
}

// Over the world map the city's head is not drawn, nor the icons and offers that hang from it, so a touch there is
// the map's.
bool MainChrom::isClickHead(const UIObject* ui, float x, float y) { return !onWorldMap() && isClickUIObject(ui, x, y); }

bool MainChrom::isClickUrgentNotice(float x, float y) { return isClickHead(noticeButton, x, y); }
bool MainChrom::isClickBtnSignup(float x, float y) { return isClickHead(btnSignup, x, y); }
// Unlike the head's buttons, this one and the event center are tested over the world map too.
bool MainChrom::isClickAllianceSiegeBtn(float x, float y) { return isClickUIObject(btnAlliwarSiegeBtn, x, y); }
bool MainChrom::isClickWorldMerge(float x, float y) { return isClickHead(btnWorldMerge, x, y); }
bool MainChrom::isClickEventCenter(float x, float y) {
  return isClickUIObject(btnEventCenter, x, y) || isClickUIObject(btnEventHalo, x, y);
}
bool MainChrom::isClickEventBtn(float x, float y) { return isClickHead(btnRoundTower, x, y); }
bool MainChrom::isClickMiniGames(float x, float y) { return !onWorldMap() && isClickGroup(*miniGameBtnGroup, x, y); }
bool MainChrom::isClickOffer(float x, float y) { return !onWorldMap() && isClickGroup(*btnGroup, x, y); }

bool MainChrom::isClickShowHide(float x, float y) {
  return isClickUIObject(btnShowHideChat, x, y) || isClickUIObject(btnSwitchView, x, y);
}

bool MainChrom::isClickBuff(float x, float y) {
  return !onWorldMap() && buffObj->stripArea().contains(pointerToVirtual({x, y}));
}

bool MainChrom::isClickAlert(float x, float y) {
  if (onWorldMap()) return false;
  // The alert's area counts only while the alert is displayed; otherwise the offers and the last
  // button still get their turn.
  if (buffObj->isDisplayAlert() && buffObj->alertArea().contains(pointerToVirtual({x, y}))) return true;
  return isClickOffer(x, y) || isClickUIObject(MonnBtn, x, y);
}

bool MainChrom::CheckIsClickedUIObjects(float x, float y) {
  // The first list holds in every view, while the head's list is ignored over the world map.
  return std::ranges::any_of(maskOfUIObjects, [&](const auto& ui) { return isClickUIObject(ui, x, y); }) ||
         std::ranges::any_of(headMask, [&](const auto& ui) { return isClickHead(ui, x, y); });
}

void MainChrom::UpadteMaskOfUIObjects(const Ref<UIObject>& ui, bool isVisible) {
  // Removing the widget first keeps it in the list once, however often it is shown, and also
  // serves to hide it. Null entries go in the same pass, so a call with null only tidies the list.
  std::erase_if(maskOfUIObjects, [&](const auto& entry) { return !entry || entry == ui; });
  if (ui && isVisible) maskOfUIObjects.push_back(ui);
}

}  // namespace vellgard
