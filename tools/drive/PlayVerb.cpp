// Lets one journey take the steps of another.
#include "tools/drive/Verb.h"

namespace drive {

VG_VERB(play, "play FILE: takes the steps of another journey but for its options; it must not relaunch") {
  for (const Step& inner : Step::readAll(step.folder() / step.word(0))) {
    try {
      if (inner.verb() != "option") driver.run(inner);
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}:{}: {}\n  {}", step.word(0), inner.line(), inner.text(), failure.what()));
    }
  }
}

}  // namespace drive
