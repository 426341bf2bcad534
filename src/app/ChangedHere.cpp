/*
 * Puts changes and refreshes on one scale, the turns of the game's posts; latest and takenTurn
 * only ever rise.
 */
#include "app/ChangedHere.h"

#include <algorithm>

#include "net/http/LoomNet.h"

namespace vellgard {

bool ChangedHere::note() { return note(LoomNet::answerTurn()); }

bool ChangedHere::note(std::uint64_t turn) {
  if (turn == 0) {
    here = LoomNet::placeOfChangeHere();
    latest = std::max(latest, here);
    return true;
  }
  // After taken(7), a change from the answer to post 6 is refused, one from post 7 still noted.
  if (turn < takenTurn) return false;
  latest = std::max(latest, turn);
  return true;
}

bool ChangedHere::sinceAnswer() const { return since(LoomNet::answerTurn()); }

void ChangedHere::taken() { taken(LoomNet::answerTurn()); }

void ChangedHere::taken(std::uint64_t turn) { takenTurn = std::max(takenTurn, turn); }

}  // namespace vellgard
