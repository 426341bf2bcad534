/*
 * Carries a menu through its life on the stack and paints it in fixed passes. A push works out the
 * notch flag, refreshes the head and sets the default pictures. `Draw` then lays down the mask,
 * applies the notch squeeze, any slide and any zoom, and hands over to `drawBody`, whose passes
 * work in coordinates relative to the menu's rectangle. Derived menus override single passes and
 * leave the order and the nesting of scopes to `Draw`.
 */
#include "ui/menus/NuvexMenu.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "core/Global.h"
#include "engine/panes/PaneCamera.h"
#include "ui/menus/MenuActionListener.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

// On a notched phone the body is squeezed between two bars.
constexpr float kNotchSqueeze = 0.91f;
constexpr float kNotchOffset = 57;

void drawNotchBars() {
  constexpr float kWidth = UIConstants::SCREEN_WIDTH;
  constexpr float kBottom = Global::IphoneXBottomFrameHeight();
  Gui::picture({0, 0, kWidth, Global::IphoneXTopFrameHeight()}, Picture::load("iphoneX_Top_1"));
  Gui::picture({0, UIConstants::SCREEN_HEIGHT - kBottom, kWidth, kBottom}, Picture::load("iphoneX_Bottom_1"));
}

// Gives the tile the picture's own size and puts it back at the origin, so a place set earlier is
// lost.
void showFrame(Tile& tile, const std::string& name) {
  const Vec2 size = Picture::load(name).size();
  tile.setName(name);
  tile.rect = {0, 0, size.x, size.y};
}

}  // namespace

VG_DESCRIBE(NuvexMenu) {
  VG_FIELDS(needInstantiate, menuHead, title, btnClose, bgMiddleBodyPic, bgStartY, repeatTimes, frameTop, titleBack,
            bgBottomBodyPic, setDefautlFrame, bodyPicture, showIphoneXFrame);
}

void NuvexMenu::OnCreate() {
  Super::OnCreate();
  visible = false;
}

void NuvexMenu::Init() {
  if (menuHead) menuHead->Init();
}

void NuvexMenu::OnPush(const Value&) {
  CheckIphoneXAdapter();
  Active = true;
  // A menu that is kept between its showings heard nothing of the gems spent or won while it was away.
  if (menuHead) menuHead->updateGold();
  // Replaces the names and sizes of all four pictures at each push, so a menu that sets its own
  // must clear the flag.
  if (setDefautlFrame) applyDefaultFrame();
  PlayModalOpen();
}

void NuvexMenu::startOnce() {
  // The flag is set before `Start` runs, so a call made from inside `Start` does not start the
  // menu again.
  if (!std::exchange(started, true)) Start();
}

void NuvexMenu::Start() {
  // A handler that is already there is kept, so a derived class may set its own beforehand.
  if (btnClose && !btnClose->OnClick) btnClose->OnClick = guard([this](const Value& param) { ClickButton(param); });
}

void NuvexMenu::OnPop() {
  showRect = rect;
  Active = false;
}

void NuvexMenu::Update() {
  if (menuHead) menuHead->Update();
}

void NuvexMenu::receiveNotification(const std::string& type, const Value& body) {
  if (menuHead) menuHead->handleNotification(type);
  handleNotification(type, body);
}

bool NuvexMenu::OnBackButton() {
  INavigatorController* pages = getmyNavigator();
  // The last page is not popped here: with two pages one goes and the key is used, with one the
  // answer is false.
  if (!pages || pages->GetStackSize() < 2) return false;
  pages->pop();
  return true;
}

void NuvexMenu::close() { MenuActionListener::GetInstance().OnMenuClose(menuName); }

void NuvexMenu::PlayModalOpen() { menus::playOpenSound(); }

void NuvexMenu::sendNotification(const std::string& type, const Value& body) const {
  MenuActionListener::GetInstance().OnSendNotification(type, body);
}

Value NuvexMenu::SendMenuMessage(std::string_view method, const Value& param) {
  if (!receive(method, param)) engine::log::warning("Unable to find method: {}", method);
  return {};
}

void NuvexMenu::CheckIphoneXAdapter() { adapterIphoneX = adaptsToNotch() && Global::isIphoneX(); }

