// The tile of one arm in the gear lists, and a material slot of the level-up tab. In a list it draws its select
// button while `CurShowState` is 1; as a slot it fades its arm in and out. On the equip screen it is also a touchable
// that says by its tag whether it lies in the list, in a knight's slot, or follows the finger.
#pragma once

#include "gear/Arm.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GearArmLevelUpgrade;

class GearScrollViewItem : public ListItem, public Touchable {
  VG_CLASS(GearScrollViewItem, ListItem)

 public:
  enum class ItemType { Scroll = 0, Blank = 1, Knight = 2, ArmPanel = 3, Move = 4 };
  /// What the tile is: where it lies, the slot it stands for, and for a moving tile where it was picked up.
  struct Tag {
    ItemType type = ItemType::Scroll;
    int position = 0;
    ItemType sourceType = ItemType::Scroll;
  };
  /// As the tutorials and the drop reports name the kinds.
  static std::string_view KindName(ItemType type);
  static constexpr int kZOrder = 10;
  /// 1: list tiles draw their select buttons.
  static inline int CurShowState = 0;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void Draw() override;
  const Shared<Arm>& TheArm() const { return arm; }

  // As a material slot.
  void SetSelectionData(const Shared<Arm>& value, GearArmLevelUpgrade* page);
  bool IsEmpty() const { return !arm; }
  const Shared<Arm>& GetData() const { return arm; }
  int GetUniqueId() const { return arm ? arm->PlayerID() : 0; }
  bool EqualId(int uid) const { return arm && arm->PlayerID() == uid; }
  void BecomeSelect(const Shared<Arm>& value) { SetSelectionData(value, page); }
  void DeSelect();
  /// What the arm gives when eaten.
  int GetExp() const { return Experience(arm); }
  static int Experience(const Shared<Arm>& arm);

  // As a list tile.
  void UpdateSelectState();
  void ChangeSelectState();
  GearArmLevelUpgrade* levelUpPage();
  void Hilighten() { hilight = true; }
  void Darken() { hilight = false; }

  // On the equip screen.
  /// Shows the arm; none shows an empty tile.
  void TheArm(const Shared<Arm>& value);
  Tag& GetTag() { return tag; }
  /// Takes gestures while drawn; a tile of an empty list cell never does.
  void SetTouchable(bool touchable);
  void ShowIcon(bool show) { showIcon = show; }
  /// Draws its parts with one alpha.
  void GroupAlpha(float value) { groupAlpha = value; }
  /// The half-transparent look of a worn arm while an arm of its slot is held.
  void SetHoldKnightAlphaEnable(bool enable) { holdAlpha = enable; }
  void UpdateHoldAlpha();
  /// Where a slot tile takes touches, in its owner's group; empty: its rectangle.
  void SensingArea(const Rect& area) { sensingArea = area; }
  /// A plain picture, without the frame and stars of a list tile.
  bool bare = false;
  Ref<Label> flashEdge;

  Rect GetAbsoluteRect() override;
  bool IsVisible() override { return visible; }
  void OnPopOver() override;

  Ref<Label> image, armName, stars, check, frame, redFrame;
  GearArmLevelUpgrade* page = nullptr;

 private:
  void drawTile();

  Shared<Arm> arm;
  Tag tag;
  Rect sensingArea{};
  float groupAlpha = 1, holdFade = 1;
  bool showIcon = true, holdAlpha = false, touchable = false;
  bool isSlot = false;
  bool hilight = false;
  float fade = 1;
};

}  // namespace vellgard
