/*
 * Holds a requested name to the shared naming rule, in the form's language or else English.
 */
#include "realm/Names.h"

#include "net/proto/Names.h"
#include "realm/Refusal.h"

namespace realm {

void requireName(const Form& form, std::string_view name, int code) {
  require(vellgard::names::isAllowed(name, form.textOr("lang", "en")), "that name is not allowed", code);
}

}  // namespace realm
