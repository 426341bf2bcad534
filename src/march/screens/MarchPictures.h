// The picture that stands for a march, in lists and on the map.
#pragma once

#include <string>

namespace vellgard {

class MarchVO;

/// Its vehicle or its knight; a banner when it has neither.
std::string pictureOfMarch(const MarchVO& march);

}  // namespace vellgard
