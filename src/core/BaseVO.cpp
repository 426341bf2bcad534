/*
 * Turns a separated list into whole numbers, leaving out blank pieces so that a doubled or
 * trailing separator adds no 0.
 */
#include "core/BaseVO.h"

#include "core/Global.h"
#include "core/Text.h"

namespace vellgard {

std::vector<int> BaseVO::getIntArrayFromString(std::string_view text, char split) {
  std::vector<int> numbers;
  for (const std::string& piece : Text::split(text, split))
    if (!Text::trim(piece).empty()) numbers.push_back(Global::INT32(piece));
  return numbers;
}

}  // namespace vellgard
