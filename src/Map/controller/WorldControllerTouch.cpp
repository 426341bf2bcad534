// Drags and taps, as far as they are the same on both maps.
#include "Map/controller/WorldController.h"
#include "Map/data/MapMemCache.h"
#include "Map/popup/TilePopUpManager.h"
#include "app/GameMain.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossSocketController.h"
#include "core/Global.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

// The caption's text is 44 units high and set 16 units down in its box, so the box is taller than a line.
constexpr float kCaptionHeight = 72, kCaptionGap = 6;

float barBottom() {
  const auto hud = GameMain::hud();
  return hud ? hud->headBottom(true) : 0;
}

Vec2 toDesign(Vec2 pixel) {
  // Pixels count upwards from the bottom and design units downwards from the top. On a screen 1000
  // pixels high with a ratio of 2, pixel row 900 becomes 50.
  return {pixel.x / GameMain::horizRatio, (float(engine::Screen::height()) - pixel.y) / GameMain::vertRatio};
}

/// Takes a boss's news out of the answer, and opens its menu.
OkFunc opening(const char* menu, Shared<MapBoss> boss, std::function<void(const Hash& data)> more = {}) {
  return [=](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    // The menu is handed this same boss, so its new values are filled in before the menu opens. A
    // refused answer opens nothing.
    boss->bossExp = answer.at("data.bossExp").toLong();
    if (more) more(answer["data"]);
    MenuMgr::Instance().PushMenu(menu, boss, "trans_pop");
  };
}

void takeRallyState(const Hash& data) {
  auto& rallies = RallyBossSocketController::instance();
  // A state that the answer leaves out keeps its last value.
  if (data.has("rallyStatus")) rallies.rallyStatus = data["rallyStatus"].toInt();
  if (data.has("leaderMarchStatus")) rallies.leaderMarchStatus = data["leaderMarchStatus"].toInt();
}

}  // namespace

TilePopUpManager& WorldController::popups() const { return *Ref(tilePopUpManagerGo->get<TilePopUpManager>()); }

void WorldController::showPopUp(bool shown) const {
  // The node is woken before the manager shows the pop-up, and put to sleep only after the manager
  // has hidden it.
  if (shown) tilePopUpManagerGo->setActive(true);
  popups().SetPopUpVisiable(shown);
  tilePopUpManagerGo->setActive(shown);
}

bool WorldController::isOnPopUp(Vec2 pixel) const {
  return popups().IsPopUpVisiable() && popups().GetPopUpRect().contains(toDesign(pixel));
}

// Without a HUD the bar ends at 0, so no point on the screen counts as being on it.
bool WorldController::isOnCoordinateBar(Vec2 pixel) { return toDesign(pixel).y < barBottom(); }

bool WorldController::isInTutorial() { return NewFteMgr::Instance().IsDoingFte(); }

void WorldController::hideHudLists() {
  if (const auto hud = GameMain::hud()) hud->HideAllList();
}

void WorldController::hideMoon() {
  if (GameMain::exists()) GameMain::instance().CloseExtraCamera();
}

void WorldController::showCaption(const std::string& text) {
  const float notch = Global::isIphoneX() ? Global::IphoneXTopFrameHeight() : 0;
  const Rect place{0, barBottom() + notch + kCaptionGap, Global::kDesignWidth, kCaptionHeight};
  MenuMgr::Instance().scenceMessage->StartShow(text, place, place, std::numeric_limits<float>::max(), false, false);
}

std::string WorldController::centreText() const {
  // The window may hang over the edge of the map, so its centre is clamped to give coordinates
  // that exist.
  const TileCoord centre = nextDisplay.centre().clamped();
  return fmt::format("({},{})", centre.x, centre.y);
}

void WorldController::showCentre() const { MenuMgr::Instance().scenceMessage->setMessage(centreText()); }

void WorldController::onMoveBegin(const engine::Touch&) {
  if (!responseTouch || isInTutorial()) return;
  isDragging = true;
  showCaption(centreText());
}

