#include "account/PushSubMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/device/Preferences.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/SmallRows.h"

namespace vellgard {

namespace {

constexpr const char* kSwitches[] = {"city_set", "march_set", "mail_set"};
constexpr const char* kTitles[] = {"Settings.Notification_Title1", "Settings.Notification_Title2",
                                   "Settings.Notification_Title3"};

}  // namespace

VG_DESCRIBE(PushSubMenu) { VG_FIELDS(l_bg, l_tip, item1, item2, item3); }

void PushSubMenu::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.Notification");
  for (std::size_t i = 0; i < rows().size(); ++i) {
    SoundItem& row = *rows()[i];
    row.l_text->txt = Datas::getArString(kTitles[i]);
    row.b_switch->textOn = Datas::getArString("Settings.On");
    row.b_switch->textOff = Datas::getArString("Settings.Off");
    row.b_switch->OnClick = [] {};
  }
}

void PushSubMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  openMenu = true;
  const Hash push = GameMain::getSeed().child("push");
  for (std::size_t i = 0; i < rows().size(); ++i) {
    if (push) rows()[i]->b_switch->SetOn(push.child(kSwitches[i]).toInt() == 1);
    vList[i] = rows()[i]->b_switch->on;
  }
  global_set = engine::preferences::getInt("PUSH_TYPE", 0);
  for (SoundItem* row : rows()) row->b_switch->SetDisabled(global_set == 0);
  l_tip->txt = Datas::getArString(global_set != 0 ? "Settings.Notification_GlobalOn_Tip"
                                                  : "Settings.Notification_GlobalOff_Tip");
  // The box shrinks to the lines, so that the frame, which ends under it, keeps no band below them.
  l_tip->AutoHeight();
}

float PushSubMenu::contentEnd() const { return l_tip && !l_tip->txt.empty() ? l_tip->rect.yMax() : 0; }

void PushSubMenu::OnPop() {
  Super::OnPop();
  bool changed = false;
  for (std::size_t i = 0; i < rows().size(); ++i) changed = changed || rows()[i]->b_switch->on != vList[i];
  if (!openMenu || !changed) return;
  // Only the switches flipped here: another device of the ruler's may have changed the others since the page opened.
  if (const Hash push = GameMain::getSeed().child("push"))
    for (std::size_t i = 0; i < rows().size(); ++i)
      if (rows()[i]->b_switch->on != vList[i]) push.set(kSwitches[i], rows()[i]->b_switch->on ? 1 : 0);
  openMenu = false;
  GameMain::instance().sendPushSettings();
}

void PushSubMenu::DrawItem() {
  if (title) title->Draw();
  if (btnBack) btnBack->Draw();
  // Without the phone's leave, the card lies over the switches, which cannot be used.
  if (global_set != 0) l_bg->Draw();
  item1->Draw();
  item2->Draw();
  if (global_set == 0) l_bg->Draw();
  l_tip->Draw();
}

}  // namespace vellgard
