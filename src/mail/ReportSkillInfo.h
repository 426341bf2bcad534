// One skill slot of a knight as a battle report tells it.
#pragma once

namespace vellgard {

class ReportSkillInfo {
 public:
  /// The skill table's skill type; 0 is no skill.
  int skillType = 0;
  int skillLV = 0;
  /// The star level of the knight that holds it, set by the page that shows it.
  int generalStar = 0;
};

}  // namespace vellgard