void NuvexMenu::applyDefaultFrame() {
  showFrame(bgMiddleBodyPic, bodyPicture);
  showFrame(frameTop, "frame_metal_top");
  showFrame(titleBack, "bg_ui_second_layer");
  showFrame(bgBottomBodyPic, "tool bar_bottom");
  bgStartY = 0;
  // Rounds up so that the strips reach the bottom: a height of 960 over a picture of 400 gives
  // 2.4, so 3 strips. The 1 keeps a picture without height from dividing by zero.
  repeatTimes = std::ceil(rect.height / std::max(bgMiddleBodyPic.rect.height, 1.0f));
}

void NuvexMenu::Draw() {
  if (!handlesEvent()) return;
  const GuiScope restore;
  DrawMask();
  Gui::setColor(GetColor());
  // Has to come before the steps below, which read `rect` for the slide, the centre of the zoom
  // and the group.
  calculateRectOfMenu();
  const bool bars = adapterIphoneX && showIphoneXFrame;
  if (bars && barsUnderBody()) drawNotchBars();
  {
    const GuiScope unsqueezed;
    if (adapterIphoneX) {
      Gui::stretchFurther({1, kNotchSqueeze});
      Gui::setMatrix(glm::translate(Gui::matrix(), {0, kNotchOffset, 0}));
    }
    // The panes that it hosts lay out on the screen where it rests, and move with it.
    const Vec2 away = restsAt ? Gui::toScreen(rect.position()) - Gui::toScreen(*restsAt) : Vec2(0);
    // The distance is measured after the notch squeeze but before the zoom, so only a slide counts
    // as movement. Without `restsAt` it is zero.
    const engine::PaneHostMoved panesMove(away);
    if (m_scale != 1) Gui::transformAround(rect.center(), 0, Vec2(m_scale));
    // A pop-up that keeps its height shares out the screen around it instead of its own: it stands whole, at its
    // width's scale, and the dimmed screen above and below it takes what it leaves.
    std::optional<engine::GuiShareHeight> around, own;
    if (keepsHeight > 0) {
      around.emplace(heights, UIConstants::SCREEN_HEIGHT, [&] {
        Gui::keepHeight(rect, keepsHeight);
        const GuiGroup group(rect);
        drawBody();
      });
      Gui::keepHeight(rect, keepsHeight);
    }
    const GuiGroup group(rect);
    // Just one of `around` and `own` is made, and both are declared outside the branches so that
    // it lasts until the body is drawn. Their callbacks call `drawBody` too, so its passes must
    // bear running apart from the painting below.
    if (!around) own.emplace(heights, rect.height, [&] { drawBody(); });
    // Taken inside the group, where the menu's corner is the origin, and on repaints only, so that
    // touches are compared with what is on the screen.
    if (Gui::isRepaint()) bodyPixels_ = Gui::toScreen(Rect{0, 0, rect.width, rect.height});
    drawBody();
  }
  if (bars && !barsUnderBody()) drawNotchBars();
}

void NuvexMenu::drawBody() {
  engine::log::contain(menuName, [&] { DrawBackground(); });
  // A head that takes no touches is skipped for every event but the repaint, which keeps it
  // visible yet dead.
  if (menuHead && (Gui::isRepaint() || headTakesTouches())) menuHead->Draw();
  DrawDecor();
  DrawTitle();
  DrawItem();
}

void NuvexMenu::DrawBackground() { DrawMiddleBg(); }

void NuvexMenu::DrawTitle() {
  if (title) title->Draw();
}

void NuvexMenu::DrawItem() {
  // Frame parts are left out because `drawBody` draws them in passes of their own; here they would
  // be drawn a second time.
  for (const Node* child : node().children())
    if (auto* widget = child->get<UIObject>(); widget && widget->visible && !isFramePart(*widget)) {
      widget->NoteHeight();
      widget->Draw();
    }
}

bool NuvexMenu::isFramePart(const UIObject& widget) const { return &widget == menuHead || &widget == title; }

void NuvexMenu::DrawMiddleBg(float width, float startx) {
  constexpr float kSeamOverlap = 1;
  if (!IsPaint()) return;
  const float height = bgMiddleBodyPic.rect.height;
  // Strips start one picture height apart but are one unit taller, which covers the seams: with a
  // height of 100 the first ends at 101 and the second starts at 100. A fractional count still
  // draws its last strip.
  for (int strip = 0; static_cast<float>(strip) < repeatTimes; ++strip)
    bgMiddleBodyPic.Draw(Rect(startx, bgStartY + static_cast<float>(strip) * height, width, height + kSeamOverlap));
}

}  // namespace vellgard
