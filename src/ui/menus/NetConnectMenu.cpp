#include "ui/menus/NetConnectMenu.h"

#include "app/Datas.h"
#include "engine/render/Paint.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr int kSpinnerFrames = 8;
constexpr float kSpinnerFrameSeconds = 0.1f;
constexpr float kLoadingSeconds = 3;
constexpr float kShortestBar = 30;
constexpr float kBarGrowth = 360;
constexpr Rect kSplashRect{0, -83, 640, 1136};
constexpr Rect kBannerRect{0, -83, 640, 392};

std::string bannerLanguage() {
  static constexpr std::array<std::string_view, 5> kWithOwnBanner{"ko", "zt", "zs", "pt", "ru"};
  const std::string language = Datas::Instance().getGameLanguageAb();
  return std::ranges::count(kWithOwnBanner, language) ? language : "en";
}

/// The part of `box` that a picture of size `picture` fills at its own shape on the screen, as large as it fits, in
/// the box's middle.
Rect keepingShape(const Rect& box, Vec2 picture) {
  const Vec2 shown = Gui::toScreen(box).size();
  if (shown.x <= 0 || shown.y <= 0 || picture.x <= 0 || picture.y <= 0) return box;
  const Vec2 size = picture * std::min(shown.x / picture.x, shown.y / picture.y) / shown * box.size();
  return {box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y};
}

}  // namespace

VG_DESCRIBE(NetConnectMenu) { VG_FIELDS(bgLabel, aniLabel, loadTextLabel, barBorder, barFg); }

void NetConnectMenu::Init() {
  imgs.clear();
  for (int frame = 1; frame <= kSpinnerFrames; ++frame)
    imgs.push_back(Picture::load(fmt::format("Textures/UI/animation/loading/load_{}", frame)));
  const Vec2 size = imgs.front().size();
  const Vec2 corner = glm::floor((rect.size() - size) / 2.0f);
  aniLabel.rect = {corner.x, corner.y, size.x, size.y};
  aniLabel.SetBackground(imgs.front());
  loadTextLabel.rect = {0, aniLabel.rect.yMax(), rect.width, 30};
  loadTextLabel.txt = Datas::getArString("MainChrome.Loadingddd");
  SetVisible(true);
  Reset();
}

void NetConnectMenu::SetLoadingDisplay() {
  displayLoading = true;
  loadingTimer = kLoadingSeconds;
  splash = Picture::load("Textures/UI/LOAD/loading_bg");
  languageIcon = Picture::load("Textures/UI/LOAD/loading_background_" + bannerLanguage());
}

void NetConnectMenu::Reset() {
  displayLoading = false;
  loadingTimer = kLoadingSeconds;
  splash = languageIcon = {};
}

float NetConnectMenu::barLength() const { return kShortestBar + kBarGrowth * (1 - loadingTimer / kLoadingSeconds); }

void NetConnectMenu::Update() {
  const float elapsed = engine::clock::deltaTime();
  frameTimeCtrl -= elapsed;
  if (frameTimeCtrl < 0) {
    frameTimeCtrl += kSpinnerFrameSeconds;
    aniIdx = (aniIdx + 1) % imgs.size();
    aniLabel.SetBackground(imgs[aniIdx]);
  }
  if (!displayLoading) return;
  loadingTimer -= elapsed;
  if (loadingTimer <= 0) MenuMgr::Instance().DisplayStartGame();
}

void NetConnectMenu::DrawBackground() {
  bgLabel.Draw();
  if (!displayLoading) return;
  // However the screen stretches the menu, the splash fills it at its own shape, losing a little of its sides on a
  // tall phone, and the banner keeps its shape in the middle of its place, whole.
  Gui::picture(kSplashRect, splash, {.part = engine::coveringPart(Gui::toScreen(kSplashRect).size(), splash.size())});
  Gui::picture(keepingShape(kBannerRect, languageIcon.size()), languageIcon);
  barFg->rect.width = barLength();
  drawAll(barBorder, barFg);
}

// On the splash, the spinner moves down to the bar and leaves the picture clear.
void NetConnectMenu::DrawItem() {
  const float drop = displayLoading ? barBorder->rect.y - loadTextLabel.rect.yMax() - loadTextLabel.rect.height / 2 : 0;
  const GuiGroup group(rect.moved({0, drop}));
  aniLabel.Draw();
  loadTextLabel.Draw();
}

}  // namespace vellgard
