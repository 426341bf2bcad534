#pragma once

#include <string_view>

namespace drive {

/// From now on a crash, or the end of a journey's time limit, prints the step and the stack before the process dies.
void explainCrashes();
void nameStepForCrash(std::string_view step);

}  // namespace drive
