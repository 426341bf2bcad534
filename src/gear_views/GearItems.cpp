/*
 * Builds the gear screens' tiles by cloning templates that the host menu must have stored first;
 * without the arm or stone template, creation throws. Arm tiles start in `copy` and stones in
 * `copyStone`, which clear the clone's tag before the creating method sets the tile up. Tiles
 * passed to `keep` are destroyed together by `OnPopOver`. Scroll tiles and stones aren't passed to
 * it, so their destruction is left to whoever asked for them.
 */
#include "gear_views/GearItems.h"

#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Templates.h"
#include "gear/GearManager.h"
#include "gear/screens/StoneWidgets.h"
#include "gear_views/GearScrollViewItem.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using Type = GearScrollViewItem::ItemType;

Picture gearPicture(const Shared<Arm>& arm) {
  return Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm));
}

}  // namespace

// Clearing the tag keeps the template's own type and position from passing to the new tile. The
// caller still has to run `Init` and `TheArm`.
GearScrollViewItem& GearItems::copy() {
  if (!item) throw std::logic_error("The gear tiles have no template: the hosting menu sets them up first");
  auto& tile = engine::clone(*item);
  tile.GetTag() = {};
  return tile;
}

void GearItems::keep(UIObject& tile) { createdObjects.emplace_back(&tile); }

void GearItems::InitBlankItems() {
  // The clean-up destroys the blank tiles with the rest, so a later host gets five fresh ones.
  std::erase_if(mBlankItems, [](const auto& tile) { return !tile; });
  // A full set is reused. If one of five has been destroyed, the four left fail this test and a
  // whole new set is made, so that a tile's index and its tag's position stay equal. The four are
  // still in `createdObjects` for the clean-up.
  if (mBlankItems.size() == std::size_t(Constant::Gear::ArmPositionNumber)) return;
  mBlankItems.clear();
  for (int position = 0; position < Constant::Gear::ArmPositionNumber; ++position) {
    auto tile = CreateBlankItem();
    tile->GetTag().position = position;
    GestureManager::Instance().RemoveTouchable(tile.get());
    mBlankItems.push_back(tile);
  }
}

Ref<GearScrollViewItem> GearItems::CreateBlankItem() {
  auto& tile = copy();
  tile.GetTag().type = Type::Blank;
  tile.Init();
  tile.TheArm(nullptr);
  keep(tile);
  return Ref<GearScrollViewItem>(&tile);
}

// Not kept: `OnPopOver` doesn't destroy this tile, and takes it out of gesture handling only if it
// stands in `mScrollItems`.
Ref<GearScrollViewItem> GearItems::CreateScrollItem(const Shared<Arm>& arm) {
  if (!arm) return nullptr;
  auto& tile = copy();
  tile.GetTag().type = Type::Scroll;
  tile.SetTouchable(true);
  tile.Init();
  tile.TheArm(arm);
  return Ref<GearScrollViewItem>(&tile);
}

Ref<GearScrollViewItem> GearItems::CreateBackItem() {
  auto& tile = copy();
  tile.Init();
  tile.TheArm(nullptr);
  keep(tile);
  // Listed twice on purpose: `DestroyBackItem` can remove the backgrounds early, and `OnPopOver`
  // then passes over the references that have gone null.
  mBackItems.emplace_back(&tile);
  return Ref<GearScrollViewItem>(&tile);
}

Ref<GearScrollViewItem> GearItems::CreateBackStoneItem() {
  auto& tile = copy();
  tile.Init();
  tile.TheArm(nullptr);
  tile.bare = true;
  // Each tile gets its own copy under its own node, so destroying one tile's picture leaves the
  // template and the other tiles alone.
  if (weaponImage) tile.image = &engine::clone(*weaponImage, &tile.node());
  keep(tile);
  mBackStoneItems.emplace_back(&tile);
  return Ref<GearScrollViewItem>(&tile);
}

Ref<GearScrollViewItem> GearItems::CreateKnightItem(const Shared<Arm>& arm) {
  if (!arm) return nullptr;
  auto& tile = copy();
  tile.GetTag() = {Type::Knight, arm->Category(), Type::Knight};
  tile.bare = true;
  tile.SetTouchable(true);
  tile.Init();
  tile.TheArm(arm);
  keep(tile);
  return Ref<GearScrollViewItem>(&tile);
}

