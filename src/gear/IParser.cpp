#include "gear/IParser.h"

namespace vellgard {
namespace {

/// The child whose leaf a record may write or compare: present and holding a value.
Hash leafOf(const Hash& seed, std::string_view key, const engine::Value& value) {
  if (key.empty() || value.isNull() || !seed) return {};
  Hash child = seed.child(key);
  return child && !child.value().isNull() ? child : Hash();
}

}  // namespace

void IParser::SetSeedValue(std::string_view key, const engine::Value& value) const {
  if (const Hash leaf = leafOf(mSeed, key, value)) leaf.setValue(value);
}

bool IParser::IsChanged(std::string_view key, const engine::Value& value) const {
  const Hash leaf = leafOf(mSeed, key, value);
  if (!leaf) return false;
  const engine::Value& held = leaf.value();
  if (held.kind() != value.kind()) return true;
  if (held.isText()) return held.text() != value.text();
  return held.toInt64() != value.toInt64() || held.toDouble() != value.toDouble();
}

}  // namespace vellgard
