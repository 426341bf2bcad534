/*
 * Turns one event entry into a pop-up of prize rows: a push empties the record list and the scroll
 * list, picks a caption, then appends a row per real prize and ends the frame under the rows. The
 * variants share that filling step and differ in the caption and in whether glory gets a row. Init
 * has to run before the first push, as it gives the scroll list its row template.
 */
#include "events/detail/EventRankAwardPreviewMenu.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/Global.h"
#include "economy/GloryEventReward.h"
#include "items/InventoryInfo.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(EventRankAwardPreviewMenu) { VG_FIELDS(bg_Line, description, prizeList, subItem); }

void EventRankAwardPreviewMenu::Init() {
  Super::Init();
  // OnPush overwrites the caption, so the laid-out text is read just once; a second Init would
  // otherwise keep the last entry's caption as the template's.
  if (!captionKept) {
    templateCaption = description->txt;
    captionKept = true;
  }
  prizeList->Init(subItem);
  if (title) title->txt = Datas::getArString("EventCenter.Awards");
  if (btnClose) btnClose->OnClick = [] { MenuMgr::Instance().PopMenu(); };
}

namespace {

bool isPrize(const Hash& reward) { return reward.child("id").toInt() > 0; }

}  // namespace

std::string EventRankAwardPreviewMenu::rewardsCaption(const Hash& entry) const {
  return Datas::getArString("EventCenter.RankRewards", {entry.child("rank").toText()});
}

// Appends to m_prizeDataList without emptying it, so a caller clears it first. Two items and a
// glory of 50 give three rows with the glory last, and the frame ends under three.
void EventRankAwardPreviewMenu::showRewards(const Hash& entry, bool withGlory) {
  for (const Hash& reward : entry.child("reward").values()) {
    // The realm writes a record that holds nothing as an empty one: it names no item, so it is no prize.
    if (!isPrize(reward)) continue;
    auto item = makeShared<InventoryInfo>();
    item->id = reward.child("id").toInt();
    item->quant = reward.child("num").toInt();
    m_prizeDataList.push_back(item);
  }
  if (const int glory = entry.child("glory").toInt(); withGlory && glory > 0) {
    auto row = makeShared<GloryEventReward>();
    row->gloryCount = glory;
    m_prizeDataList.push_back(row);
  }
  if (!m_prizeDataList.empty()) prizeList->SetData(m_prizeDataList);
  prizeList->ResetPos();
  endUnderRows(*prizeList, int(m_prizeDataList.size()), bg_Line);
}

void EventRankAwardPreviewMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  m_prizeDataList.clear();
  prizeList->Clear();
  description->txt = templateCaption;
  bg_Line->SetVisible(true);
  const Hash entry = param.as<Hash>();
  if (!entry || !entry.has("reward")) {
    // A contest without prizes by rank says so in its caption alone, the frame ending under it.
    bg_Line->SetVisible(false);
    return endUnder(*description);
  }
  // An empty reward list counts as undetermined too, since none_of holds for no elements. Glory is
  // not looked at here, so its row can stand under that caption.
  const auto prizes = entry.child("reward").values();
  description->txt = std::ranges::none_of(prizes, isPrize) ? Datas::getArString("EventCenter.AwardsNotYetDetermined")
                                                           : rewardsCaption(entry);
  showRewards(entry, true);
}

void EventRankAwardPreviewMenu::Update() {
  Super::Update();
  prizeList->Update();
}

void EventRankAwardPreviewMenu::OnPopOver() {
  Super::OnPopOver();
  prizeList->Clear();
}

VG_DESCRIBE(EventRankAwardPreviewMenuNuvex) {}

std::string EventRankAwardPreviewMenuNuvex::rewardsCaption(const Hash&) const {
  return Datas::getArString("NuvexEventRewards.Winner");
}

VG_DESCRIBE(EventGoalAwardPreviewMenu) {}

// Calls PopMenu directly, because the parent's OnPush would set the rank caption and add the glory
// row. Without a goal the caption shows a score of 0 and the list stays empty.
void EventGoalAwardPreviewMenu::OnPush(const Value& param) {
  PopMenu::OnPush(param);
  m_prizeDataList.clear();
  prizeList->Clear();
  const Hash goal = param.as<Hash>();
  // The caption names the goal that was tapped, whose row the pop-up covers.
  description->txt =
      Datas::getArString("Allianceboss.list", {Global::NumFormat(goal ? goal.child("score").toLong() : 0)});
  if (goal) showRewards(goal, false);
}

}  // namespace vellgard
