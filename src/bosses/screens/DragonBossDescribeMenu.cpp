/*
 * Sets a fixed title once in Init and looks the rules up at each push, whose parameter is the
 * text's key; endUnderText comes last, since it is given the label already filled.
 */
#include "bosses/screens/DragonBossDescribeMenu.h"

#include "app/Datas.h"
#include "ui/widgets/Label.h"

namespace vellgard {

VG_DESCRIBE(DragonBossDescribeMenu) { VG_FIELDS(rulesContent, bgLine); }

void DragonBossDescribeMenu::Init() {
  Super::Init();
  rulesContent->txt.clear();
  title->txt = Datas::getArString("DragonSlayer.Name_Text1");
}

void DragonBossDescribeMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  rulesContent->txt = Datas::getArString(param.text());
  endUnderText(*rulesContent, {bgLine.get()});
}

void DragonBossDescribeMenu::DrawItem() {
  rulesContent->Draw();
  bgLine->Draw();
}

}  // namespace vellgard
