/*
 * Gives typed access to one record of a seed that is handed in with SetSeed and dropped by Clear.
 * Apart from the tvuid, which Datas supplies, nothing is held beside the seed.
 */
#pragma once

// Reads the "player" record of the seed that it is given.

#include "core/HashObject.h"

namespace vellgard {

/// Without a seed every getter gives 0, false or "".
class SeedPlayer {
 public:
  static SeedPlayer& Instance();
  static void Clear() { Instance() = {}; }

  void SetSeed(Hash seed) { seed_ = std::move(seed); }

  // "displayName" is read only when the record has no "name".
  std::string getName() const { return (field("name") ? field("name") : field("displayName")).toText(); }
  int getTvuid() const;
  int getGems() const { return field("gems").toInt(); }
  bool getInTestWorld() const { return field("inTestWorld").toBool(); }
  std::int64_t getMight() const { return field("might").toLong(); }
  void setMight(std::int64_t might) const;
  int getTitle() const { return field("title").toInt(); }
  std::int64_t getDatejoinUnixTime() const { return field("datejoinUnixTime").toLong(); }
  std::int64_t getTruceExpireUnixTime() const { return field("truceExpireUnixTime").toLong(); }
  std::int64_t getBeginnerProtectionExpireUnixTime() const {
    return field("beginnerProtectionExpireUnixTime").toLong();
  }

 private:
  // Looks the key up anew on each call. setMight also writes through the handle that this returns.
  Hash field(std::string_view key) const { return seed_.child("player").child(key); }

  Hash seed_;
};

}  // namespace vellgard
