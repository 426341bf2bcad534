// The rows of the dialogs in which the player picks amounts of resources to send or to give.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/BaseVO.h"

namespace vellgard {

class ResourceVO : public BaseVO {
 public:
  /// The most that may be chosen.
  virtual std::int64_t available() const { return owned; }
  virtual std::int64_t limited() const { return owned; }
  virtual void SetLimited(std::int64_t amount) { owned = amount; }

  int id = 0;
  std::int64_t owned = 0;
  std::string name;
  std::int64_t selectNum = 0;
};

/// A row with a limit of its own; a negative limit is none.
class ResourceV1 : public ResourceVO {
 public:
  ResourceV1() { id = -1; }
  explicit ResourceV1(const ResourceVO& row) : ResourceVO(row), limit(row.owned) {}

  std::int64_t available() const override { return limit < 0 ? owned : std::min(owned, limit); }
  std::int64_t limited() const override { return limit; }
  void SetLimited(std::int64_t amount) override { limit = amount; }

 private:
  std::int64_t limit = 0;
};

}  // namespace vellgard
