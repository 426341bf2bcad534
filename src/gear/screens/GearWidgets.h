// Small widgets of the gear screens: a touch area with a name, the row of skill points, the legendary star column, and
// the animation that grows a toast or a result page out of its middle.
#pragma once

#include "core/Engine.h"
#include "gear/Arm.h"
#include "ui/animation/IAnimation.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/Label.h"

namespace vellgard {

/// An invisible area that gestures over it reach under a known name. Its owner registers it and draws it every pass,
/// inside the group that `rect` refers to. It is tracked, so that the gesture manager forgets it with its owner.
class OcupiedTouchable : public Touchable, public engine::Tracked {
 public:
  engine::Rect GetAbsoluteRect() override { return mAbsoluteRect; }
  bool IsVisible() override { return visible; }
  void Draw();

  engine::Rect rect{};
  Value tag;
  bool visible = false;

 private:
  engine::Rect mAbsoluteRect{};
};

/// As many points as the arm has skills, as many of them full as it has open slots.
class StarLevel : public UIObject {
  VG_CLASS(StarLevel, UIObject)

  static constexpr float kWidth = 120;

  void Init(int points);
  using UIObject::Init;
  void Level(int full);
  int Level() const { return level; }
  int FullLevel() const { return fullLv; }
  /// Only loads the pictures of the points.
  void LoadLevel(int full);
  void SetShowNormal(bool normal) { showNormal = normal; }
  /// The left edge of point `index` of a row of `points`.
  static float PointX(int index, int points, bool normal, float pointWidth = 20);
  /// The width and height of a point; a row is drawn from its top, so it needs as much height.
  static constexpr float PointSize(bool normal) { return normal ? 30 : 20; }
  void Draw() override;
  void OnPopOver() override { TryDestroy(this); }

  Ref<Label> back, activePoint, defaultPoint, num;
  float pointWidth = 20;
  bool showNormal = true;

 private:
  Label& point(Ref<Label>& label, const char* name);

  int fullLv = 0, level = 0;
};

/// A frame and five stars over the picture of an arm that has a star level.
class LegendaryLevel : public UIObject {
  VG_CLASS(LegendaryLevel, UIObject)

  static constexpr int kMaxStars = 5;
  enum class Star { Empty, Yellow, Red };
  /// Star `index` of the column, counted from 1 at the top: levels 1 to 5 turn empty stars yellow from the bottom up,
  /// levels 6 to 10 turn them red.
  static Star StarAt(int index, int level);
  static constexpr char kTemplate[] = "Prefabs/menu/Gear/LegendaryLevel";

  /// None for an arm without a star.
  static Ref<LegendaryLevel> CreateInstance(int gearId, const engine::Rect& iconRect, const Shared<Arm>& arm);
  /// The frame of a screen that shows one arm after another: made for the first arm with a star and kept, it shows
  /// each arm's own stars, and hides over an arm without any.
  static void Follow(Ref<LegendaryLevel>& frame, const Shared<Arm>& arm, const engine::Rect& iconRect);
  void Level(int stars) { level = stars; }
  int Level() const { return level; }
  /// Only the width of the picture sizes the frame and the stars.
  void SetRect(const engine::Rect& iconRect) override;
  void Draw() override;
  void OnClear() override { destroy(); }
  void OnPopOver() override { destroy(); }

  float pointHeight = 0;
  Ref<Label> redStar, yellowStar, emptyStar, frame;

 private:
  void destroy();

  int level = 0;
};

/// Grows its widget from the centre to the rectangle that it had when started.
class BothwayExtendAnim : public AnimationOf<BothwayExtendAnim> {
  VG_CLASS(BothwayExtendAnim, IAnimation)

 public:
  enum class ExtendStyle { UpDown, LeftRight, FourWay };

  /// A running extension is replaced, and its end callback never runs.
  static Ref<BothwayExtendAnim> StartAnim(UIObject* widget, ExtendStyle style, float duration, Finish end = {});
  void PlayAnim(ExtendStyle how, float seconds, Finish end);

 private:
  void step(UIObject& widget) override;

  ExtendStyle style = ExtendStyle::UpDown;
  float duration = 0;
  engine::Vec2 moveSpeed{}, centerPos{};
  engine::Rect origRect{};
  std::string heldText;  ///< A label's text while its strip grows.
};

}  // namespace vellgard
