// Lets one journey take the steps of another.
#include "tools/drive/Verb.h"

namespace drive {

/// The options of a played journey that it is played in, as a French or a tablet's journey, unless the journey that
/// plays it gives its own: the rest are the player's, so that a journey can be played on another platform.
bool takesOption(const Driver& driver, const Step& option) {
  const std::string& name = option.word(0);
  return (name == "language" || name == "size") && !driver.optionGiven(name);
}

VG_VERB(play,
        "play FILE: takes the steps of another journey; of its options only its language and size, where this journey "
        "gives none of its own, and before the game starts, as a journey does; it must not relaunch") {
  for (const Step& inner : Step::readAll(step.folder() / step.word(0))) {
    try {
      if (inner.verb() != "option" || takesOption(driver, inner)) driver.run(inner);
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}:{}: {}\n  {}", step.word(0), inner.line(), inner.text(), failure.what()));
    }
  }
}

}  // namespace drive
