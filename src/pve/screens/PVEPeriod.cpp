// The time-period chapter's strip on its map pages, with its time left; the chest that opens its next map; and the
// pop-up of its rules.
#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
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

void PVEPeriodStatus::Update() { showTimeLeft(); }

void PVEPeriodStatus::showTimeLeft() {
  if (const auto* period = PVEManager::instance().GetPeriodChapterInfo()) timeLeft->txt = period->FormatTimeLeft();
}

void PVEPeriodStatus::Draw() {
  if (!visible) return;
  // The map is not stepped while its rules or another pop-up lie over it, yet the strip shows between them: it
  // counts down as it is drawn, or it would stand at the time the pop-up opened.
  if (IsPaint()) showTimeLeft();
  const WidgetGroup group(*this);
  drawAll(btnInfo, timeLeft);
}

VG_DESCRIBE(PVEPeriodReward) { VG_FIELDS(btnClaim, labelRewardName, labelRewardInstruction, mask, labelItem); }

void PVEPeriodReward::Init() {
  btnClaim->changeToBlue();
  btnClaim->txt = Datas::getArString("Common.Claim");
  btnClaim->OnClick = guard([this] { claim(); });
  maskAlpha = 0.7f;
}

void PVEPeriodReward::SetMap(const Shared<PVEMap>& locked) {
  map = locked;
  prevMap = nullptr;
  if (!map) return;
  const auto chapter = PVEManager::instance().GetPveChapter(map->curChapterId, map->campaignType);
  prevMap = chapter ? chapter->getPreMapbyId(map->Id) : nullptr;
  if (!prevMap) return;
  labelItem->SetId(prevMap->periodRewardItemId);
  labelRewardName->txt = Datas::getItemName(prevMap->periodRewardItemId) + "  <color=white>x " +
                         std::to_string(prevMap->periodRewardItemCount) + "</color>";
  labelRewardInstruction->txt =
      Datas::getArString(prevMap->passedAll ? "Pve.ClickToGetReward" : "Pve.ClaimAfterFinish");
  prevMap->passedAll ? btnClaim->changeToBlue() : btnClaim->changeToGrey();
  btnClaim->SetDisabled(!prevMap->passedAll);
}

void PVEPeriodReward::claim() {
  if (!prevMap || !prevMap->passedAll) return;
  LoomNet::UnlockMap(
      prevMap->Id, true,
      guard([this, item = prevMap->periodRewardItemId, count = prevMap->periodRewardItemCount](const Hash&) {
        if (map) map->locked = false;
        MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.UseChest"));
        if (MyItems::GetItemCategory(item) != -1) MyItems::instance().AddItem(item, count);
        if (parentMap) parentMap->UnlockData();
      }),
      afterRefusalDialog(guard([this](const std::string&, const std::string&) { askWhetherOpen(); })));
}

// The realm would not open the map: the ruler's other device may have claimed the chest already. The chapter's data
// tells, and a map that the realm holds open opens here too, its chest gone with it.
void PVEPeriodReward::askWhetherOpen() {
  const auto* period = PVEManager::instance().GetPeriodChapterInfo();
  if (!period || !map) return;
  LoomNet::GetPeriodChapterData(period->Id, guard([this, shown = map](const Hash& answer) {
                                  if (map != shown || !map->locked) return;
                                  const Hash status = answer.at("mapOpen").child(std::to_string(map->Id));
                                  if (status.child("unlocked_me").toInt() != 1) return;
                                  map->locked = false;
                                  // The chest was claimed from the other device into the ruler's bag: the seed brings
                                  // it here.
                                  UpdateSeed::instance().update_seed_ajax(true);
                                  if (parentMap) parentMap->UnlockData();
                                }));
}

void PVEPeriodReward::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  Gui::markHolder({0, 0, rect.width, rect.height});
  {
    const GuiScope shade;
    Gui::setColor(Color::black().withAlpha(maskAlpha));
    mask->Draw();
  }
  DrawDecor();
  drawAll(btnClaim, labelRewardName, labelRewardInstruction, labelItem);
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
    showRules();
  }

  // The time left is read again as it is painted, so that it agrees with the strip on the map beneath, which counts
  // as it is drawn, in the frame in which the second turns.
  void DrawItem() override {
    if (IsPaint()) showRules();
    drawAll(lineUp, labelRules, lineDown);
  }

  Ref<Label> lineUp, labelRules, lineDown;

 private:
  void showRules() {
    const auto* period = PVEManager::instance().GetPeriodChapterInfo();
    if (!period) return;
    labelRules->txt =
        Datas::getArString("Pve.EventRules", {period->GetName(), period->GetDesc(), period->FormatTimeLeft(true)});
  }
};

VG_DESCRIBE(PVEPeriodRules) { VG_FIELDS(lineUp, labelRules, lineDown); }

}  // namespace vellgard
