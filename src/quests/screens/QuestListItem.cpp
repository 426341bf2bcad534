/*
 * Shows one boxed MissionItem as either a category title or a quest, and passes its taps on to the
 * open Mission menu. SetRowData copies the item, and Draw and the handlers work from that copy. A
 * claim is sent straight to Quests, and the menu is looked up again when the answer arrives.
 */
#include "quests/screens/QuestListItem.h"

#include "app/Datas.h"
#include "core/CoHelper.h"
#include "engine/device/Device.h"
#include "quests/Quests.h"
#include "quests/screens/Mission.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {

VG_DESCRIBE(QuestListItem) { VG_FIELDS(itemTitle, itemName, itemBtn, titleBg, labelBG, rowBg, btnGetReward, defaultX); }

void QuestListItem::Init() {
  Super::Init();
  btnDefault.OnClick = guard([this] { handleBtn(); });
  btnGetReward->OnClick = guard([this] { handleBtnReward(); });
  btnGetReward->txt = Datas::getArString("fortuna_gamble.win_claimButton");
  itemBtn->visible = engine::device::isIOS();
}

// The value must hold a MissionItem, as the result of find is used without a test.
void QuestListItem::SetRowData(const Value& value) {
  data = *value.find<MissionItem>();
  g_isTitle = data.isTitle;
  g_needDivideLine = data.needDivideLine;
  if (g_isTitle) {
    itemTitle->txt = data.title;
  } else {
    g_itemId = data.id;
    itemName->txt = data.name;
    g_isFinished = data.isFinished;
  }
  // A finished quest starts its name at 210 to clear the claim button, any other at defaultX,
  // which is 80 unless the layout sets it.
  itemName->rect.x = static_cast<float>(g_isFinished ? Mission::buttonWidth : defaultX);
  btnDefault.rect.x = 0;
}

void QuestListItem::Draw() {
  const WidgetGroup row(*this);
  if (g_isTitle) {
    titleBg->Draw();
    itemTitle->Draw();
    return;
  }
  if (g_isFinished) {
    labelBG->Draw();
    btnGetReward->Draw();
  } else if (rowBg) {
    // A quest still to be done sits on a plain card, as a done one sits on its lit card.
    rowBg->Draw();
  }
  DrawDefaultBtn();
  itemName->Draw();
  itemBtn->Draw();
  if (g_needDivideLine) line.Draw();
}

void QuestListItem::handleBtn() {
  if (g_isTitle) return;
  if (const auto menu = MenuMgr::Instance().getMenu<Mission>()) menu->pushSubMenu(data);
}

void QuestListItem::handleBtnReward() {
  Quests::instance().getReward(g_itemId, guard([this](const Hash&) { getRewardSuccess(); }), [] {
    if (const auto menu = MenuMgr::Instance().getMenu<Mission>()) menu->refreshList();
  });
}

// The sound is started even if the menu has closed; only the reward message needs it open.
void QuestListItem::getRewardSuccess() {
  Mission::playClaimMusic(1);
  if (const auto menu = MenuMgr::Instance().getMenu<Mission>()) menu->resetDisplayInfor(g_itemId);
}

}  // namespace vellgard
