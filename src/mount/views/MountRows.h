// The row of the stables' souls page: a troop kind and how many of it to turn into souls. It tells its list's
// delegate of each change.
#pragma once

#include "mount/MountRecords.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Slider;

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

}  // namespace vellgard
