// The merge plans, and the two steps by which the player chooses an account for one.
#include "Map/merge/WorldMergeMan.h"
#include "Map/merge/WorldMergeRows.h"
#include "Views/Common/VistaLocalize.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::WorldMerge {

using namespace Views::Common;

// The first step of the choice: lists the player's accounts for one plan with the current one
// marked. Tapping a different account confirms it at once, while OnOk confirms the one that is
// already marked.
class SelectWorldPopup : public VistaMenuPane {
  VG_CLASS(SelectWorldPopup, VistaMenuPane)

  void OnInitWithData(const Value& obj) override {
    const auto plan = obj.as<Shared<MergeWorldGroup>>();
    selectedWorldAccount = plan->sourceWorld;
    listWorld->Clear();
    for (const auto& account : plan->sourceWorldList) {
      auto& row = *listWorld->AddItem(account).get<SelectWorldListItem>();
      // This compares pointers, not ids. It works because sourceWorld is one of the objects in
      // sourceWorldList.
      row.SetSelected(account == selectedWorldAccount);
      row.onClicked = guard([this](Shared<WorldAccountInfo> tapped) { OnItemSelect(tapped); });
    }
  }

  void OnOk() {
    // Without a chosen account the button does nothing, so OnConfirm never gets an empty pointer
    // from here.
    if (selectedWorldAccount) OnConfirm(selectedWorldAccount);
  }
  void CloseMenu() override { Hide(); }

  // It is called without a check, so it must be set before the popup is used;
  // WorldMergeMainPane::Init does that.
  std::function<void(Shared<WorldAccountInfo>)> OnConfirm;

 private:
  void OnItemSelect(const Shared<WorldAccountInfo>& account) {
    // The exchange stores the new account and compares it with the former one in a single step. A
    // tap on the marked account therefore does nothing.
    if (std::exchange(selectedWorldAccount, account) != account) OnConfirm(account);
  }

  Ref<VistaScrollView> listWorld;
  Shared<WorldAccountInfo> selectedWorldAccount;
};

VG_DESCRIBE(SelectWorldPopup) {
  VG_FIELDS(listWorld);
  VG_MESSAGES(OnOk);
}

// Carries the two names from the main pane to SelectWorldConfirmPopup, boxed in a Value.
struct WorldSelectConfirmVO {
  std::string sourceWorldName, targetWorldName;
};

// The second step: names the account's world and the target world, and asks the player to agree.
// It knows nothing of the plan; the main pane keeps that and acts on OnConfirmOK.
class SelectWorldConfirmPopup : public VistaMenuPane {
  VG_CLASS(SelectWorldConfirmPopup, VistaMenuPane)

  void OnInitWithData(const Value& obj) override {
    const auto vo = obj.as<WorldSelectConfirmVO>();
    VistaLocalize::TrySetLocalizeParameters(&labelTargetWorld->node(), {"[00FF00]" + vo.targetWorldName + "[-]"});
    labelSourceWorld->text = vo.sourceWorldName;
    // This label shows only once the merge is done, when agreeing also leads to the jump into the
    // target world.
    labelConfirm->node().setActive(WorldMergeMan::GetInstance().ForceRedirect());
  }

  void OnOk() { OnConfirmOK(); }
  void CloseMenu() override { Hide(); }

  std::function<void()> OnConfirmOK;

 private:
  Ref<PaneLabel> labelTargetWorld, labelSourceWorld, labelConfirm;
};

VG_DESCRIBE(SelectWorldConfirmPopup) {
  VG_FIELDS(labelTargetWorld, labelSourceWorld, labelConfirm);
  VG_MESSAGES(OnOk);
}

// Lists the merge plans and leads the player through the choice of an account. A tapped plan opens
// SelectWorldPopup, the account picked there opens SelectWorldConfirmPopup, and agreeing there
// sends the request. The row changes only when the data reports the plan as updated, and after a
// finished merge that report also starts the jump to the target world.
class WorldMergeMainPane : public VistaMenuPane {
  VG_CLASS(WorldMergeMainPane, VistaMenuPane)

  void Init() override;
  void OnInitWithData(const Value& obj) override;
  bool OnBackButton() override;
  void OnClickReadMe();

 private:
  void OnItemSelect(const Shared<MergeWorldGroup>& plan);
  void OnSelectWorld(const Shared<WorldAccountInfo>& account);
  void OnConfirmSelectWorld();
  void OnMergePlanUpdate(const Shared<MergeWorldGroup>& plan);
  MergePlanListItem* rowOf(const MergeWorldGroup& plan) const;