Ref<GearScrollViewItem> GearItems::CreateMoveArmItem(const Shared<Arm>& arm) {
  if (!arm) return nullptr;
  auto& tile = copy();
  tile.GetTag() = {Type::Move, arm->Category(), Type::Scroll};
  tile.bare = true;
  if (weaponImage) tile.image = &engine::clone(*weaponImage, &tile.node());
  if (weaponLightImage) tile.flashEdge = &engine::clone(*weaponLightImage, &tile.node());
  tile.Init();
  tile.TheArm(arm);
  // Set after `TheArm`, so this picture is the one that stays.
  tile.image->image = gearPicture(arm);
  // The copy lies under the finger while it moves, so it must not take the gestures itself.
  GestureManager::Instance().RemoveTouchable(&tile);
  keep(tile);
  return Ref<GearScrollViewItem>(&tile);
}

// Shared start of the stone tiles. It doesn't call `keep`, so `OnPopOver` won't destroy them.
Ref<StoneItem> GearItems::copyStone(int id, int count) {
  if (!stoneItem) throw std::logic_error("The stone tiles have no template: the hosting menu sets them up first");
  auto& tile = engine::clone(*stoneItem);
  tile.TagItem() = {};
  tile.Init();
  tile.SetID(id, count);
  // A held or socketed stone shows no count.
  if (tile.num) tile.num->SetVisible(false);
  return Ref<StoneItem>(&tile);
}

Ref<StoneItem> GearItems::CreateMoveStoneItem(int id, int count) {
  auto tile = copyStone(id, count);
  tile->TagItem().type = StoneItem::ItemType::Move;
  GestureManager::Instance().RemoveTouchable(tile.get());
  return tile;
}

// `CreateMountItem` doesn't check its id, so this is the one to call when the id may not be a
// stone's.
Ref<StoneItem> GearItems::CreateMountStoneItem(int id, int count) {
  return IsStoneIDLegal(id) ? CreateMountItem(id, count) : nullptr;
}

Ref<StoneItem> GearItems::CreateMountItem(int id, int count) {
  auto tile = copyStone(id, count);
  tile->TagItem().type = StoneItem::ItemType::Mount;
  return tile;
}

bool GearItems::IsStoneIDLegal(int id) { return GearManager::IsStoneIDLegal(id); }

bool GearItems::IsScrollContainArm(const Shared<Arm>& arm) const {
  if (!arm) return false;
  const auto found = mScrollItems.find(arm);
  // An entry whose tile has been destroyed counts as absent.
  return found != mScrollItems.end() && found->second;
}

void GearItems::DestroyBackItem() {
  for (const auto& tile : mBackItems)
    if (tile) UIObject::TryDestroy(tile.get());
  mBackItems.clear();
}

void GearItems::DestroyBackStoneItem() {
  for (const auto& tile : mBackStoneItems)
    if (tile) {
      // The picture goes first, as it's reached through the tile.
      if (tile->image) UIObject::TryDestroy(tile->image.get());
      UIObject::TryDestroy(tile.get());
    }
  mBackStoneItems.clear();
}

void GearItems::RemoveTouchable(const ArmTiles& tiles) {
  for (const auto& [arm, tile] : tiles)
    if (tile) GestureManager::Instance().RemoveTouchable(tile.get());
}

void GearItems::RemoveTouchable(const std::map<int, Ref<StoneItem>>& tiles) {
  for (const auto& [id, tile] : tiles)
    if (tile) GestureManager::Instance().RemoveTouchable(tile.get());
}

void GearItems::OnPopOver() {
  // Walks a copy, because a tile's own `OnPopOver` could change the list and break the loop.
  for (const auto& object : std::vector(createdObjects))
    if (object) {
      object->OnPopOver();
      // Checked again, since the call above may already have destroyed the tile.
      if (object) UIObject::TryDestroy(object.get());
    }
  createdObjects.clear();
  // These maps can hold tiles that weren't kept and so are still alive; they must leave gesture
  // handling before the maps forget them.
  RemoveTouchable(mScrollItems);
  RemoveTouchable(mArmedItems);
  RemoveTouchable(mMoveItems);
  mScrollItems.clear();
  mArmedItems.clear();
  mMoveItems.clear();
  mBackItems.clear();
  // The blank tiles were among those destroyed.
  mBlankItems.clear();
}

}  // namespace vellgard
