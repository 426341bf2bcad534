/*
 * Fills and draws small rows: a page with a list of its own, an applicant with a tick box, a
 * reward and a sound setting. `SetRowData` unboxes the row's value and writes it into the parts,
 * which `Draw` then draws inside a group. An applicant's tick goes through the box's callback,
 * which stores it in the shared applicant and tells the handler.
 */
#include "ui/widgets/SmallRows.h"

#include "alliance/AllianceMemberVO.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "pve/AllianceBossItem.h"
#include "quests/LevelUp.h"

namespace vellgard {

VG_DESCRIBE(PageItem) { VG_FIELDS(itemList, bossItem); }
VG_DESCRIBE(PendingItem) { VG_FIELDS(line_bg, l_name, l_cn, l_might, checkBox, area_Btn); }
VG_DESCRIBE(RewardItem) { VG_FIELDS(backLabel, frame); }
VG_DESCRIBE(SoundItem) { VG_FIELDS(l_text, b_switch, line); }

void PageItem::Init() {
  UIObject::Init();
  itemList->Init(bossItem);
}

void PageItem::SetRowData(const Value& data) {
  auto page = data.as<Page>();
  itemList->SetData(page["list"].as<Shared<DataList>>());
}

void PageItem::Clear() {
  itemList->Clear();
  itemList->ClearData();
}

// Rows of another type are skipped. The first match is returned, or null if there is none.
Ref<AllianceBossItem> PageItem::GetSelectBoss(int bossID) const {
  for (const auto& row : itemList->Items())
    if (auto boss = row.as<AllianceBossItem>(); boss && boss->bossTrueID == bossID) return boss;
  return nullptr;
}

// Visits all the rows, since the mask must also come off the others. If several rows match, the
// last is returned.
Ref<AllianceBossItem> PageItem::SelectBoss(int bossID) {
  Ref<AllianceBossItem> chosen;
  for (const auto& row : itemList->Items()) {
    const auto boss = row.as<AllianceBossItem>();
    if (!boss) continue;
    boss->bShowMsk = boss->bossTrueID == bossID;
    if (boss->bShowMsk) chosen = boss;
  }
  return chosen;
}

void PendingItem::Init() {
  checkBox->valueChangedFunc = guard([this](bool selected) { selectChange(selected); });
  // Drawn inside the row's group, so it starts at 0, 0. `SetRowData` runs `Init` again, which
  // picks up a changed row size.
  area_Btn.rect = {0, 0, rect.width, rect.height};
  // Only flips the box; storing and reporting are left to `selectChange`.
  area_Btn.OnClick = guard([this] { checkBox->SetSelected(!checkBox->selected()); });
}

void PendingItem::SetRowData(const Value& data) {
  // Set before the box is touched, so that `selectChange` writes to the new applicant and not to
  // the one shown before.
  amvo = data.as<Shared<AllianceMemberVO>>();
  Init();
  // Escaped so that markup characters in a player's name show as typed.
  l_name->txt = engine::Markup::escape(amvo->name);
  l_cn->txt = std::to_string(amvo->cities);
  l_might->txt = Global::NumFormat(amvo->might);
  checkBox->SetSelected(amvo->selected);
}

void PendingItem::selectChange(bool selected) {
  if (amvo) amvo->selected = selected;
  if (handlerDelegate) handlerDelegate->HandleItemAction("PENDING", amvo);
}

void PendingItem::Draw() {
  const WidgetGroup group(*this);
  area_Btn.Draw();
  drawAll(line_bg, checkBox, l_name, l_cn, l_might);
}

void RewardItem::SetRowData(const Value& data) {
  constexpr int kItemReward = 7, kOtherReward = 8;
  const auto reward = data.as<Shared<LevelUp::Reward>>();
  icon->SetTileName(reward->texturePath);
  // A type other than these two gets no sprite here and keeps what `SetTileName` left.
  if (reward->type == kItemReward) icon->SetSprite(TextureMgr::instance().ItemSpt());
  if (reward->type == kOtherReward) icon->SetSprite(TextureMgr::instance().ElseIconSpt());
}

void RewardItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(backLabel, title, icon, frame, description);
}

void SoundItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_text, b_switch);
  line.Draw();
}

}  // namespace vellgard
