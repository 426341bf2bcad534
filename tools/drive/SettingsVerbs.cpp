// What the player has switched on this device.
#include "engine/device/Preferences.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

VG_VERB(pref, "pref KEY VALUE|none: the game keeps that number or text under the key, or nothing") {
  const std::string& key = step.word(0);
  const std::string& wanted = step.word(1);
  // Only digits and minus signs make a number: "-5" is read as an integer and compared in its
  // decimal form, while "1.5" is read and compared as text.
  const bool number = !wanted.empty() && wanted.find_first_not_of("-0123456789") == std::string::npos;
  std::string stored = "none";
  // An absent key leaves "none" in place, which is what a step wanting `none` matches.
  if (engine::preferences::has(key))
    stored = number ? std::to_string(engine::preferences::getInt(key, -1)) : engine::preferences::getString(key);
  if (stored != wanted) throw Failure("the preference " + key + " is " + stored);
}

}  // namespace
}  // namespace drive
