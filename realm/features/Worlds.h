// The worlds of the realm: each keeps a character of its own for every device that began one there.
#pragma once

#include <string>

#include "realm/World.h"

namespace realm {

bool worldExists(int number);

}  // namespace realm
