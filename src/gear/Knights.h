// Every knight of the player, by id, as the seed's "knights" holds them.
#pragma once

#include <map>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "gear/IParser.h"
#include "gear/Knight.h"

namespace vellgard {

/// A knight once read stays the same object: parsing the seed again reads him in place, so what screens and the
/// save queues hold of him, his arms and his mount, survives. Only `Clear` forgets knights.
class Knights : public IParser {
 public:
  using IParser::Parse;

  Shared<Knight> GetKnight(int knightId) const;
  const std::map<int, Shared<Knight>>& GetKnights() const { return mKnights; }
  void Clear() { mKnights.clear(); }

  /// Of the whole seed.
  bool Parse() override;
  bool SynSeed() override { return IsParseValid(); }

 private:
  std::map<int, Shared<Knight>> mKnights;
};

}  // namespace vellgard
