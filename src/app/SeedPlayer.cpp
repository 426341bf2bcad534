/*
 * Keeps the shared instance, takes the tvuid from Datas instead of the seed, and writes might back
 * into the seed.
 */
#include "app/SeedPlayer.h"

#include "app/Datas.h"

namespace vellgard {

SeedPlayer& SeedPlayer::Instance() {
  static SeedPlayer player;
  return player;
}

int SeedPlayer::getTvuid() const { return Datas::Instance().tvuid(); }

void SeedPlayer::setMight(std::int64_t might) const {
  // A seed without this leaf stays as it is; no entry is added.
  if (const Hash leaf = field("might")) leaf.setValue(might);
}

}  // namespace vellgard
