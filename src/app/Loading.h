// The loading screen. It takes over from the first scene, brings in the game scene and stays until a level is ready.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace vellgard {

class Button;
class Label;
class LoadingScenery;
class ToggleButton;

class Loading : public Component {
  VG_CLASS(Loading, Component)

 public:
  /// Brings the screen back over a running game, only to show a download's progress.
  static void showForDownload();

  /// The bar creeps towards this.
  void setLoadPercent(float percent) { maxPercent = percent; }
  float loadPercent() const { return maxPercent; }
  bool finished() const { return loadingBarLength >= loadingBarMaxLength; }
  void SetMessage(std::string text) { loadStr = std::move(text); }
  /// The server's tip.
  void SetMessage2(std::string text);
  /// Removes the screen.
  void Release();

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnGuiPass() override;

 private:
  static constexpr float loadingBarMaxLength = 410;
  static constexpr float loadingBarStartLength = 30;

  void chooseScenery();
  void startLoad();
  void drawBackdrop();

  Ref<LoadingScenery> normalLoadingAniPrefab, reedMereLoadingAniPrefab, hollowPeakksLoadingAniPrefab;
  Ref<LoadingScenery> loadingAni;
  Ref<Label> barBg, barFg, barBorder, loadMessage, loadMessage1;
  Ref<ToggleButton> skipFTE;
  Ref<Button> btnReady;
  engine::Picture splash;
  engine::Picture languageIcon;

  std::string loadStr;
  float loadingBarLength = loadingBarStartLength;
  float maxPercent = 0;
  double shownAt = 0;
  bool isShowLoadingOnly = false;
  bool loadStarted = false;
};

}  // namespace vellgard
