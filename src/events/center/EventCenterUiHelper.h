// What every event screen asks of an event record: the stage of its life, the state of its prize, whether the
// countdown and the criteria show, and the colour of its texts, which a palette template holds by stage.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "events/EventCenterData.h"
#include "ui/widgets/ColorRecords.h"

namespace vellgard {

/// Colours by name, filled in a template; a later entry of a name replaces an earlier one.
class ColorPalette : public Component {
  VG_CLASS(ColorPalette, Component)

  std::vector<ColorWithKey> colorArray;

  void OnFieldsSet() override;
  /// White for a name that the palette lacks.
  Color Item(const std::string& key) const;

 private:
  std::map<std::string, Color> dictionary;
};

namespace eventCenter {

class EventCenterUiHelper {
 public:
  static constexpr char eventColorPalettePath[] = "Prefabs/Menu/EventCenter/EventColorPalette";

  static int GetEventCenterStage(const EventRecord& data);
  static int GetEventCenterRewardStage(const EventRecord& data);
  static bool CanEventClaimReward(const EventRecord& data);
  static bool EventShowTimeBar(const EventRecord& data);
  static bool EventShowCriteria(const EventRecord& data);
  static Color GetTextColor(const EventRecord& data);
  /// The palette key of the record's texts, as `GetTextColor` looks it up.
  static std::string TextColorKey(const EventRecord& data);
};

}  // namespace eventCenter
}  // namespace vellgard
