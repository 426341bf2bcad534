/*
 * Lays out and draws a bar whose coloured segments stand end to end: deployed, basic and tactics
 * soldiers. InitUI sets the fixed geometry and has to run before SetData, which places each later
 * segment from the right edge of the one before it and so relies on the first one's position.
 * SetData also decides which segments and warnings are visible, and Draw follows those flags.
 */
#include "quests/screens/LadderWarMarchCapacity.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/Global.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

void centreOn(Label& label, float y) { label.rect.y = y - label.rect.height / 2; }

// The scope puts the previous colour back on return, so a tint does not carry over to the label
// drawn next.
void tinted(Label& label, Color colour) {
  const GuiScope restore;
  Gui::setColor(colour);
  label.Draw();
}

}  // namespace

VG_DESCRIBE(LadderWarMarchCapacity) {
  VG_FIELDS(backGround, existCapacity, basicCapacity, tacticsCapacity, overlay, overflowBorder, leftArrow, rightArrow,
            maxLabel, currentLabel, currentLabelBack, currentMarker, troopLabel, startPoint, barLength, barSize, border,
            leftArrowOffset, rightArrowOffset, maxLabelOffset, currentLabelOffset, currentMarkerOffset, existColor,
            basicColor, taticsColor);
}

void LadderWarMarchCapacity::InitUI() {
  // The layout below reads four border widths, so a shorter list is filled up with zeros to keep
  // the indexing within bounds.
  if (border.size() < 4) border.resize(4, 0);
  const float length = float(barLength), size = float(barSize);
  endPoint = {startPoint.x + length, startPoint.y};
  // The start point lies on the bar's middle line: with y at 100 and a size of 20, the top is at
  // 90.
  const float top = startPoint.y - size / 2;
  existCapacity->rect.x = startPoint.x;
  for (Label* segment : {existCapacity.get(), basicCapacity.get(), tacticsCapacity.get()}) {
    segment->rect.y = top;
    segment->rect.height = size;
  }
  overlay->rect = {startPoint.x - 1, top - 1, length + 2, size + 2};
  overflowBorder->rect = {startPoint.x - 4, top - 4, length + 8, size + 8};
  // The background reaches past the bar by each border. A length of 400 with borders of 4 gives a
  // width of 408.
  backGround->rect = {startPoint.x - border[0], top - border[2], length + border[0] + border[1],
                      size + border[2] + border[3]};
  leftArrow->rect.x = startPoint.x - leftArrow->rect.width - border[0] + leftArrowOffset.x;
  rightArrow->rect.x = endPoint.x + rightArrowOffset.x;
  maxLabel->rect.x = endPoint.x + maxLabelOffset.x;
  centreOn(*leftArrow, startPoint.y + leftArrowOffset.y);
  centreOn(*rightArrow, startPoint.y + rightArrowOffset.y);
  centreOn(*maxLabel, startPoint.y + maxLabelOffset.y);
  currentLabel->rect.y = currentLabelBack->rect.y = backGround->rect.y + currentLabelOffset.y;
  currentMarker->rect.y = top + currentMarkerOffset.y;
}

void LadderWarMarchCapacity::SetData(std::int64_t basicTroops, std::int64_t tacticsTroops, std::int64_t maxTroops,
                                     bool isForCadre, std::int64_t existing) {
  basic = basicTroops;
  tactics = tacticsTroops;
  max = maxTroops;
  existTroops = existing;
  // At least 1, so that a maximum of 0 does not lead to a division by zero.
  const double capacity = double(std::max<std::int64_t>(maxTroops, 1));
  const float length = float(barLength);
  basicCapacity->SetVisible(basic > 0);
  tacticsCapacity->SetVisible(tactics > 0);
  double share = double(existTroops) / capacity;
  // More deployed soldiers than the capacity fill the whole bar, and the selected ones have no
  // room to show.
  if (share > 1) {
    basicCapacity->SetVisible(false);
    tacticsCapacity->SetVisible(false);
    share = 1;
  }
  if (double(basic + existTroops) / capacity > 1) tacticsCapacity->SetVisible(false);
  existCapacity->rect.width = float(share) * length;
  if (basicCapacity->visible) {
    basicCapacity->rect.width = float(double(basic) / capacity) * length;
    // The basic segment is cut to the room that is left. With a capacity of 1000, 400 deployed,
    // 700 basic and a length of 400, it would be 280 wide but gets 240 after the 160 of the
    // deployed.
    if (basicCapacity->rect.width + existCapacity->rect.width > length)
      basicCapacity->rect.width = length - existCapacity->rect.width;
    basicCapacity->rect.x = existCapacity->rect.xMax();
  }
  if (tacticsCapacity->visible) {
    const Label& before = basicCapacity->visible ? *basicCapacity : *existCapacity;
    // It takes what room is left after every segment before it: the deployed soldiers too, not only the basic ones,
    // so that it never runs past the end of the bar.
    const float room = std::max(0.f, startPoint.x + length - before.rect.xMax());
    tacticsCapacity->rect.width = std::min(float(double(tactics) / capacity) * length, room);
    tacticsCapacity->rect.x = before.rect.xMax();
  }
  maxLabel->txt = Global::NumSimlifyWithDemicalLength(maxTroops, 1);
  currentLabel->rect.x = startPoint.x + (length - currentLabel->rect.width) / 2;
  currentLabelBack->rect.x = currentLabel->rect.x;
  const std::int64_t total = basic + tactics + existTroops;
  // The marker stops at the end of the bar, while the label goes on to show the full total.
  const float filled = float(std::min(double(total) / capacity, 1.0));
  currentMarker->rect.x = startPoint.x + filled * length - currentMarker->rect.width / 2 + currentMarkerOffset.x;
  troopLabel->txt = Datas::getArString(isForCadre ? "HeroUpgrade.Cadre" : "HeroUpgrade.March");
  // A total equal to the maximum is not over; the red text and border start one soldier later.
  const bool over = total > maxTroops;
  overflowBorder->SetVisible(over);
  const std::string shown = Global::NumSimlifyWithDemicalLength(total, 1);
  currentLabel->txt = over ? "<color='red'>" + shown + "</color>" : "<color='#feffe5ff'>" + shown + "</color>";
}

void LadderWarMarchCapacity::Draw() {
  if (!visible) return;
  // Drawing order is stacking order: the segments go over the background, the overlay over the
  // segments, and the overflow border on top of those.
  const GuiGroup group(rect);
  troopLabel->Draw();
  backGround->Draw();
  tinted(*existCapacity, existColor);
  if (basicCapacity->visible) tinted(*basicCapacity, basicColor);
  if (tacticsCapacity->visible) tinted(*tacticsCapacity, taticsColor);
  overlay->Draw();
  if (overflowBorder->visible) tinted(*overflowBorder, Color::rgb(0xe02020));
  const Color arrows = overflowBorder->visible ? Color::rgb(0xe02020) : Color::white();
  tinted(*leftArrow, arrows);
  tinted(*rightArrow, arrows);
  currentMarker->Draw();
  maxLabel->Draw();
  currentLabelBack->Draw();
  currentLabel->Draw();
}

}  // namespace vellgard
