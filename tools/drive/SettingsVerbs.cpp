// What the player has switched on this device.
#include "engine/device/Preferences.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

VG_VERB(pref, "pref KEY VALUE|none: the game keeps that number under the key, or nothing") {
  const std::string& key = step.word(0);
  const std::string& wanted = step.word(1);
  const bool has = engine::preferences::has(key);
  const std::string stored = has ? std::to_string(engine::preferences::getInt(key, -1)) : "none";
  if (stored != wanted) throw Failure("the preference " + key + " is " + stored);
}

}  // namespace
}  // namespace drive
