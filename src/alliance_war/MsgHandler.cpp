/*
 * Unwraps a notice in two steps, the package first for its code and then the inner message that
 * the code names, and hands joins and departures to the controller, which updates the stored siege
 * and its screens.
 */
#include "alliance_war/MsgHandler.h"

#include "alliance_war/AllianceWarController.h"
#include "net/proto/wrproto_msg_awsiege.pb.h"
#include "net/proto/wrproto_msg_package.pb.h"

namespace vellgard {

void MsgHandler::Handle(const Payload& bytes) {
  const auto package = decodePayload<wrproto_msg_package::msg_package>(bytes);
  switch (package.msgcode()) {
    case PBOpcode::msg_awsiege_recall: {
      const auto recall = decodePayload<wrproto_msg_awsiege::msg_awsiege_recall>(package.mdata());
      // Only player and knight are filled in: this troop serves to find the listed one, whose own
      // row is then erased.
      AllianceWarController::Instance().OnSiegeLeft({.playerId = recall.fromplayerid(), .knightId = recall.knightid()});
      return;
    }
    case PBOpcode::msg_awsiege_join: {
      const auto join = decodePayload<wrproto_msg_awsiege::msg_awsiege_join>(package.mdata());
      // This troop itself becomes the row in the siege's list, so a field left out here would stay
      // at its default there until a whole siege answer replaces the list.
      AllianceWarController::Instance().OnSiegeJoin({.playerName = join.playername(),
                                                     .playerId = join.fromplayerid(),
                                                     .knightId = join.knightid(),
                                                     .knightName = join.knightname(),
                                                     .knigthLev = join.knightlevel(),
                                                     .cityId = join.fromcityid(),
                                                     .cityOrder = join.fromcityorder(),
                                                     .raceId = join.fromrace(),
                                                     .starLev = join.knightstar(),
                                                     .troopAmount = join.unitcount()});
      return;
    }
    default:
      return;
  }
}

}  // namespace vellgard
