/*
 * Decides which arms a gear list shows and in what order. The sort object keeps a direction and
 * picks a three-way comparison for it, with another ranking while storage holds a tutorial's arm.
 * UpdateCurrent gathers arms from the delegate or from storage, sets their selection and warning
 * marks, sorts them, pads the result with empty cells and hands it to the list widget. Init comes
 * before a list's own settings, because it puts several of them back to defaults.
 */
#include "gear/screens/GearArmSelect.h"

#include <algorithm>

#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "gear_views/GearData.h"
#include "gear_views/GearItems.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

GearArmSort::GearArmSort() : mCurrentSortFunction(SortAcc) {}

void GearArmSort::Init() {
  mIsAcc = false;
  mCurrentSortFunction = SortAcc;
}

void GearArmSort::OnSequenceClick() {
  mIsAcc = !mIsAcc;
  // The button's arrow tells which way the list now runs; a button that its template gave no arrow keeps its look.
  mCurrentSortFunction = mIsAcc ? ArmCompare(SortAcc) : ArmCompare(SortDes);
  if (sortButton && sortButton->image)
    sortButton->image = Picture::find(TexturePath::GEAR + (mIsAcc ? "rarebutton1" : "rarebutton2"));
  if (OnSortChanged) OnSortChanged();
}

// Chooses afresh from mIsAcc and the storage at each call, so a caller that keeps the returned
// function must ask again after a toggle.
ArmCompare GearArmSort::SortFunction() {
  const bool fte = IsUseFteSort();
  if (mIsAcc)
    mCurrentSortFunction = fte ? ArmCompare(SortAccByFte) : ArmCompare(SortAcc);
  else
    mCurrentSortFunction = fte ? ArmCompare(SortDesByFte) : ArmCompare(SortDes);
  return mCurrentSortFunction;
}

bool GearArmSort::IsUseFteSort() {
  // Looks through the whole storage, not just the category on show.
  const auto arms = GearManager::Instance().GearWeaponry().GetArms();
  return std::ranges::any_of(arms, [](const Shared<Arm>& arm) { return arm && arm->BelongFteId() > 0; });
}

int GearArmSort::SortByFte(const Shared<Arm>& a, const Shared<Arm>& b, int direction) {
  // `direction` is the answer when `a` ranks lower, so a missing arm counts as lowest: first when
  // ascending (-1), last when descending (1).
  if (!a) return direction;
  if (!b) return -direction;
  // A mark of 0 decides nothing: only a tutorial's arm (1 and up) against an ordinary one (below 0) does.
  if (a->BelongFteId() >= 1 && b->BelongFteId() < 0) return direction;
  if (b->BelongFteId() >= 1 && a->BelongFteId() < 0) return -direction;
  const auto decide = [direction](auto x, auto y) { return x < y ? direction : x > y ? -direction : 0; };
  if (const int r = decide(a->StarLevel(), b->StarLevel())) return r;
  if (const int r = decide(GearManager::GetTotalArmRare(a), GearManager::GetTotalArmRare(b))) return r;
  return decide(a->GDSID(), b->GDSID());
}

int GearArmSort::Sort(const Shared<Arm>& a, const Shared<Arm>& b, int direction) {
  if (!a) return direction;
  if (!b) return -direction;
  // For levels 2 and 4 this gives -1 ascending, so the 2 comes first, and 1 descending, so the 4
  // does. A tie gives 0 and falls through to the next key.
  const auto decide = [direction](auto x, auto y) { return x < y ? direction : x > y ? -direction : 0; };
  if (const int r = decide(GearManager::GetPureArmRare(a->GDSID()), GearManager::GetPureArmRare(b->GDSID()))) return r;
  if (const int r = decide(a->SkillLevel(), b->SkillLevel())) return r;
  if (const int r = decide(GearManager::GetTotalSkillRare(a), GearManager::GetTotalSkillRare(b))) return r;
  return decide(a->GDSID(), b->GDSID());
}

void GearArmSelect::Init() {
  std::vector<int> places(kArcItems);
  for (int i = 0; i < kArcItems; ++i) places[std::size_t(i)] = i;
  categories.Assign(std::move(places));
  // The callback holds `this`, so the object must stay at its address while the arc can call it.
  // OnSelect is read when a category is chosen and may be set after Init.
  categories.OnChosen = [this](int index) {
    GearItems::Instance().DestroyBackItem();
    if (OnSelect) OnSelect(index);
  };
  categories.Attach(false);
  Reset = false;
  showJewel = true;
  // A delegate set before Init is lost here.
  GearListDelegate = nullptr;
}

void GearArmSelect::SetArmType(int type) {
  GearItems::Instance().DestroyBackItem();
  categories.Choose(type);
}

void GearArmSelect::OnPopOver() {
  categories.OnPopOver();
  GearItems::Instance().DestroyBackItem();
}

void GearArmSelect::UpdateCurrent(bool resetSelectState) {
  Weaponry& weaponry = GearManager::Instance().GearWeaponry();
  std::vector<Shared<Arm>> source;
  if (GearListDelegate) {
    source = GearListDelegate();
  } else {
    switch (ArmsType) {
      case ArmsState::UnlockedNotArmedNotCurrentArms:
        source = weaponry.GetUnlockedNotArmedNotCurrentArms(categories.Current(), GearData::Instance().CurrentArm());
        break;
      case ArmsState::NotArmed:
        source = weaponry.GetNotArmedArmsByType(categories.Current());
        break;
      case ArmsState::UnlockedNotArmedNotSelectArm:
        source = weaponry.GetUnlockedNotArmedNotSelectArm(categories.Current(), SelectedArm ? SelectedArm() : nullptr);
        break;
    }
  }
  // Resets just the arms gathered above; arms outside this source keep their select state.
  if (resetSelectState)
    for (const auto& arm : source) arm->SetSelectState(1);
  const auto knight = GearData::Instance().CurrentKnight();
  // Written at every fill, so an old mark is cleared once the knight's level suffices or no knight
  // is current.
  for (const auto& arm : source)
    arm->Tag().isRed =
        ShowRedRect && knight && GearManager::GetKnightLevel(knight) < GearManager::Instance().GetArmReqLevel(arm);
  // The sort is stable: arms that compare equal keep the order in which the source gave them.
  if (sortFunction)
    std::stable_sort(source.begin(), source.end(),
                     [this](const auto& a, const auto& b) { return sortFunction(a, b) < 0; });
  if (!weaponsView) return;
  shown.clear();
  for (const auto& arm : source)
    if (showJewel || !Weaponry::CheckArmJewl(arm->PlayerID())) shown.push_back(arm);
  // Counted before jewel arms are left out, so at least one empty cell always follows: 3 arms make
  // 5 cells, 10 make 11, and if 2 of those 10 are hidden, 8 arms and 3 empty cells remain.
  const std::size_t cells = source.size() < 4 ? 5 : source.size() + 1;
  while (shown.size() < cells) shown.push_back(nullptr);
  if (Reset) {
    weaponsView->ResetPos();
    Reset = false;
  }
  // Laid out before the rows take their arms: a list that has grown since makes rows of its own here, and those
  // must be given their cells too, or they stand empty over the first arms.
  weaponsView->AutoLayout();
  weaponsView->SetData(shown);
}

}  // namespace vellgard
