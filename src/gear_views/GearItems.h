// Makes the tiles that the gear screens create while they run, from the templates of the menu that hosts them: an
// arm of a list, an arm in a knight's slot, the copy that follows the finger, empty slots, backgrounds and stones.
// It keeps what it made, so that the host destroys it all with one clean-up when it closes.
#pragma once

#include <map>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "gear/Arm.h"

namespace vellgard {

class Button;
class FlashLabel;
class GearScrollViewItem;
class Label;
class StarLevel;
class StoneItem;
class UIObject;

class GearItems : public engine::Tracked {
 public:
  using ArmTiles = std::map<Shared<Arm>, Ref<GearScrollViewItem>>;

  static GearItems& Instance() { return PerSession<GearItems>::get(); }

  // The host's templates, stored before `Init`.
  Ref<GearScrollViewItem> item;
  Ref<Button> backgroundButton;
  Ref<Label> weaponImage, weaponLightImage, number;
  Ref<StarLevel> star;
  Ref<FlashLabel> flash;
  Ref<StoneItem> stoneItem;

  /// Safe to repeat: the collections are kept.
  void Init() { initialised = true; }
  /// Takes a host menu's templates, then `Init`.
  void Init(Ref<GearScrollViewItem> itemTemplate, Ref<Button> background, Ref<Label> weapon, Ref<Label> weaponLight,
            Ref<StarLevel> stars, Ref<StoneItem> stone, Ref<Label> count, Ref<FlashLabel> glow) {
    item = std::move(itemTemplate);
    backgroundButton = std::move(background);
    weaponImage = std::move(weapon);
    weaponLightImage = std::move(weaponLight);
    star = std::move(stars);
    stoneItem = std::move(stone);
    number = std::move(count);
    flash = std::move(glow);
    Init();
  }
  bool Initialised() const { return initialised; }
  /// Five empty slot tiles, made when there are none.
  void InitBlankItems();
  const std::vector<Ref<GearScrollViewItem>>& BlankArmItem() const { return mBlankItems; }

  Ref<GearScrollViewItem> CreateBlankItem();
  Ref<GearScrollViewItem> CreateScrollArmItem(const Shared<Arm>& arm) { return CreateScrollItem(arm); }
  Ref<GearScrollViewItem> CreateScrollItem(const Shared<Arm>& arm);
  Ref<GearScrollViewItem> CreateBackItem();
  Ref<GearScrollViewItem> CreateBackStoneItem();
  Ref<GearScrollViewItem> CreateKnightArmItem(const Shared<Arm>& arm) { return CreateKnightItem(arm); }
  Ref<GearScrollViewItem> CreateKnightItem(const Shared<Arm>& arm);
  Ref<GearScrollViewItem> CreateMoveItem(const Shared<Arm>& arm) { return CreateMoveArmItem(arm); }
  Ref<GearScrollViewItem> CreateMoveArmItem(const Shared<Arm>& arm);
  Ref<StoneItem> CreateMoveStoneItem(int id, int count);
  /// None for an id that is no stone.
  Ref<StoneItem> CreateMountStoneItem(int id, int count);
  /// A stone in an arm's skill slot; it takes gestures.
  Ref<StoneItem> CreateMountItem(int id, int count);
  Ref<StoneItem> CreateScrollStoneItem(int, int) { return nullptr; }

  static bool IsStoneIDLegal(int id);
  bool IsScrollContainArm(const Shared<Arm>& arm) const;
  void DestroyBackItem();
  void DestroyBackStoneItem();
  static void RemoveTouchable(const ArmTiles& tiles);
  static void RemoveTouchable(const std::map<int, Ref<StoneItem>>& tiles);
  /// Destroys what it made and forgets the tiles it found by arm; the host calls it after its pop.
  void OnPopOver();
  std::size_t CreatedCount() const { return createdObjects.size(); }

  ArmTiles mScrollItems, mArmedItems, mMoveItems;
  std::vector<Ref<GearScrollViewItem>> mBackItems, mBackStoneItems;

 private:
  /// A copy of the arm tile with a fresh tag, not yet set up.
  GearScrollViewItem& copy();
  Ref<StoneItem> copyStone(int id, int count);
  void keep(UIObject& tile);

  std::vector<Ref<UIObject>> createdObjects;
  std::vector<Ref<GearScrollViewItem>> mBlankItems;
  bool initialised = false;
};

}  // namespace vellgard
