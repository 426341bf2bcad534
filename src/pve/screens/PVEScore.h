// A score as text or as a row of digit pictures, which can count up from the value shown to a new one.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/widgets/UIObject.h"

namespace vellgard {

class Label;

class PVEScore : public UIObject {
  VG_CLASS(PVEScore, UIObject)
 public:
  enum Mode { txtNum = 0, imageNumSmall, imageNumBig };
  static constexpr int kPlaces = 18;

  void Init(Mode mode);
  void InitOffset(float os, float nw, Mode mode);
  void InitBigNumber(float os, float nw, float nh, Mode mode);
  void setValue(std::uint64_t value);
  void setScore(std::uint64_t score);
  void Begin();
  void Update() override;
  void Draw() override;
  void Clear();

  std::vector<Ref<Label>> Numbers;
  Ref<Label> numberPrefab;
  std::vector<Picture> textures;
  Ref<Label> test2;
  float duration = 1, baseTime = 1;
  float numPerFrame = 0;
  bool isBegin = false;
  int totalBit = 0;
  std::int64_t _CurScore = 0, destScore = 0;
  float offset = 30, numWidth = 36, numHeight = 47;
  Mode numMode = txtNum;
  bool showZero = false;
  int MAXBIT = kPlaces;
  bool forcedCenter = false;
  /// The width that `forcedCenter` centres on: the screen's, or the pop-up's that holds the score.
  float centreWidth = 640;

 private:
  void show();
  void updateILrects(std::int64_t value, bool clear);
};

}  // namespace vellgard
