// The pop-up that shows an event's rules, and the tester's page that composes the detail of an empty event.
#pragma once

#include <optional>

#include "ui/menus/PopMenu.h"

namespace vellgard {

class EventCenterDetail;

class EventRulesMenu : public PopMenu {
  VG_CLASS(EventRulesMenu, PopMenu)

 public:
  void Init() override;
  /// A text shows; anything else leaves the rules blank.
  void OnPush(const Value& param) override;

  Ref<Label> rulesContent, bgLine;

 private:
  /// The heights of the text and its inset as laid out, which a long text keeps.
  std::optional<float> laidText, laidInset;
};

/// Shows which detail objects an event that nobody may join is made of. It is opened by name only.
class EventDetailTestMenu : public NuvexMenu {
  VG_CLASS(EventDetailTestMenu, NuvexMenu)

 public:
  void Init() override;
  void OnPopOver() override;

  Ref<EventCenterDetail> eventDetail;
};

}  // namespace vellgard
