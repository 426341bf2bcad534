/*
 * Runs a panel of item labels that unfolds and folds, and lets a finger slide over the items to
 * choose one. Expand and Fold start a motion and switch touch off; Update advances it each frame
 * and sizes the panel through ZoomArcSelectControl; the finish handlers settle the state and
 * switch touch on again. Draw shows the panel and, once it is fully open, also reads the touch.
 * Init must run first, as it computes the item positions that the motions copy. ArcCategories
 * wraps such a control and translates between item indexes and category values.
 */
#include "gear/screens/ArcSelectControl.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "core/Util.h"
#include "engine/input/Input.h"

namespace vellgard {
namespace {

// Where the host's category button and its label stand while the control is open, and while it is folded.
constexpr float kButtonOpenY = 754, kButtonFoldedY = 783, kCurrentOpenY = 794, kCurrentFoldedY = 823;

}  // namespace

VG_DESCRIBE(ArcSelectControl) {
  VG_FIELDS(sequenceButton, MainLabel, mainLabel, CurrentItem, Background, BgDecorate, DebugLabel, ItemLabels,
            ItemNameLabels, ItemImageNames, ItemImageActiveNames, itemNameStrKeys, MainImageName, MainImageActiveName,
            BackgroundImageName, displayType, animAlphaSpeed);
}

void ArcSelectControl::Init() {
  UIObject::Init();
  const bool notched = Global::isIphoneX();
  // Both pairs put the top of the open panel at the same height: 825 - 229 and 756 - 160 are each
  // 596.
  baseY = notched ? 825 : 756;
  rectHeight = notched ? 229 : 160;
  disableTouch = false;
  mState = State::FoldStill;
  // Taken now because ZoomArcSelectControl later overwrites rect.height. It sizes the square
  // background below.
  mR = rect.height;
  if (!ItemImageNames.empty()) {
    for (std::size_t i = 0; i < ItemLabels.size() && i < ItemImageNames.size(); ++i) {
      Label& image = *ItemLabels[i];
      image.Init();
      if (i < ItemNameLabels.size()) {
        ItemNameLabels[i]->Init();
        if (i < itemNameStrKeys.size()) ItemNameLabels[i]->txt = Datas::getArString(itemNameStrKeys[i]);
      }
      image.mystyle.normal.background = Picture::find(TexturePath::GEAR + ItemImageNames[i]);
      // The "on" picture serves as a copy of the normal one. SetCurrentItem overwrites the normal
      // picture to highlight an item and restores it from here.
      image.mystyle.on.background = image.mystyle.normal.background;
      if (i < ItemImageActiveNames.size())
        image.mystyle.active.background = Picture::find(TexturePath::GEAR + ItemImageActiveNames[i]);
    }
    if (CurrentItem) CurrentItem->rect.y = kCurrentFoldedY;
  }
  ItemInScreenplay.OnFinish = guard([this] { OnInFinish(); });
  ItemOutScreenplay.OnFinish = guard([this] { OnOutFinish(); });
  // Cleared first, so that a second Init doesn't append another set of positions.
  Destinations.clear();
  for (std::size_t i = 0; i < ItemLabels.size(); ++i) Destinations.push_back(Destination(int(i)));
  totalAlpha = 0;
  if (Background) {
    Background->Init();
    if (displayType == DisplayType::SemiCircle)
      BackgroundDestination = {0, 0, 222, 241};
    else
      BackgroundDestination = {0, 0, mR, mR};
    Background->rect = BackgroundDestination;
  }
}

void ArcSelectControl::UseTile(bool tiles) {
  useTile = tiles;
  for (std::size_t i = 0; i < ItemLabels.size(); ++i) {
    Label& image = *ItemLabels[i];
    image.Init();
    image.useTile = tiles;
    if (tiles && i < ItemImageNames.size()) image.SetTileName(ItemImageNames[i]);
  }
  if (!tiles && CurrentItem) {
    CurrentItem->Init();
    CurrentItem->useTile = false;
  }
}

void ArcSelectControl::SetCurrentItem(int index) {
  const auto valid = [this](int i) { return i >= 0 && i < std::ssize(ItemLabels); };
  // The old item is restored before the new one is lit, so choosing the same index again leaves it
  // lit. An index outside the list, such as -1, just removes the highlight.
  if (valid(curentIndex)) {
    Label& old = *ItemLabels[std::size_t(curentIndex)];
    if (useTile && std::size_t(curentIndex) < ItemImageNames.size())
      old.SetTileName(ItemImageNames[std::size_t(curentIndex)]);
    else
      old.mystyle.normal.background = old.mystyle.on.background;
  }
  curentIndex = index;
  if (!valid(index)) return;
  Label& now = *ItemLabels[std::size_t(index)];
  if (useTile && std::size_t(index) < ItemImageActiveNames.size()) {
    now.SetTileName(ItemImageActiveNames[std::size_t(index)]);
    if (CurrentItem) CurrentItem->SetTileName(ItemImageActiveNames[std::size_t(index)]);
  } else {
    now.mystyle.normal.background = now.mystyle.active.background;
    if (CurrentItem) CurrentItem->mystyle.normal.background = now.mystyle.active.background;
  }
}

void ArcSelectControl::Expand() {
  // Touch stays off until OnInFinish, so no item can be picked while the labels move.
  disableTouch = true;
  mState = State::Expand;
  ItemInScreenplay.Begin(0, 1.2f, 2);
  ItemTrembleScreenplay.Begin(0, 0, 0);
  if (sequenceButton) sequenceButton->rect.y = kButtonOpenY;
  if (CurrentItem) CurrentItem->rect.y = kCurrentOpenY;
}

void ArcSelectControl::Fold() {
  disableTouch = true;
  mState = State::Fold;
  ItemOutScreenplay.Begin(0, 1.5f, 2);
  // The host's button and label drop at once, while the items are still folding.
  placeHostFolded();
}

void ArcSelectControl::placeHostFolded() {
  if (sequenceButton) sequenceButton->rect.y = kButtonFoldedY;
  if (CurrentItem) CurrentItem->rect.y = kCurrentFoldedY;
}

void ArcSelectControl::StartAnim() {
  // A call during a motion is ignored, since neither resting state matches.
  if (mState == State::FoldStill)
    Expand();
  else if (mState == State::ExpandStill)
    Fold();
}

void ArcSelectControl::Stop() {
  ItemOutScreenplay.Stop();
  // Sets the state to folded, but also gives every item the panel's own rect. The next lines must
  // follow it to put the items back in place and shrink the panel to zero height.
  OnOutFinish();
  for (std::size_t i = 0; i < ItemLabels.size() && i < Destinations.size(); ++i) ItemLabels[i]->rect = Destinations[i];
  ZoomArcSelectControl(0);
  // Stopped as it opened, it has raised the host's button and label: folded, they go back down with it.
  placeHostFolded();
}

void ArcSelectControl::ZoomArcSelectControl(float p) {
  for (std::size_t i = 0; i < ItemLabels.size() && i < Destinations.size(); ++i) {
    ItemLabels[i]->rect = Destinations[i];
    if (i < ItemNameLabels.size()) {
      ItemNameLabels[i]->rect.x = Destinations[i].x - 10;
      ItemNameLabels[i]->rect.y = ItemLabels[i]->rect.y + 96;
    }
  }
  // p runs from 0, folded, to 1, open. The bottom edge stays at baseY while the top rises: with
  // 756 and 160, a p of 0.5 gives y 676 and height 80.
  rect.y = baseY - rectHeight * p;
  rect.height = rectHeight * p;
  if (Background) {
    Background->rect = {BackgroundDestination.x, 0, BackgroundDestination.width, BackgroundDestination.height};
    if (BgDecorate) BgDecorate->rect.y = -5;
  }
}

void ArcSelectControl::OnInFinish() {
  for (std::size_t i = 0; i < ItemLabels.size() && i < Destinations.size(); ++i) ItemLabels[i]->rect = Destinations[i];
  ItemTrembleScreenplay.SetValue("stop", true);
  mState = State::ExpandStill;
  disableTouch = false;
}

void ArcSelectControl::OnOutFinish() {
  for (const auto& item : ItemLabels) item->rect = rect;
  ItemTrembleScreenplay.SetValue("stop", true);
  disableTouch = false;
  mState = State::FoldStill;
}

void ArcSelectControl::Update() {
  const float time = float(engine::clock::deltaTime());
  switch (mState) {
    case State::Expand:
      ItemInScreenplay.Update();
      ItemTrembleScreenplay.Update();
      // The state is checked again because the screenplay's update can run OnInFinish, which has
      // already settled the items. The fold below does the same with OnOutFinish.
      if (mState == State::Expand) ZoomArcSelectControl(ItemInScreenplay.data->S);
      [[fallthrough]];
    case State::ExpandStill:
      // The last step can carry the alpha past 1, and folding can carry it below 0, so drawContent
      // clamps it.
      if (totalAlpha <= 1) totalAlpha += animAlphaSpeed * time;
      break;
    case State::Fold:
      ItemOutScreenplay.Update();
      if (mState == State::Fold) ZoomArcSelectControl(1 - ItemOutScreenplay.data->S);
      [[fallthrough]];
    case State::FoldStill:
      if (totalAlpha >= 0) totalAlpha -= animAlphaSpeed * time;
      break;
  }
}

Rect ArcSelectControl::GetAbsoluteRect() {
  // While folded, the control reports the size of MainLabel and not that of the panel.
  const bool folded = mState == State::FoldStill && MainLabel;
  mAbsoluteRect = {mAbsoluteVector.x, mAbsoluteVector.y, folded ? MainLabel->rect.width : rect.width,
                   folded ? MainLabel->rect.height : rect.height};
  return mAbsoluteRect;
}

void ArcSelectControl::drawContent() {
  GuiScope scope;
  Gui::setAlpha(std::clamp(totalAlpha, 0.f, 1.f));
  drawAll(Background, BgDecorate);
  for (std::size_t i = 0; i < ItemLabels.size(); ++i) {
    ItemLabels[i]->Draw();
    if (i < ItemNameLabels.size()) ItemNameLabels[i]->Draw();
  }
}

void ArcSelectControl::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  // Must be read inside the group opened above, whose origin is the panel's corner.
  mAbsoluteVector =
      mState == State::FoldStill && MainLabel ? Gui::groupOrigin() + MainLabel->rect.position() : Gui::groupOrigin();
  if (mActivated) mActivated(this);
  switch (mState) {
    case State::FoldStill:
      UpdateInput();
      break;
    case State::ExpandStill:
      UpdateInput();
      drawContent();
      break;
    case State::Expand:
    case State::Fold:
      drawContent();
      break;
  }
}

