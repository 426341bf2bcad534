// One member of an alliance, or an applicant.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Ref.h"

namespace vellgard {

struct AllianceMemberVO : engine::Record {
  std::string name;
  int cities = 0;
  std::int64_t might = 0;
  /// Ticked in the list of applicants.
  bool selected = false;
};

}  // namespace vellgard
