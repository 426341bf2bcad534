#pragma once

// The player's own name and level, as the seed gave them at the last synchronisation.

#include "core/BaseVO.h"
#include "core/Singleton.h"

namespace vellgard {

class PlayerVO : public BaseVO {
 public:
  void mergeDataFrom(const Hash& record) override;
  int level() const { return title; }

  std::string name;
  int sex = 0;
  std::string prefix;
  std::string avatarurl;
  int avatarId = 0;
  int gems = 0;
  std::int64_t might = 0;
  int title = 0;
};

class Player : public engine::Tracked {
 public:
  static Player& getInstance() { return PerSession<Player>::get(); }

  void init(const Hash& seed);
  void syncPlayerVO();
  /// Empty before the first synchronisation.
  const engine::Shared<PlayerVO>& playerVO() const { return playerVO_; }
  /// The level that gates the offers for gems: as of the last synchronisation, 0 before the first.
  int level() const { return playerVO_ ? playerVO_->level() : 0; }

 private:
  Hash seed_;
  engine::Shared<PlayerVO> playerVO_;
};

}  // namespace vellgard
