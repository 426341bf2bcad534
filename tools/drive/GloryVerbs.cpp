// The way into the glory badges for journeys.
#include "account/PlayerInfo.h"
#include "tools/drive/Verb.h"

VG_VERB(badges, "badges: opens the choice among the glory badges that the realm lists") {
  using namespace vellgard;
  PlayerInfo::OpenGlorySetting();
  driver.settle();
}