void ArcSelectControl::UpdateInput() {
  // Only a single finger counts, and only on a fully open panel.
  if (mState != State::ExpandStill || disableTouch || engine::Input::touchCount() != 1) return;
  const auto& touch = engine::Input::touch(0);
  const Vec2 point = UtilityTools::TransCoordFromScrren(touch.position);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // Marks that the touch began on the open panel. OnEnded ignores a release without it, such
      // as that of a finger already down when the panel finished opening. Falling through lets the
      // press itself select an item, before any movement.
      mIsOK = true;
      [[fallthrough]];
    case engine::TouchPhase::Moved:
      // Sliding only moves the highlight. The choice is reported when the finger lifts. Between
      // items the last highlight stays, so lifting there still picks that item.
      for (std::size_t i = 0; i < ItemLabels.size(); ++i)
        if (Global::ToAbsoluteRect(ItemLabels[i]->rect).contains(point)) SetCurrentItem(int(i));
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      OnEnded();
      break;
    default:
      break;
  }
}

void ArcSelectControl::OnEnded() {
  if (!mIsOK || ItemLabels.empty()) return;
  if (curentIndex >= 0 && curentIndex < std::ssize(ItemLabels) && OnTouchEnd) {
    OnTouchEnd(curentIndex);
    // The handler may itself have folded or stopped the control, so Fold runs only if it is still
    // open.
    if (mState == State::ExpandStill) Fold();
  }
  mIsOK = false;
}

