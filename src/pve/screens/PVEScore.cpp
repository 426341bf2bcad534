/*
 * Shows a score either as formatted text or as a row of digit pictures, and rolls it up to a new
 * value. In picture mode the sizes are given first, then Init() builds one label for each place.
 * setValue() shows a number at once, while setScore() sets a target and Begin() starts the roll
 * that Update() carries on frame by frame. Clear() drops the labels and pictures, and Init() must
 * run again before digits can show.
 */
#include "pve/screens/PVEScore.h"

#include <cmath>

#include "core/Global.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Templates.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// Zero and negative values have 0 digits; 305 has 3.
int digitsOf(std::int64_t value) {
  int digits = 0;
  for (; value > 0; value /= 10) ++digits;
  return digits;
}

std::string pictureOf(PVEScore::Mode mode, int digit) {
  return (mode == PVEScore::imageNumBig ? "Textures/UI/Characters/p" : "Textures/UI/icon/") + std::to_string(digit);
}

}  // namespace

VG_DESCRIBE(PVEScore) {
  VG_FIELDS(numberPrefab, test2, baseTime, forcedCenter, centreWidth, offset, numWidth, numHeight);
}

void PVEScore::Init(Mode mode) {
  // Drops the labels of an earlier Init(), which would otherwise pile up.
  Clear();
  duration = baseTime;
  isBegin = false;
  totalBit = 0;
  _CurScore = 0;
  MAXBIT = kPlaces;
  numMode = mode;
  if (mode == txtNum) return;
  for (int digit = 0; digit <= 9; ++digit) textures.push_back(Picture::load(pictureOf(mode, digit)));
  for (int place = 0; place < MAXBIT; ++place) {
    Label& label = engine::clone(*numberPrefab, &node());
    label.rect = {float(place) * offset, 0, numWidth, numHeight};
    label.image = {};
    label.SetVisible(true);
    Numbers.emplace_back(&label);
  }
}

void PVEScore::InitOffset(float os, float nw, Mode mode) {
  offset = os;
  numWidth = numHeight = nw;
  // Draw() clips to this rect, so it must span all the places: the steps between them and one full
  // digit.
  rect.width = float(MAXBIT - 1) * os + nw;
  rect.height = nw;
  numMode = mode;
}

void PVEScore::InitBigNumber(float os, float nw, float nh, Mode mode) {
  offset = os;
  numWidth = nw;
  numHeight = nh;
  rect.width = float(MAXBIT) * nw;
  rect.height = nh;
  showZero = false;
  numMode = mode;
}

void PVEScore::setValue(std::uint64_t value) {
  numPerFrame = 0;
  _CurScore = static_cast<std::int64_t>(value);
  // show() writes only the places the new value uses, so digits left from a longer one are blanked
  // first.
  if (numMode != txtNum)
    for (const Ref<Label>& digit : Numbers) digit->image = {};
  updateILrects(_CurScore, false);
  isBegin = false;
  show();
}

void PVEScore::setScore(std::uint64_t score) {
  const double perFrame = (static_cast<double>(score) - static_cast<double>(_CurScore)) / std::max(duration, 1e-3f) /
                          std::max(1, engine::Screen::frameRate());
  // From 0 to 3000 in one second at 60 frames this is 50 + 1 = 51 a frame. The added 1 keeps small
  // differences, which round to 0, moving.
  numPerFrame = static_cast<float>(std::nearbyint(perFrame)) + 1;
  destScore = static_cast<std::int64_t>(score);
  updateILrects(destScore, true);
}

void PVEScore::Begin() {
  isBegin = true;
  duration = baseTime;
}

void PVEScore::Update() {
  if (isBegin) {
    _CurScore += static_cast<std::int64_t>(numPerFrame);
    // The last step may overshoot, so the value is set to the exact target.
    if (_CurScore >= destScore) {
      _CurScore = destScore;
      isBegin = false;
    }
  }
  show();
}

void PVEScore::show() {
  if (numMode == txtNum) {
    if (test2) test2->txt = Global::NumFormat(_CurScore);
    return;
  }
  if (_CurScore < 0 || (_CurScore == 0 && !showZero)) return;
  std::int64_t rest = _CurScore;
  // Digits are written from the last place leftwards. While rolling, totalBit is already the
  // target's, so 45 on the way to 3000 shows as 0045.
  for (int place = 1; place <= totalBit && totalBit - place < MAXBIT; ++place, rest /= 10) {
    const std::size_t index = static_cast<std::size_t>(totalBit - place);
    if (index < Numbers.size() && static_cast<std::size_t>(rest % 10) < textures.size())
      Numbers[index]->image = textures[static_cast<std::size_t>(rest % 10)];
  }
}

void PVEScore::updateILrects(std::int64_t value, bool clear) {
  totalBit = digitsOf(value);
  if (clear && numMode != txtNum)
    for (const Ref<Label>& digit : Numbers) digit->image = {};
  // With a width of 400, digits of 34 and a step of 23, four digits take 34 + 69 = 103, so x =
  // 148.5.
  if (forcedCenter) rect.x = (centreWidth - (numWidth + offset * float(std::to_string(value).size() - 1))) * 0.5f;
}

void PVEScore::Draw() {
  if (!visible) return;
  const GuiGroup clip(rect);
  if (numMode == txtNum) {
    if (test2) test2->Draw();
    return;
  }
  for (const Ref<Label>& digit : Numbers)
    if (digit && digit->image) digit->Draw();
}

void PVEScore::Clear() {
  for (const Ref<Label>& digit : Numbers)
    if (digit) UIObject::TryDestroy(digit.get());
  Numbers.clear();
  textures.clear();
}

}  // namespace vellgard
