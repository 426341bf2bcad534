#pragma once

#include <string_view>

#include "realm/Form.h"

namespace realm {

/// Refuses the request with `code` unless the name of a ruler or a city is one that the game's rule allows
/// (`vellgard::names::isAllowed`) in the language that the form's "lang" names (English without one).
void requireName(const Form& form, std::string_view name, int code);

}  // namespace realm