void ArcSelectControl::OnPopOver() {
  if (MainLabel)
    MainLabel->mystyle.normal.background = MainLabel->mystyle.active.background = MainLabel->mystyle.on.background =
        Picture();
  for (const auto& item : ItemLabels)
    item->mystyle.normal.background = item->mystyle.active.background = item->mystyle.on.background = Picture();
  // The callbacks are dropped so that the control no longer calls into a host that is going away.
  OnTouchEnd = nullptr;
  CurrentItem = {};
  sequenceButton = {};
  mActivated = nullptr;
  if (mainLabel) engine::destroyNodeOf(mainLabel.get());
}

// The categories on an arc

void ArcCategories::Attach(bool tiles) {
  if (!arc) return;
  // Init comes first, because it loads the pictures and positions, and UseTile then switches the
  // labels to tiles if asked. The handler captures this object, so it must outlive the handler or
  // call OnPopOver first.
  arc->Init();
  arc->OnTouchEnd = [this](int index) { Touch(index); };
  arc->UseTile(tiles);
}

void ArcCategories::Choose(int category) {
  current = category;
  // Turns the value into its place in the list: with categories 3, 5 and 9, category 5 lights item
  // 1. An unlisted category is remembered but leaves the highlight alone.
  const auto found = std::ranges::find(categories, category);
  if (found != categories.end() && arc) arc->SetCurrentItem(int(found - categories.begin()));
}

void ArcCategories::Touch(int index) {
  if (index < 0 || index >= int(categories.size())) return;
  const int category = categories[std::size_t(index)];
  // Picking the current category again raises no OnChosen, though the arc still folds.
  if (category == current) return;
  Choose(category);
  // The listener gets the item's index, not the category value.
  if (OnChosen) OnChosen(index);
}

// Also true while the arc is still unfolding or folding.
bool ArcCategories::Open() const { return arc && arc->GetState() != ArcSelectControl::State::FoldStill; }

void ArcCategories::Update() {
  if (arc) arc->Update();
}

void ArcCategories::Draw() {
  if (arc) arc->Draw();
}

void ArcCategories::Stop() {
  if (arc) arc->Stop();
}

void ArcCategories::OnPopOver() {
  if (arc) arc->OnPopOver();
  // After this the other methods find no arc and do nothing.
  arc = nullptr;
}

}  // namespace vellgard
