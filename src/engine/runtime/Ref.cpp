/*
 * Throws for followed empty handles, and makes an object's shared block on first need.
 */
#include "engine/runtime/Ref.h"

#include <string>
#include <string_view>

namespace engine {

void throwNull(const char* where) {
  std::string_view type = where;
  if (const auto start = type.find("[T = "); start != type.npos) type = type.substr(start + 5, type.size() - start - 6);
  throw NullError("followed an empty handle to " + std::string(type));
}

Lifeline::Lifeline(const Tracked* object) {
  if (!object) return;
  // The starting count of 1 is the object's own `self_`, which `expire` lets go.
  if (!object->self_.block_) object->self_.block_ = new Block{const_cast<Tracked*>(object), 1};
  *this = object->self_;
}

}  // namespace engine
