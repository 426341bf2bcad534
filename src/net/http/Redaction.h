// Keeps passwords and tokens out of the log and out of error reports.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/WebForm.h"

namespace vellgard {

/// The same fields, with the values of the secret ones blank.
engine::WebForm withoutSecrets(const engine::WebForm& form);

/// The same text, with the values of secret JSON members blank. The JSON may be broken, or quoted in a message.
std::string withoutSecrets(std::string_view text);

}  // namespace vellgard
