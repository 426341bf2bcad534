/*
 * Draws the title bars and keeps their buttons, stars and gem count up to date. OnCreate wires the
 * back and gem buttons once; Init then puts back the default left side, hides the stars and reads
 * the gems. After that the count changes through setGems or through updateGold, which the gem
 * notice triggers. NavigatorHead is the smaller bar, whose back button pops a page from its
 * controller instead of a menu from MenuMgr.
 */
#include "ui/menus/MenuHead.h"

#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "purchases/Payment.h"
#include "ui/animation/GemsAnimation.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr float STAR_OFFSET = 14;
constexpr float kTitleWidth = 380;
constexpr float kTitleAfterStars = 126.3f;
/// A head no taller than this has no second band.
constexpr float kSingleBandHeight = 90;
constexpr int kPaymentSourceHead = 1;

}  // namespace

VG_DESCRIBE(MenuHead) {
  VG_FIELDS(l_title, btn_back, btn_getmore, l_gem, btn_left, gemAnimation, l_star1, l_star2, l_star3, backButtonType);
}

void MenuHead::OnCreate() {
  Super::OnCreate();
  btn_back->OnClick = guard([this] {
    // The type is read at each tap, but the picture is set only once below. Code that changes
    // backButtonType later must also call setBackButtonTexture, or picture and action disagree.
    if (backButtonType == MenuHead_ButtonType::BACK)
      MenuMgr::Instance().goBack();
    else
      MenuMgr::Instance().PopMenu();
  });
  if (btn_getmore) btn_getmore->OnClick = [] { MenuMgr::Instance().PushPaymentMenu(kPaymentSourceHead); };
  setBackButtonTexture();
  backTile.setName("title_bar");
  backTile.rect = {0, 0, 640, 84};
  backTile_second.setName("bg_ui_second_layer");
  // Starts where the title bar ends, at 84, and reaches down to 149.
  backTile_second.rect = {0, 84, 640, 65};
}

void MenuHead::Init() {
  // An empty handler drops the left action of an earlier use and brings the back button back.
  SetLeftHandler({});
  resetTitlePosition(0);
  updateGold();
}

void MenuHead::Update() {
  if (gemAnimation) gemAnimation->Update();
}

void MenuHead::handleNotification(std::string_view type) {
  if (type == Constant::Notice::GEMS_UPDATED) updateGold();
}

void MenuHead::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  // Drawn first, so that the title bar and the fields lie over it.
  if (rect.height > kSingleBandHeight) backTile_second.Draw();
  backTile.Draw();
  DrawFields();
}

void MenuHead::setTitle(std::string text) {
  l_title->txt = std::move(text);
  l_title->rect.width = kTitleWidth;
}

void MenuHead::setTitle(const std::string& name, int level, int prestigeLevel) {
  setTitle(withLevel(name, level));
  // Has to run before the next line, which reads whether the first star is visible. Without stars
  // the title takes the first star's place.
  resetTitlePosition(prestigeLevel);
  l_title->rect.x = l_star1->visible ? kTitleAfterStars : l_star1->rect.x;
}

void MenuHead::resetTitlePosition(int prestigeLevel) {
  int index = 0;
  for (const auto& star : {l_star1, l_star2, l_star3}) {
    // The first star is the anchor and moves by 0; the second lands 14 and the third 28 to its
    // left. The index grows only in the next line, after its comparison, so a prestige level of 2
    // shows the first two stars.
    star->rect.x = l_star1->rect.x - STAR_OFFSET * static_cast<float>(index);
    star->SetVisible(prestigeLevel > index++);
  }
}

void MenuHead::updateGold() {
  // Without a game the count and the button stay as they were.
  if (!GameMain::exists()) return;
  setGems(Payment::instance().ChromGems());
  updateButtonBackGround();
}

void MenuHead::setGems(std::int64_t gems) {
  if (l_gem) l_gem->txt = Global::NumFormat(gems);
}

// Test gems are not bought with money, and get a button of another colour.
void MenuHead::updateButtonBackGround() {
  const bool testGems = GameMain::getSeed().at("player.inTestWorld").toBool() && Payment::instance().TestGems() > 0;
  // The exchange remembers the new state and compares the old one, so the pictures are set only on
  // a change. The optional starts empty and equals neither true nor false, so the first call sets
  // them in either case.
  if (!btn_getmore || std::exchange(showsTestGems, testGems) == testGems) return;
  if (testGems)
    btn_getmore->setNorAndActBG("button_60_blue_normal", "button_60_blue_down");
  else
    btn_getmore->setNorAndActBG("button_60_green_new_normal", "button_60_green_new_down");
}

void MenuHead::SetLeftHandler(std::function<void()> handler) {
  btn_back->SetVisible(!handler);
  if (!btn_left) return;
  btn_left->SetVisible(bool(handler));
  // Moved last, because the lines above still test the handler.
  btn_left->OnClick = std::move(handler);
}

void MenuHead::setBackButtonTexture() {
  if (backButtonType == MenuHead_ButtonType::HOME)
    btn_back->setNorAndActBG("button_home_normal", "button_home_down");
  else
    btn_back->setNorAndActBG("button_back2_normal", "button_back2_down");
}

void MenuHead::setBackBtnDisabled(bool disabled) { btn_back->SetDisabled(disabled); }

void MenuHead::setBackBtnVisible(bool shown) { btn_back->SetVisible(shown); }

void MenuHead::setPaymentBtnDisabled(bool disabled) {
  if (!btn_getmore) return;
  btn_getmore->SetDisabled(disabled);
  btn_getmore->SetVisible(disabled);
}

void MenuHead::SetGemsAnimationVisible(bool shown) {
  if (gemAnimation) gemAnimation->SetVisible(shown);
}

VG_DESCRIBE(NavigatorHead) { VG_FIELDS(btn_back, l_title); }

void NavigatorHead::Init() {
  btn_back->OnClick = guard([this] {
    if (controller) controller->pop();
    // Updated after the pop, so the button disappears once a single page is left.
    updateBackButton();
  });
  showBackButton(true);
}

void NavigatorHead::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  DrawFields();
}

void NavigatorHead::showBackButton(bool shown) { btn_back->SetVisible(shown); }

void NavigatorHead::updateBackButton() {
  // The page in view counts too: a stack of 1 has nothing to go back to. Without a controller the
  // button stays as it is.
  if (controller) showBackButton(controller->GetStackSize() > 1);
}

void NavigatorHead::SetTitleTxt(std::string text) { l_title->txt = std::move(text); }

}  // namespace vellgard