bool WorldController::isOnHud(Vec2 pixel) {
  const auto hud = GameMain::hud();
  return hud && hud->CheckIsClickedUIObjects(pixel.x, pixel.y);
}

bool WorldController::acceptDragStep() {
  // A refused step does not end the drag: once the pointer leaves the HUD, the next step moves the
  // map again.
  if (!isDragging || isOnHud(engine::Input::pointer())) return false;
  showPopUp(false);
  showGrid(true);
  // A drag begun within the waiting time of the last one cancels that one's request, and
  // `finishDrag` starts the count anew.
  moveEndTimer.reset();
  return true;
}

void WorldController::onMoveEnd(const engine::Touch&) { finishDrag(); }

void WorldController::finishDrag() {
  // Several paths lead here, among them plain taps and leaving the map. The exchange lets only the
  // first call after a drag through; otherwise each tap would restart the timer and lead to
  // another check for tiles.
  if (!std::exchange(isDragging, false)) return;
  moveEndTimer = 0;
  showGrid(false);
  MenuMgr::Instance().scenceMessage->forceFinish();
}

void WorldController::onScaleBegin(const engine::Touch&, const engine::Touch&) {
  // Each pinch flips the display of levels once, at its beginning. The drag ends there, since a
  // second finger has joined it.
  displayTileLevel = !displayTileLevel;
  finishDrag();
}

void WorldController::HitByScreenCoord(Vec2 point) {
  // A finger that has wandered a little ends as a tap, not as a drag.
  finishDrag();
  if (isOnCoordinateBar(point)) return;
  // The result is kept beyond this tap, because `onMoveBegin` reads it to refuse a drag.
  responseTouch = !isOnPopUp(point);
  if (!responseTouch || isInTutorial()) return;
  // The ray reaches as far as the camera sees and meets only the layers that it draws, so a tap
  // cannot hit something that the camera leaves out.
  if (const auto hit = engine::raycast(curCamera->screenToRay(point), curCamera->farClip, curCamera->cullingMask))
    HitSlot(*hit);
}

Hash WorldController::select(const std::string& hitName) {
  SoundMgr::instance().PlayEffect("on_tap");
  // Three taps in a row on one known tile give its record, then nothing, then its record again,
  // since the second tap forgets the name. `onTileInfoPopUpDismiss` forgets it as well, so a tap
  // after closing the pop-up opens it anew.
  if (hitName == lastHitName) {
    lastHitName.clear();
    return {};
  }
  const auto tile = TileCoord::ofName(hitName);
  Global::Log(tile ? "tile obj info " + tile->name() : hitName);
  const Hash record = tile ? MapMemCache::instance().getTileInfoData(tile->x, tile->y) : Hash();
  // A tile without a record is not remembered. Otherwise a tap made before its tiles arrive would
  // turn the next one into a second tap, which gives nothing.
  if (record) lastHitName = hitName;
  return record;
}

bool WorldController::openBossAt(const Hash& record) {
  const int x = record["xCoord"].toInt(), y = record["yCoord"].toInt();
  // The first kind of boss found on the tile wins. A dragon's menu opens at once from what is
  // known, while the other two open only after the server has answered. The result is true as soon
  // as the question is sent, even if the server then refuses.
  if (const auto dragon = DragonWorldBossController::instance().GetWorldBossInfo(x, y))
    MenuMgr::Instance().PushMenu("DragonWorldBossInfoMenu", Value::box(*dragon), "trans_pop");
  else if (const auto boss = PersonalBossController::instance().GetWorldBossInfo(x, y))
    LoomNet::reqUpdatePersonalBossInfo({boss->bossId}, opening("PersonalBossInfoMenu", boss));
  else if (const auto rally = RallyBossSocketController::instance().GetWorldBossInfo(x, y))
    LoomNet::reqUpdateRallyBossInfo({rally->bossId}, opening("RallyBossInfoMenu", rally, takeRallyState));
  else
    return false;
  return true;
}

}  // namespace vellgard
