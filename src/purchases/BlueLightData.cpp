/*
 * Derives from the seed's "blueLight" node whether the HUD shows the offer's icon. New figures,
 * and the opening of the pop-up, lead to updateShowIcon, while a seed without the node leaves the
 * earlier figures and icon as they were.
 */
#include "purchases/BlueLightData.h"

#include <cstdint>

#include "core/Global.h"

namespace vellgard {
namespace {

constexpr int kBlueLightNotice = 8;
constexpr int kNewcomerTitle = 9;
constexpr std::int64_t kNearlyThere = 100;

}  // namespace

void BlueLightData::init(const Hash& seedNow) {
  seed = seedNow;
  const Hash node = seed ? seed.child("blueLight") : Hash();
  if (!node) return;
  node.set("type", Hash::leaf(kBlueLightNotice));
  updateWithData(node);
}

void BlueLightData::updateWithData(const Hash& node) {
  if (!node) return;
  cur = Global::INT64(node.child("cur"));
  max = Global::INT64(node.child("max"));
  level = Global::INT32(node.child("level"));
  updateShowIcon();
}

bool BlueLightData::newcomer() const {
  const int title = seed ? Global::INT32(seed.at("player.title")) : 0;
  return title <= kNewcomerTitle && level == 0;
}

std::int64_t BlueLightData::missing() const {
  std::int64_t gap = 0;
  // A gap beyond the range of the figures is either far below or far above a hundred.
  if (__builtin_sub_overflow(max, cur, &gap)) return max < cur ? INT64_MIN : INT64_MAX;
  return gap;
}

// The flag is asked first, so it outranks both other rules. Otherwise, at level 1, cur 450 of max
// 500 leaves 50 and shows the icon; a gap of exactly 100 hides it.
void BlueLightData::updateShowIcon() {
  if (hide_flag)
    showIcon = false;
  else if (newcomer())
    showIcon = true;
  else
    showIcon = missing() < kNearlyThere;
}

void BlueLightData::openWithMainChrome() {
  if (newcomer()) hide_flag = true;
  updateShowIcon();
}

}  // namespace vellgard
