// The category chooser of the gear screens: a panel that rises from a base line near the bottom of the screen with a
// row of pictures and names, reports the one the player touches, and folds away.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/animation/Screenplays.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class ArcSelectControl : public UIObject, public ITouchable {
  VG_CLASS(ArcSelectControl, UIObject)

 public:
  enum class DisplayType { LeftArc, RightArc, SemiCircle };
  enum class State { Fold, Expand, FoldStill, ExpandStill };

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  void UseTile(bool tiles);
  void SetCurrentItem(int index);
  int CurrentIndex() const { return curentIndex; }
  void StartAnim();
  void Stop();
  void DisableTouch(bool disable) { disableTouch = disable; }
  State GetState() const { return mState; }
  /// The open place of item `index`.
  static Rect Destination(int index) { return {17 + 100 * float(index), 17, 100, 100}; }

  engine::Rect GetAbsoluteRect() override;
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 100; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(Activator activated) override { mActivated = std::move(activated); }

  Ref<Button> sequenceButton, MainLabel, mainLabel;
  std::function<void(int)> OnTouchEnd;
  Ref<Label> CurrentItem, Background, BgDecorate, DebugLabel;
  std::vector<Ref<Label>> ItemLabels, ItemNameLabels;
  std::vector<std::string> ItemImageNames, ItemImageActiveNames, itemNameStrKeys;
  std::string MainImageName, MainImageActiveName, BackgroundImageName;
  DisplayType displayType = DisplayType::RightArc;
  float animAlphaSpeed = 3;

 private:
  void Expand();
  void Fold();
  void placeHostFolded();
  void ZoomArcSelectControl(float p);
  void OnInFinish();
  void OnOutFinish();
  void UpdateInput();
  void OnEnded();
  void drawContent();

  ArcInScreenplay ItemInScreenplay, ItemOutScreenplay;
  ArcTrembleScreenplay ItemTrembleScreenplay;
  std::vector<Rect> Destinations;
  Rect BackgroundDestination{};
  float mR = 0, totalAlpha = 0, baseY = 756, rectHeight = 160;
  bool useTile = false, disableTouch = false, mIsOK = false;
  State mState = State::FoldStill;
  int curentIndex = -1;
  Vec2 mAbsoluteVector{};
  Rect mAbsoluteRect{};
  Activator mActivated;
};

VG_ENUM(ArcSelectControl::DisplayType, LeftArc, RightArc, SemiCircle);

/// The categories that a list offers on an arc, one to each place of it, in the arc's order: which one the list
/// shows, which place is lit for it, and what a touch on the arc chooses. Its holder hears of each new choice.
class ArcCategories {
 public:
  /// The arc's places, first to last. The category shown is kept.
  void Assign(std::vector<int> inOrder) { categories = std::move(inOrder); }
  /// Prepares the arc and takes its touch-end over; `tiles` says whether it cuts its pictures from tiles.
  void Attach(bool tiles);
  /// Shows `category` and lights its place on the arc, when the arc has one for it.
  void Choose(int category);
  int Current() const { return current; }
  /// The player let go of the arc on place `index`: a category other than the one shown is chosen, and the holder
  /// told with the place.
  void Touch(int index);
  /// Whether the arc stands open or moves, and so covers what lies under it.
  bool Open() const;
  /// The arc's step, drawing, stop and release; nothing without an arc.
  void Update();
  void Draw();
  void Stop();
  void OnPopOver();

  ArcSelectControl* arc = nullptr;
  std::function<void(int index)> OnChosen;

 private:
  std::vector<int> categories;
  int current = 0;
};

}  // namespace vellgard
