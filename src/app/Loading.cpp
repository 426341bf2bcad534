/*
 * Draws the loading screen and moves its bar, both at startup and while a level's bundle
 * downloads. OnCreate tells the two apart by whether GameMain exists. At startup, startLoad opens
 * the game scene, either from a timer or from the button of an internal build. Others then set the
 * percent; Update lets the bar creep after it, and OnGuiPass draws until Datas::ShowLoading is
 * cleared.
 */
#include "app/Loading.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LoadingScenery.h"
#include "app/Scenes.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "engine/gui/Codecs.h"
#include "engine/runtime/Templates.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

/// The pictures are painted for the tallest screen; a shorter one crops them evenly.
constexpr float tallHeight = 1136;
constexpr float logoHeight = 392;
// Beyond this percent the bar grows by 10 an update instead of 1, so the end does not keep the
// player waiting.
constexpr float hurryAbovePercent = 70;
/// Behind every menu, so that the privacy question can be asked over this screen.
constexpr int depth = 5;

struct Layout {
  float screenHeight;
  float logoIconTop;
  float barGroupTop;
};

Layout layout() {
  constexpr float firstTallRatio = 961 / Global::kDesignWidth;
  return Global::GetDeviceLayout() >= firstTallRatio ? Layout{tallHeight, 0, 80}
                                                     : Layout{Global::kDesignHeight, -50, 0};
}

// A language without a logo of its own gets the English one: "de" loads loading_background_en,
// "ko" its own.
Picture logoFor(const std::string& language) {
  constexpr std::array<std::string_view, 5> withOwnLogo{"ko", "zt", "zs", "pt", "ru"};
  const bool hasOwn = std::ranges::find(withOwnLogo, language) != withOwnLogo.end();
  return Picture::load("Textures/UI/LOAD/loading_background_" + (hasOwn ? language : "en"));
}

}  // namespace

VG_DESCRIBE(Loading) {
  VG_FIELDS(normalLoadingAniPrefab, reedMereLoadingAniPrefab, hollowPeakksLoadingAniPrefab);
  VG_FIELDS(barBg, barFg, barBorder, loadMessage, loadMessage1, skipFTE, btnReady);
}

void Loading::showForDownload() { loadScene(SceneId::Loading); }

void Loading::OnCreate() {
  guiDepth = depth;
  Datas::ShowLoading = true;
  isShowLoadingOnly = GameMain::exists();
}

void Loading::Start() {
  Datas::CurrentSenseLevel = 1;
  if (Node* prelude = engine::scene::find("Prelude")) prelude->send("Release");
  chooseScenery();
  Datas::setLoginCnt(Datas::getLoginCnt() + 1);
  languageIcon = logoFor(Datas::Instance().getGameLanguageAb());
  shownAt = engine::clock::time();
  btnReady->OnClick = [this] { startLoad(); };
  // An internal build waits for btnReady, which leaves time to tick skipFTE. A download screen
  // must not start the game scene again.
  if (!BuildSetting::INTERNAL_VERSION && !isShowLoadingOnly) callAfter("startLoad", 0.1, [this] { startLoad(); });
  SoundMgr::instance().PlaySplashMusic();
}

void Loading::chooseScenery() {
  const Datas::DeviceInfo& device = Datas::Instance().getDeviceInfo();
  // Such a device gets a still picture and no animation, so loadingAni stays empty and
  // drawBackdrop has to check it.
  if (device.GiveUpDevices()) {
    splash = Picture::load("Textures/UI/LOAD/loading_bg");
    return;
  }
  const int order = Datas::getCityOrder();
  const auto& scenery = order == GameMain::REEDMERE_CITY_ORDER      ? reedMereLoadingAniPrefab
                        : order == GameMain::HOLLOWPEAKS_CITY_ORDER ? hollowPeakksLoadingAniPrefab
                                                                    : normalLoadingAniPrefab;
  loadingAni = engine::clone(*scenery, &node());
  if (device.LowendDevices()) loadingAni->sparks = 0;
}

void Loading::startLoad() {
  // The timer and the button both lead here; only the first call loads the scene.
  if (std::exchange(loadStarted, true)) return;
  if (skipFTE->selected()) FTEMgr::skipFTE();
  loadScene(SceneId::Game);
  setLoadPercent(50);
}

void Loading::SetMessage2(std::string text) { loadMessage1->txt = std::move(text); }

void Loading::Release() { engine::destroyNodeOf(this); }

void Loading::Update() {
  // The target overshoots the bar a little, so that 100 percent is sure to fill it.
  const float target = (loadingBarMaxLength - 25) / 100 * maxPercent + loadingBarStartLength;
  // Take a maximum length of 425 and a start of 30: 50 percent aims at 4 * 50 + 30 = 230, and 100
  // percent at 430, which the next line cuts to 425.
  if (loadingBarLength < target) loadingBarLength += maxPercent > hurryAbovePercent ? 10 : 1;
  barFg->rect.width = std::min(loadingBarLength, loadingBarMaxLength);
  // Runs through 0 to 3 dots, one more each second: 5.2 seconds after the start there is 5 % 4 =
  // 1.
  const auto dots = std::size_t(engine::clock::time() - shownAt) % 4;
  loadMessage->txt = loadStr.empty() ? "" : loadStr + std::string(dots, '.');
}

void Loading::OnGuiPass() {
  if (!Datas::ShowLoading) return;
  if (Gui::isRepaint()) drawBackdrop();
  const auto [screenHeight, logoIconTop, barGroupTop] = layout();
  Global::setGUIMatrix(Global::kDesignWidth, screenHeight);
  Gui::picture({0, logoIconTop, Global::kDesignWidth, logoHeight}, languageIcon);
  const GuiGroup barGroup({0, barGroupTop, Global::kDesignWidth, screenHeight});
  if (BuildSetting::INTERNAL_VERSION && !loadStarted && !isShowLoadingOnly)
    drawAll(skipFTE, btnReady);
  else
    drawAll(barBg, barFg, barBorder, loadMessage, loadMessage1);
}

void Loading::drawBackdrop() {
  // The vista keeps its shape: a shorter screen loses a little of its top and bottom, a taller one a little of its
  // sides, as the vista fills the screen's height.
  const float tallness = Global::GetDeviceLayout();
  // If kDesignWidth is 640, a tallness of 1.5 shows 640 by 960 and the group starts at y = -88,
  // losing 88 at top and bottom. A tallness of 2 shows 568 by 1136 and starts at x = -36.
  const float shownHeight = std::min(tallHeight, Global::kDesignWidth * tallness);
  // A tallness of 0 would divide by zero, so the design width stands in.
  const float shownWidth = tallness > 0 ? shownHeight / tallness : Global::kDesignWidth;
  Global::setGUIMatrix(shownWidth, shownHeight);
  const GuiGroup cropped(
      {(shownWidth - Global::kDesignWidth) / 2, (shownHeight - tallHeight) / 2, Global::kDesignWidth, tallHeight});
  Gui::picture({0, 0, Global::kDesignWidth, tallHeight}, splash);
  if (loadingAni) loadingAni->Draw();
}

}  // namespace vellgard
