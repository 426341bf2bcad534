/*
 * Joins the mount list, a mount's detail panel and its gear panel into one pane, and offers to
 * feed all mounts at once. The list's callbacks slide it out and one of the two panels in, and
 * each panel's back action reverses that. Requests go to the manager, whose notices refresh the
 * cost and run the soul counter down. The list also asks this pane to block input during its
 * animations, and those blocks are counted because they can overlap.
 */
#include "mount/views/MountListTabPane.h"

#include "Views/Common/VistaTweeners.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"

namespace vellgard::Views::Stables {
namespace {

MountManager& mounts() { return MountManager::Instance(); }

std::string soulsText(std::int64_t souls) { return captioned("Common.Owned", Global::NumFormat(souls)); }

/// Slides a panel, or shows and hides it when it has no slide.
void slide(const Ref<Common::UiTweenMoveRect>& move, Node* panel, bool in) {
  if (move) {
    // The panel must be active before it moves in. On the way out only MoveOut is started here,
    // and nothing in this function hides the node.
    if (in) move->node().setActive(true);
    in ? move->MoveIn() : move->MoveOut();
  } else if (panel) {
    panel->setActive(in);
  }
}

}  // namespace

VG_DESCRIBE(MountListTabPane) {
  VG_FIELDS(mountListCom, feedAllBtn, feedAllCostLab, curSoulLab, curSoulAniCom, mountListPaneMove, mountDetailPaneMove,
            mountGearDetailPaneMove, mountDetailPane, mountGearDetailPane);
  VG_MESSAGES(ReqFeedAllMount);
}

void MountListTabPane::Init() {
  VistaPaneBase::Init();
  feedAllBtn->onClick.set(guard([this] { ReqFeedAllMount(); }));
}

void MountListTabPane::Show() {
  VistaPaneBase::Show();
  if (!initialized) Init();
  hearMounts(true);
  InitData();
}

void MountListTabPane::InitData() {
  // The list is set up on the first showing only; later ones just refresh the cost.
  if (!mInited) {
    mountListCom->Init(false, 0, {}, guard([this](int uid) { OnMountItemRightBtn(uid); }),
                       guard([this](int uid) { OnMountItemEquipmentBtn(uid); }), {},
                       guard([this] { InitFeedAllCost(); }), guard([this](bool on) { EnableUIInput(on); }));
    mInited = true;
  }
  InitFeedAllCost();
}

void MountListTabPane::InitFeedAllCost() {
  int soulCost = 0, feedMountNum = 0;
  mounts().GetFeedAllCost(soulCost, feedMountNum);
  feedAllCostLab->text =
      Datas::getArString("Mount.FeedAllDesc", {Global::NumFormat(feedMountNum), Global::NumFormat(soulCost)});
  // While the counter is animating, the label is left to it, as writing here would break the
  // count.
  if (!curSoulAniCom || !curSoulAniCom->enabled()) curSoulLab->text = soulsText(mounts().SoulNum());
  // The button needs something to pay for and enough souls: a cost of 300 is refused with 299 and
  // allowed with 300, and a cost of 0 disables it.
  feedAllBtn->setIsEnabled(soulCost >= 1 && mounts().SoulNum() >= soulCost);
}

void MountListTabPane::ReqFeedAllMount() { mounts().ReqFeedMountAll(); }

void MountListTabPane::EnableUIInput(bool enable) {
  // A lift without a block is ignored, so the count cannot fall below 0.
  if (enable && inputBlocks == 0) return;
  inputBlocks += enable ? -1 : 1;
  // Only the first block and the last lift switch the panes and the menu.
  if (inputBlocks != (enable ? 0 : 1)) return;
  inputBlock.set(!enable);
  node().send(enable ? "EnableGUIMenu" : "DisableGUIMenu");
}

void MountListTabPane::DoCurSoulAnimation(std::int64_t soulReduce) {
  const std::int64_t now = mounts().SoulNum();
  // The manager already holds the lowered number, so the reduction is added back for the start:
  // with 700 left after spending 300, the label runs from 1000 to 700.
  curSoulLab->text = soulsText(now + soulReduce);
  if (curSoulAniCom)
    curSoulAniCom->Begin(now + soulReduce, now, withColon(Datas::getArString("Common.Owned")) + " {0}", 0.5f);
}

void MountListTabPane::OnMountItemRightBtn(int mountUid) {
  mountDetailPane->Init(mountUid, guard([this] { OnBackToMountList(); }));
  // The list is passed without a node, so if it has no slide it simply stays where it is.
  slide(mountListPaneMove, nullptr, false);
  slide(mountDetailPaneMove, &mountDetailPane->node(), true);
}

void MountListTabPane::OnMountItemEquipmentBtn(int mountUid) {
  mountGearDetailPane->Init(mountUid, guard([this] { OnGearBackToMountList(); }));
  slide(mountListPaneMove, nullptr, false);
  slide(mountGearDetailPaneMove, &mountGearDetailPane->node(), true);
}

void MountListTabPane::OnBackToMountList() {
  slide(mountListPaneMove, nullptr, true);
  slide(mountDetailPaneMove, &mountDetailPane->node(), false);
}

void MountListTabPane::OnGearBackToMountList() {
  slide(mountListPaneMove, nullptr, true);
  slide(mountGearDetailPaneMove, &mountGearDetailPane->node(), false);
}

bool MountListTabPane::OnBackButton() {
  // Either panel goes back to the list; the list itself leaves the back key to the stables.
  if (mountDetailPane->node().isActiveInScene()) {
    // Goes through the panel's own back action, so the key and the button take the same path.
    mountDetailPane->OnBackBtnAction();
    return true;
  }
  if (mountGearDetailPane->node().isActiveInScene()) {
    mountGearDetailPane->OnBackBtnAction();
    return true;
  }
  return false;
}

// The list's animations lift their blocks through this pane, which the stables may close meanwhile, as when the
// building is taken down: a pane that goes must not leave every other pane dead.
void MountListTabPane::OnDestroy() {
  // With the count at 0, a lift that arrives later is dropped by the test in EnableUIInput.
  inputBlocks = 0;
  inputBlock.set(false);
  VistaPaneBase::OnDestroy();
}

void MountListTabPane::NotifyMountListInit(bool isSuccess) {
  if (isSuccess) InitFeedAllCost();
}

void MountListTabPane::NotifyFeedMount(bool isSuccess, int, std::int64_t soulReduce) {
  if (!isSuccess) return;
  // Comes before the animation, since it may write the final number to the label, which
  // DoCurSoulAnimation then sets back to the starting one.
  InitFeedAllCost();
  DoCurSoulAnimation(soulReduce);
}

void MountListTabPane::NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) {
  if (!isSuccess) return;
  InitFeedAllCost();
  DoCurSoulAnimation(soulReduce);
}

void MountListTabPane::NotifySellMount(bool isSuccess, int, int, int, std::int64_t) {
  if (isSuccess) InitFeedAllCost();
}

void MountListTabPane::NotifySellTroop(bool isSuccess, std::int64_t) {
  if (isSuccess) InitFeedAllCost();
}

}  // namespace vellgard::Views::Stables
