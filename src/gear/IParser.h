// A record read from one node of a value tree, which it can write its fields back into.
#pragma once

#include <string_view>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

/// The node stays the tree's; the record only points into it. Writing back never creates a key: only the leaves
/// that the node already holds are replaced, so the node keeps telling what the server last confirmed.
class IParser : public engine::Tracked {
 public:
  virtual ~IParser() = default;

  /// Remembers the node and reads the fields out of it.
  bool Parse(const Hash& seed) {
    mSeed = seed;
    mIsParseValid = Parse();
    return mIsParseValid;
  }
  virtual bool Parse() { return true; }
  virtual bool SynSeed() { return false; }
  virtual bool IsChanged() { return false; }

  /// Replaces the leaf under `key` when the node has one that holds a value.
  void SetSeedValue(std::string_view key, const engine::Value& value) const;
  /// Whether the leaf under `key` differs from `value`, comparing numbers with numbers and texts with texts. A key
  /// without a leaf reports no change.
  bool IsChanged(std::string_view key, const engine::Value& value) const;

  bool IsParseValid() const { return mIsParseValid; }
  const Hash& Seed() const { return mSeed; }

 protected:
  bool mIsParseValid = false;
  Hash mSeed;
};

}  // namespace vellgard