  Ref<PaneButton> btnReadMe;
  Ref<PaneLabel> labelEventDesc;
  Ref<VistaScrollView> listMergePlan;
  Ref<SelectWorldPopup> selectWorldPopup;
  Ref<SelectWorldConfirmPopup> selectWorldConfirmPopup;
  Shared<WorldMergeData> data;
  // Set when a row is tapped and read again by the later steps, which are not given the plan
  // themselves.
  Shared<MergeWorldGroup> currentMergePlan;
  Shared<WorldAccountInfo> currentSelectedSourceWorld;
};

VG_DESCRIBE(WorldMergeMainPane) {
  VG_FIELDS(btnReadMe, labelEventDesc, listMergePlan, selectWorldPopup, selectWorldConfirmPopup);
  VG_MESSAGES(OnClickReadMe);
}

void WorldMergeMainPane::Init() {
  Super::Init();
  InitMenuHeadInfo(Datas::getArString("WorldMerge.MainTile"));
  selectWorldPopup->OnConfirm = guard([this](Shared<WorldAccountInfo> account) { OnSelectWorld(account); });
  selectWorldConfirmPopup->OnConfirmOK = guard([this] { OnConfirmSelectWorld(); });
}

void WorldMergeMainPane::OnInitWithData(const Value& obj) {
  if (!obj.find<WorldMergeData>()) return;
  data = obj.as<Shared<WorldMergeData>>();
  // The data has room for one listener of each event, so the pane that was opened last with it
  // receives them.
  data->OnMergePlanUpdate = guard([this](const Shared<MergeWorldGroup>& plan) { OnMergePlanUpdate(plan); });
  data->OnMergePlanStart = guard([this](const WorldMergeData::Plans& started) {
    for (const auto& plan : started) listMergePlan->RemoveItem(rowOf(*plan));
  });
  listMergePlan->Clear();
  for (const auto& plan : data->mergeGroupList)
    listMergePlan->AddItem(plan).get<MergePlanListItem>()->onClicked =
        guard([this](Shared<MergeWorldGroup> tapped) { OnItemSelect(tapped); });
}

// Finds a row by the plan's id rather than by its object, and gives null when no row shows that
// plan.
MergePlanListItem* WorldMergeMainPane::rowOf(const MergeWorldGroup& plan) const {
  for (const auto& item : listMergePlan->GetAllItems())
    if (const auto row = item.as<MergePlanListItem>(); row && row->plan->planId == plan.planId) return row.get();
  return nullptr;
}

void WorldMergeMainPane::OnItemSelect(const Shared<MergeWorldGroup>& plan) {
  currentMergePlan = plan;
  selectWorldPopup->InitWithObject(plan);
  selectWorldPopup->Show();
}

void WorldMergeMainPane::OnSelectWorld(const Shared<WorldAccountInfo>& account) {
  currentSelectedSourceWorld = account;
  // The second popup waits until the first has finished hiding. The handler must be registered
  // before Hide is called, or the end of the hiding could pass unheard.
  selectWorldPopup->RegistHideEndEvt(guard([this](VistaPaneBase&) {
    selectWorldConfirmPopup->InitWithObject(Value::box(
        WorldSelectConfirmVO{currentSelectedSourceWorld->worldName, currentMergePlan->targetWorld->worldName}));
    selectWorldConfirmPopup->Show();
  }));
  selectWorldPopup->Hide();
}

void WorldMergeMainPane::OnConfirmSelectWorld() {
  selectWorldConfirmPopup->Hide();
  // Nothing in the list changes yet. If the realm refuses, OnMergePlanUpdate is not called and the
  // row keeps its former account.
  data->UpdateSourceWorld(currentMergePlan->planId, currentMergePlan->targetWorld->worldId,
                          currentSelectedSourceWorld->worldId);
}

void WorldMergeMainPane::OnMergePlanUpdate(const Shared<MergeWorldGroup>& plan) {
  // The row may be gone by the time the answer comes, because plans that have started are taken
  // off the list.
  if (MergePlanListItem* row = rowOf(*plan)) row->SetItemData(plan);
  WorldMergeMan& merge = WorldMergeMan::GetInstance();
  // The jump belongs here and not in OnConfirmSelectWorld, since the realm has accepted the
  // account only by now.
  if (merge.ForceRedirect()) merge.JumpToWorld(plan->targetWorld->worldId);
}

void WorldMergeMainPane::OnClickReadMe() {
  MenuMgr::Instance().PopVistaMenuPane();
  // The info pane receives the data and passes it back when it closes, so the plans survive the
  // round trip.
  MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::WorldMergeInfoMenu, data);
}

bool WorldMergeMainPane::OnBackButton() {
  // Back undoes one step at a time: the confirmation first, then the choice of an account, and the
  // pane itself only when neither popup is open.
  if (selectWorldConfirmPopup->IsActive())
    selectWorldConfirmPopup->Hide();
  else if (selectWorldPopup->IsActive())
    selectWorldPopup->Hide();
  else
    CloseMenu();
  return true;
}

}  // namespace vellgard::WorldMerge
