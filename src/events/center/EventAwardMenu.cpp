/*
 * Shows a list of prizes handed over as the menu's parameter and closes on the OK button. Init
 * must give the list its row template before OnPush fills it, Update passes each tick on to the
 * list, and the rows are dropped once the menu has closed.
 */
#include "events/center/EventAwardMenu.h"

#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
VG_DESCRIBE(EventAwardMenu) {
  VG_FIELDS(labelFrame, bg_Flower, bg_Line, titleText, lCongrats, bg_Title, btn_OK, prizeList, subItem);
}

void EventAwardMenu::Init() {
  Super::Init();
  prizeList->Init(subItem);
  titleText->txt = Datas::getArString("EventCenter.PrizesPage");
  lCongrats->txt = Datas::getArString("EventCenter.PrizesPageDesc");
  btn_OK->txt = Datas::getArString("Common.ok");
  btn_OK->OnClick = guard([this] { CloseMenu(); });
}

void EventAwardMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  prizeList->Clear();
  // A parameter of another type gives null, so the list stays empty and the OK button is placed as
  // for zero rows.
  const auto* prizes = param.find<std::vector<Shared<engine::Record>>>();
  if (prizes) prizeList->SetData(*prizes);
  prizeList->ResetPos();
  // A prize or two bring the OK up under them.
  endUnderRows(*prizeList, prizes ? int(prizes->size()) : 0, bg_Line, {btn_OK.get()});
}

void EventAwardMenu::Update() {
  Super::Update();
  prizeList->Update();
}

void EventAwardMenu::OnPopOver() {
  Super::OnPopOver();
  prizeList->Clear();
}

void EventAwardMenu::CloseMenu(const Value&) { MenuMgr::Instance().PopMenu(); }

}  // namespace vellgard
