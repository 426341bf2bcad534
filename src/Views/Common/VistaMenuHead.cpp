/*
 * Runs the head of a menu: its title, its home or back button and the player's gem count. Clicks
 * go to handlers that are looked up at the moment of the click, so the owner may set or replace
 * them after creation, and a click without one does nothing.
 */
#include "Views/Common/VistaMenuHead.h"

#include "Views/Common/VistaInputWidgets.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"

namespace vellgard::Views::Common {

namespace {

/// Normal and pressed, by `HomeButtonStatus`.
constexpr std::string_view buttonSpriteName[][2] = {{"button_home_normal", "button_home_down"},
                                                    {"button_back2_normal", "button_back2_down"}};
constexpr double gemRefreshSeconds = 1;

}  // namespace

VG_DESCRIBE(VistaMenuHead) { VG_FIELDS(homeBtn, buyVeskarBtn, soudaBtn, veskarNumLab, titleLab); }

void VistaMenuHead::OnCreate() {
  homeBtn->onClick.set([this] {
    if (homeBtnClick) homeBtnClick();
  });
  buyVeskarBtn->onClick.set([this] {
    if (buyVeskarClick) buyVeskarClick();
  });
  callEvery("UpdateStarsilv", gemRefreshSeconds, gemRefreshSeconds, [this] { UpdateStarsilv(); });
}

void VistaMenuHead::Init(std::string titleTxt, HomeButtonStatus buttonStatus) {
  titleLab->text = std::move(titleTxt);
  // The status is the row in the table, so its values must follow the table's order.
  const auto& [normal, pressed] = buttonSpriteName[int(buttonStatus)];
  homeBtn->style.normal.background = engine::Picture::load(normal);
  homeBtn->style.active.background = engine::Picture::load(pressed);
  // Shows the count at once instead of leaving it to the next timed refresh.
  UpdateStarsilv();
  soudaBtn->node().setActive(false);
}

void VistaMenuHead::UpdateStarsilv() { veskarNumLab->text = Global::NumFormat(QVRPlayer::CurrentPlayer().Gems()); }

}  // namespace vellgard::Views::Common
