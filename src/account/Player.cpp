/*
 * Keeps the session's seed and copies its player record into typed fields; init must run first,
 * since syncPlayerVO reads the stored seed.
 */
#include "account/Player.h"

namespace vellgard {

void PlayerVO::mergeDataFrom(const Hash& record) {
  BaseVO::mergeDataFrom(record);
  name = getString("name");
  sex = getInt("sex");
  prefix = getString("prefix");
  title = getInt("title");
}

void Player::init(const Hash& seed) {
  seed_ = seed;
  syncPlayerVO();
}

void Player::syncPlayerVO() {
  if (!playerVO_) playerVO_ = engine::makeShared<PlayerVO>();
  playerVO_->mergeDataFrom(seed_.child("player"));
}

}  // namespace vellgard
