// The widgets of a feature tutorial over the panes. They work in the panes' own units, y up with the origin at the
// middle of the screen, and measure the traced scene object by the bounds of the widgets below it.
#pragma once

#include <array>
#include <functional>

#include "Views/Common/VistaItem.h"
#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneTouchArea.h"
#include "engine/tween/Tweener.h"

namespace vellgard {

class NewFteDisplayData;

/// Where an object's widgets stand in the space of a node on the tutorial's layer, as the player sees them: where
/// their camera moves or stretches what it draws, by where it painted them last.
std::optional<engine::Extent> shownBoundsIn(Node& object, const Node& space);

class NewFteWidgetBase : public Views::Common::VistaItem {
  VG_CLASS(NewFteWidgetBase, VistaItem)

  /// Keeps the step's data and shows the whole display.
  virtual void Begin(Shared<NewFteDisplayData> displayData);
  virtual void Done();
  void SetDoneDelegate(std::function<void()> done) { onDoneDelegate = std::move(done); }
  const std::function<void()>& DoneDelegate() const { return onDoneDelegate; }

 protected:
  /// The traced scene object, while it exists.
  Node* traced() const;

  Shared<NewFteDisplayData> mDisplayData;
  std::function<void()> onDoneDelegate;
};

class NewFteDialogVista : public NewFteWidgetBase {
  VG_CLASS(NewFteDialogVista, NewFteWidgetBase)

  static constexpr std::string_view ResPath = "Prefabs/menu/NewFteVista/NewFteDialogVista";
  static constexpr int TEXT_ANI_SPEED = 20;
  static constexpr float ARROW_MOVE_TIME = 0.5f;
  static constexpr float kArrowSwing = 10;

  Ref<PaneLabel> guideTextLab;
  Ref<PaneImage> avatarTexture, borderTexture, nextArrowTexture, preArrowTexture;
  Ref<Node> playBtnGo;
  Ref<engine::PaneTouchArea> clickEvtGo;
  /// The top of the frame, as a share of the screen's height below its top, by layout.
  std::array<float, 5> layoutHeights{0.1f, 0.2f, 0.4f, 0.5f, 0.7f};

  void AwakeInit() override;
  void Begin(Shared<NewFteDisplayData> displayData) override;

  void ShowNextArrow(bool show);
  void ShowPreArrow(bool show);
  void ShowPlayBtn(bool show);
  void SetLayout(std::string_view layout);
  void SetNpcAvatar(std::string_view avatar);
  /// At once, without typing.
  void SetDialogueContent(const std::string& text);
  void NextArrowTweenPlay(Vec3 from, Vec3 to);
  void OnClickDialog();

 private:
  Ref<engine::PositionTweener> nextArrowTween;
};

class NewFteGuideArrowVista : public NewFteWidgetBase {
  VG_CLASS(NewFteGuideArrowVista, NewFteWidgetBase)

  static constexpr std::string_view ResPath = "Prefabs/menu/NewFteVista/NewFteGuideArrowVista";
  static constexpr float ARROW_MOVE_DISTANCE = 10;
  static constexpr float ARROW_MOVE_TIME = 0.67f;
  /// Added to each side of the traced object's bounds.
  static constexpr float kTouchMargin = 32;

  Ref<PaneImage> arrowTexture;
  Ref<engine::PaneTouchArea> clickAreaWidget;

  void Show() override;
  void Begin(Shared<NewFteDisplayData> displayData) override;
  void Done() override { NewFteWidgetBase::Done(); }

  void InitClickArea();
  void SetArrowTexture(std::string_view layout);
  void SetArrowPos(std::string_view layout);
  void PlayArrowAnimation(std::string_view layout);
  void ArrowTweenPlay(Vec3 to);

 private:
  Ref<engine::PositionTweener> arrowAniCom;
};

class NewFteHighlightBorderVista : public NewFteWidgetBase {
  VG_CLASS(NewFteHighlightBorderVista, NewFteWidgetBase)

  static constexpr std::string_view ResPath = "Prefabs/menu/NewFteVista/NewFteHighlightBorderVista";
  static constexpr float BORDER_ALPHA_TO = 0.9f;
  static constexpr float ALPHA_ANI_TIME = 10;
  static constexpr float kFrameMargin = 32;

  Ref<PaneImage> borderTexture;

  void Show() override;
  void Begin(Shared<NewFteDisplayData> displayData) override;

  void SetBorderTexRect();
  void PlayBorderAnimation() { BorderAlaphaTweenPlay(BORDER_ALPHA_TO); }
  void BorderAlaphaTweenPlay(float toAlpha);

 private:
  Ref<engine::AlphaTweener> borderAlphaTween;
};

class NewFteFlagIconVista : public NewFteWidgetBase {
  VG_CLASS(NewFteFlagIconVista, NewFteWidgetBase)

  static constexpr std::string_view ResPath = "Prefabs/menu/NewFteVista/NewFteFlagIconVista";

  Ref<PaneLabel> hintTextLab;
  Ref<engine::PaneTouchArea> hintTouchArea;

  void Begin(Shared<NewFteDisplayData> displayData) override;
  void SetBorderTexRect();
  void OnClickHintLabel() { Done(); }
};

class NewFteDragIndicatorVista : public NewFteWidgetBase {
  VG_CLASS(NewFteDragIndicatorVista, NewFteWidgetBase)

  static constexpr std::string_view ResPath = "Prefabs/menu/NewFteVista/NewFteDragIndicatorVista";
  static constexpr float DRAG_MOVE_TIME = 1;
  static constexpr float kTargetMargin = 32;

  Ref<Node> hintGo;
  Ref<PaneLabel> hintTextLab;
  Ref<engine::PaneTouchArea> dragColliderArea;
  Ref<PaneImage> dragInTargetHintTex;

  void Begin(Shared<NewFteDisplayData> displayData) override;
  void Done() override { NewFteWidgetBase::Done(); }

  void InitDragColliderArea();
  void InitDropTargetInfo();
  void InitDragEvt();
  void InitDragInTargetHintTex(const engine::Extent& bounds);
  bool IsDragIntoTargetArea() const;
  void ShowDragHintGo();
  void HideDragHintGo();
  void PlayDragAnimation();

 private:
  void onRelease();
  void onDrag(Vec2 delta);

  Ref<engine::PositionTweener> dragHintTween;
  engine::Extent mDragTargetArea;
  bool hasTargetArea = false;
  Ref<engine::PaneCamera> mRoot;
  Vec3 mTraceObjOriginPos{0};
  Vec3 mTargetPos{0};
};

}  // namespace vellgard
