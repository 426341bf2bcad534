// The time-period chapter's strip on its map pages, with its time left, and the pop-up of its rules.
#include "app/Datas.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

VG_DESCRIBE(PVEPeriodStatus) { VG_FIELDS(btnInfo, timeLeft); }

void PVEPeriodStatus::Init() {
  btnInfo->OnClick = guard([this] {
    if (map && !map->locked) MenuMgr::Instance().PushMenu("PVEPeriodRules", {}, "trans_pop");
  });
}

void PVEPeriodStatus::Update() {
  if (const auto* period = PVEManager::instance().GetPeriodChapterInfo()) timeLeft->txt = period->FormatTimeLeft();
}

void PVEPeriodStatus::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(btnInfo, timeLeft);
}

class PVEPeriodRules : public PopMenu {
  VG_CLASS(PVEPeriodRules, PopMenu)

  void Init() override {
    Super::Init();
    title->txt = Datas::getArString("EventCenter.Rules");
    labelRules->txt.clear();
  }

  void Update() override {
    Super::Update();
    const auto* period = PVEManager::instance().GetPeriodChapterInfo();
    if (!period) return;
    labelRules->txt =
        Datas::getArString("Pve.EventRules", {period->GetName(), period->GetDesc(), period->FormatTimeLeft()});
  }

  void DrawItem() override { drawAll(lineUp, labelRules, lineDown); }

  Ref<Label> lineUp, labelRules, lineDown;
};

VG_DESCRIBE(PVEPeriodRules) { VG_FIELDS(lineUp, labelRules, lineDown); }

}  // namespace vellgard
