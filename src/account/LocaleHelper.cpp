/*
 * Takes the length limits and the name check from the names functions, with the player's language
 * read afresh at every call.
 */
#include "account/LocaleHelper.h"

#include "net/proto/Names.h"

namespace vellgard {

int LocaleHelper::GetMinNameLimit() { return static_cast<int>(names::lengthIn(language()).fewest); }

int LocaleHelper::GetMaxNameLimit() { return static_cast<int>(names::lengthIn(language()).most); }

bool LocaleHelper::IsNameAllowed(std::string_view name) { return names::isAllowed(name, language()); }

}  // namespace vellgard
