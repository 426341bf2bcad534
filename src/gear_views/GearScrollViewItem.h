// The tile of one arm in the gear lists, and a material slot of the level-up tab. In a list it draws its select
// button while `CurShowState` is 1; as a slot it fades its arm in and out. On the equip screen it is also a touchable
// that says by its tag whether it lies in the list, in a knight's slot, or follows the finger.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/LabelWithColor.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GearArmLevelUpgrade;
class LegendaryLevel;
class ScrollList;

class GearScrollViewItem : public ListItem, public Touchable {
  VG_CLASS(GearScrollViewItem, ListItem)

 public:
  enum class ItemType { Scroll = 0, Blank = 1, Knight = 2, ArmPanel = 3, Move = 4 };
  enum class HilightState { dark = 0, hilight = 1 };
  enum ShowState { normal = 0, showbtnselect = 1 };
  /// What the tile is: where it lies, the slot it stands for, and for a moving tile where it was picked up.
  struct Tag {
    ItemType type = ItemType::Scroll;
    int position = 0;
    ItemType sourceType = ItemType::Scroll;
  };
  /// As the tutorials and the drop reports name the kinds.
  static std::string_view KindName(ItemType type);
  static constexpr int kZOrder = 10;
  /// `showbtnselect`: list tiles draw their select buttons.
  static inline int CurShowState = normal;
  static constexpr int MAX_JEWEL_NUM = 6;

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
  void Hilighten() { curHState = HilightState::hilight; }
  void Darken() { curHState = HilightState::dark; }
  /// Darkens every tile of a list: a row that scrolled away and came back with another arm may be the one lit.
  static void DarkenAll(const ScrollList& list);
  /// Lights `row` alone among the tiles of a list, as the one whose tip shows, and keeps it in `lit`; the tile lit
  /// before is darkened too, wherever it has scrolled.
  static void LightOnly(const ScrollList& list, Ref<GearScrollViewItem>& lit, GearScrollViewItem& row);
  /// Darkens the tile kept in `lit` and every tile of the list, as a tip closes.
  static void DarkenLit(const ScrollList& list, const Ref<GearScrollViewItem>& lit);
  HilightState CurHState() const { return curHState; }
  void HideBtnSelect() {
    if (btnSelect) btnSelect->SetVisible(false);
  }
  /// A tap on the picture: the level-up tab opens the arm's tip.
  void OnItemClick();
  /// Marks an arm that the current knight cannot wear.
  void IsRed(bool red);
  /// The glow about an arm that the player has only just got.
  void isNewArm(bool isNew);

  // On the equip screen.
  /// Shows the arm; none shows an empty tile.
  void TheArm(const Shared<Arm>& value);
  Tag& GetTag() { return tag; }
  /// Takes gestures while drawn; a tile of an empty list cell never does.
  void SetTouchable(bool touchable);
  void ShowIcon(bool show) { showIcon = show; }
  /// Draws its parts with one alpha, which fades from whole to `groupFadeFloor` while it is on.
  void GroupAlpha(bool fading) {
    groupFading = fading;
    groupAlpha = 1;
  }
  float GroupAlphaNow() const { return groupAlpha; }
  float groupFadeFloor = 0.6f;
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

  Ref<Label> image, armName, stars, selectCheck, frame, forbidenEquip, enhanceLevel, newArmGlow, rareTex;
  Ref<Label> lblGemBack, lblGemBack2;
  std::vector<Ref<LabelWithColor>> lblGem;
  GearArmLevelUpgrade* page = nullptr;

 private:
  void drawTile();
  void drawDecorations();
  void SetJewel(int uniqueId);
  /// The rarity's tint over the picture.
  void CheckLightEdge();
  void updateFlashEdge();
  /// The star frame of a legendary or starred arm in a list, made once and kept for the arms the row shows later.
  void updateLegendaryFrame();

  Shared<Arm> arm;
  Ref<LegendaryLevel> legendaryFrame;
  Tag tag;
  Rect sensingArea{};
  /// Where gestures hit it on the design screen, as last drawn.
  Rect touchArea{};
  float groupAlpha = 1, holdFade = 1;
  bool showIcon = true, holdAlpha = false, touchable = false, groupFading = false;
  bool isSlot = false, isRed = false;
  HilightState curHState = HilightState::dark;
  Color rareColor = Color::white();
  std::vector<int> jewelList;
  float fade = 1;
  /// The pulse of the edge light of a tile that follows the finger.
  float curFlashAlpha = 0.6f;
  int curFlashDir = 1;
};

}  // namespace vellgard
