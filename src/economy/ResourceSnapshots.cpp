// The realm's figures as its answers bring them, which may be older than what the game already knows.
#include <algorithm>

#include "app/GameMain.h"
#include "economy/Resource.h"
#include "net/http/LoomNet.h"

namespace vellgard {

std::int64_t Resource::momentOfChanges() const {
  if (changesMoment && *changesMoment > 0) return *changesMoment;
  const std::int64_t answered = LoomNet::answerMoment();
  return answered > 0 ? answered : GameMain::unixtime();
}

void Resource::takeSnapshot(std::int64_t moment, const std::function<void()>& write) {
  const bool isKnown = moment > 0;
  // The realm answers in turn, so a later answer that is already written knows all that this one does.
  if (isKnown && moment < snapshotMoment) return;
  write();
  if (isKnown) snapshotMoment = moment;
  snapshotTurn = std::max(snapshotTurn, LoomNet::answerTurn());
  // The realm had made the changes of this moment and before; the later ones, such as a tear-down's refund that ended
  // while the answer was on its way, it had not.
  std::erase_if(countedAhead, [&](const CountedAhead& change) { return !isKnown || change.moment <= moment; });
  UpdateRecInfo();
  for (const CountedAhead& change : countedAhead) {
    store(change.type, change.amount, change.cityId);
    UpdateRecInfo();
  }
}

}  // namespace vellgard
