// The milestone strip of a spend-and-get event: a bar filled to what has been spent in the round, a marker for each
// reward at its requirement, an indicator with the amount at the fill's end, and the rounds completed.
#pragma once

#include <memory>
#include <vector>

#include "events/EventCenterData.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class ProgressIndicatorCtrl : public UIObject {
  VG_CLASS(ProgressIndicatorCtrl, UIObject)

 public:
  void Init(const std::string& numberStr, bool showGems, bool isArrowOnRightSide);
  void SetX(float x) { rect.x = x; }
  void SetY(float y) { rect.y = y; }
  float GetWidth() const { return rect.width; }
  void Draw() override;
  void OnPopOver() override;

  Ref<Label> label, backgroundLabel, leftArrow, rightArrow;
};

class MilestoneProgressBar : public UIObject {
  VG_CLASS(MilestoneProgressBar, UIObject)

 public:
  void Init(const std::shared_ptr<eventCenter::SpendNGetData>& spendData);
  float GetProgressX(float fraction) const { return rect.x + GetLocalProgressX(fraction); }
  float GetLocalProgressX(float fraction) const { return frontBarFullRect.x + frontBarFullRect.width * fraction; }
  void Draw() override;
  void DrawIndicator();
  void OnClear() override;
  void UpdateProgress();
  void UpdateIndicator();
  Rect fullRect() const { return frontBarFullRect; }

  Ref<Label> frontBar, tipBar, overlayBar, backBar, cornerLeft, cornerRight, maxMark;
  Ref<ProgressIndicatorCtrl> indicator;
  Vec2 barStartPos{0}, cornerLeftOffset{0}, cornerRightOffset{0}, maxMarkOffset{0};
  float barLength = 0, barWidth = 0;
  /// Left, top, right and bottom.
  Rect backBarMargin;
  std::vector<Picture> backTextures;

 private:
  void DrawBackBar();

  Rect frontBarFullRect;
  Vec2 barEndPos{0};
  std::shared_ptr<eventCenter::SpendNGetData> data;
};

class MilestoneItemCtrl : public UIObject {
  VG_CLASS(MilestoneItemCtrl, UIObject)

 public:
  void Init(const eventCenter::SpendNGetReward& reward);
  float GetBarHeight() const { return bar->rect.height; }
  void SetX(float x) { rect.x = x; }
  void SetY(float y) { rect.y = y; }
  void Draw() override;
  void OnPopOver() override;

  Ref<Label> bar, arrow, line, index, label, targetValue;

 private:
  bool reached = false;
};

class MilestoneCtrl : public UIObject {
  VG_CLASS(MilestoneCtrl, UIObject)

 public:
  static constexpr float kMarkerWidth = 120;

  void Init(const std::shared_ptr<eventCenter::SpendNGetData>& spendData);
  void Draw() override;
  void OnClear() override;
  /// Whether each marker goes above the bar, from the markers' x in order: the first above, and a marker nearer than
  /// a marker's width to the one before it on the other side.
  static std::vector<bool> SidesOf(const std::vector<float>& xs);

  Ref<MilestoneProgressBar> progressBar;
  Ref<Label> alreadyCompleteMsg0, alreadyCompleteMsg1, alreadyCompleteMsg1Back, alreadyCompleteMsg2, backgroundLabel;
  Ref<MilestoneItemCtrl> milestoneItemUpperProto, milestoneItemLowerProto;
  std::vector<Ref<MilestoneItemCtrl>> milestoneItems;

 private:
  void InitMilestoneItems();

  std::shared_ptr<eventCenter::SpendNGetData> data;
};

}  // namespace vellgard
