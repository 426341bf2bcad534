// Shows a feature tutorial's step over the panes: its dialog, arrow, frame and drag hint are panes of their own, drawn
// by a camera of the tutorial in the tutorial's turn of the GUI pass, above every menu. A screen-wide collider keeps
// the touches from the panes below, but for the tutorial's own touch areas.
#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/panes/PaneCamera.h"
#include "tutorial/feature/NewFteVistaWidgets.h"

namespace vellgard {

class NewFteRender : public Component {
  VG_CLASS(NewFteRender, Component)

  Ref<engine::PaneCamera> mCamera;
  Ref<PaneWidget> mScreenCollider;

  /// Takes the first camera and collider below it where the template named none.
  void Init();
  void EnableScreenMask(bool enable);
  bool IsScreenMaskEnabled() const;
  /// Renders the camera now, in the current GUI pass.
  void Draw();
};

class NewFteDisplayMgrVista : public SingletonComponent<NewFteDisplayMgrVista> {
  VG_CLASS(NewFteDisplayMgrVista, Component)

  /// The layer "VistaFte", which no scene camera draws.
  static constexpr int kLayer = 29;
  static constexpr std::string_view kRenderPath = "Prefabs/menu/NewFteVista/NewFteVistaRender";
  /// How long a step's widgets wait for the traced object to rest, and how far it may still move, in pane units.
  static constexpr float kSettleTime = 1, kSettleSlack = 0.5f;

  static bool exists() { return HaveInstance(); }

  void InitRender();
  /// Switches the screen-wide collider, making the render object first.
  void EnableScreenMask(bool enable);
  /// Shows or hides everything at once, forgetting nothing.
  void Active(bool isActive);
  bool IsVisable() const { return mIsVisable; }
  bool IsFteWidgetShow() const { return mIsVisable; }
  /// Shows the step's widgets one frame from now; `onDoneDelegate` runs when the player finishes the step.
  void ShowFteWidget(Shared<NewFteDisplayData> displayData, std::function<void()> onDoneDelegate);
  /// Hides the dialog, the arrow and the frame of a step.
  void HideFteWidget();
  /// Renders the tutorial's layer now, in the current GUI pass.
  void Draw();
  /// Where what the arrow or the frame of the step shown points at was painted in this frame, in pixels; none while
  /// no display is made.
  static std::optional<engine::Rect> LitPixels();
  /// Destroys the display with all its widgets; the next use makes a new one.
  static void Free();

  Ref<NewFteDialogVista> DialogCom() { return widget(mDialogCom); }
  Ref<NewFteFlagIconVista> FlagIconCom() { return widget(mFlagIconCom); }
  Ref<NewFteGuideArrowVista> GuideArrowCom() { return widget(mGuideArrowCom); }
  Ref<NewFteHighlightBorderVista> HighLightBorderCom() { return widget(mHighLightBorderCom); }
  Ref<NewFteDragIndicatorVista> DragIndicatorCom() { return widget(mDragIndicatorCom); }

  const Ref<NewFteRender>& Render() const { return mRender; }
  const Ref<Node>& RenderTf() const { return mFteRenderTf; }

 protected:
  void Init() override;

 private:
  template <class T>
  Ref<T> widget(Ref<T>& slot);
  engine::Task showTask(Shared<NewFteDisplayData> displayData, std::function<void()> onDoneDelegate);

  Ref<Node> mFteRenderTf;
  Ref<NewFteRender> mRender;
  bool mIsVisable = false;
  Ref<NewFteDialogVista> mDialogCom;
  Ref<NewFteFlagIconVista> mFlagIconCom;
  Ref<NewFteGuideArrowVista> mGuideArrowCom;
  Ref<NewFteHighlightBorderVista> mHighLightBorderCom;
  Ref<NewFteDragIndicatorVista> mDragIndicatorCom;
  /// What the arrow or the frame of the step shown points at. The shade that the menus' display lays over every
  /// screen leaves it clear, as a menu's button that a step points at is drawn above the shade.
  Ref<Node> mLitObj;
};

}  // namespace vellgard
