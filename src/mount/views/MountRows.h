// The rows of the stables: a mount, a troop to turn into souls, and a mash to train a mount with. Each tells its
// list's delegate of a tap or a change.
#pragma once

#include "mount/MountRecords.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class PercentBar;
class Slider;

/// A mount: picture, name in its rarity's colour, level, stars, hunger and rider. Its data is a `Shared<MountItem>`.
class MountRow : public ListItem {
  VG_CLASS(MountRow, ListItem)
  static constexpr char kChosen[] = "mount";

  void SetRowData(const Value& data) override;

 private:
  Ref<Label> level, stars, rider;
  Ref<PercentBar> hunger;
};

/// What the souls page offers and what the player has chosen of one troop kind.
struct TroopChoice {
  TroopToConvert troop;
  std::int64_t chosen = 0;
};

/// A troop kind with a slider from 0 to its count. Its data is a `Shared<TroopChoice>`; a change is told as
/// `kChanged` with the same record, whose `chosen` the row has set.
class TroopSoulRow : public ListItem {
  VG_CLASS(TroopSoulRow, ListItem)
  static constexpr char kChanged[] = "troop_select";

  void SetRowData(const Value& data) override;

 private:
  Ref<Label> owned, chosen;
  Ref<Slider> slider;
};

/// A mash and how many of it to feed, from 1 to what the mount can take. Its data is a `Shared<ExpChoice>`.
struct ExpChoice {
  int itemId = 0;
  int experience = 0;
  std::int64_t owned = 0;
  int most = 1;
  int chosen = 1;
};

class ExpItemRow : public ListItem {
  VG_CLASS(ExpItemRow, ListItem)
  static constexpr char kUse[] = "use_exp";

  void SetRowData(const Value& data) override;

 private:
  Ref<Label> owned, chosen;
  Ref<Slider> slider;
};

/// One gear slot of a mount. Its data is a `Shared<GearChoice>`; the upgrade is told as `kUpgrade`.
struct GearChoice {
  int mountUid = 0, mountId = 0;
  MountGearItem gear;
};

class MountGearRow : public ListItem {
  VG_CLASS(MountGearRow, ListItem)
  static constexpr char kUpgrade[] = "gear_upgrade";

  void SetRowData(const Value& data) override;
  /// The pieces that the next level takes; 0 when there is none.
  static int piecesFor(const GearChoice& choice);
};

/// "★★★☆☆": the stars won of those there are.
std::string starText(int star, int most);
std::string rarityName(int rareLv);
/// The knight's name, as the current city knows him; the bare id otherwise.
std::string knightName(int knightId);

}  // namespace vellgard
