// Lead the push connection's boss packets to the controllers.
#pragma once

#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossSocketController.h"
#include "net/socket/Packet.h"

namespace vellgard {

/// Hands a payload, if there is one, to a controller that decodes it itself.
template <int opcode, class Controller, void (Controller::*receive)(const Payload&)>
class BossForwarder : public PacketHandler<opcode> {
 public:
  void Handle(const Payload& bytes) override {
    if (bytes) (Controller::instance().*receive)(bytes);
  }
};

using NewDragonBossInfoHandler = BossForwarder<NewPBOpcode::dragonBossInfo, DragonWorldBossController,
                                               &DragonWorldBossController::OkMsgGetWorldBossList>;
using NewPersonalBossInfoHandler = BossForwarder<NewPBOpcode::personalBossInfo, PersonalBossController,
                                                 &PersonalBossController::OkMsgGetPersonalBossList>;
using NewPersonalBossSummonHandler = BossForwarder<NewPBOpcode::personalBossSummon, PersonalBossController,
                                                   &PersonalBossController::OnBossSocketMsgReceive>;
using NewPersonalBossUpdateHandler = BossForwarder<NewPBOpcode::personalBossUpdate, PersonalBossController,
                                                   &PersonalBossController::OnBossSocketMsgReceive>;
using NewRallyBossInfoHandler = BossForwarder<NewPBOpcode::rallyBossInfo, RallyBossSocketController,
                                              &RallyBossSocketController::OkMsgGetRallyBossList>;
using NewRallyBossSummonHandler = BossForwarder<NewPBOpcode::rallyBossSummon, RallyBossSocketController,
                                                &RallyBossSocketController::OnBossSocketMsgReceive>;
using NewRallyBossUpdateHandler = BossForwarder<NewPBOpcode::rallyBossUpdate, RallyBossSocketController,
                                                &RallyBossSocketController::OnBossSocketMsgReceive>;

/// Unwraps the update of a dragon boss, or another player's march against one.
class NewBattleInfoHandler : public PacketHandler<NewPBOpcode::battleInfo> {
 public:
  enum BATTLE_TYPE { BATTLE_TYPE_BOSS = 4, BATTLE_TYPE_MARCH = 5 };

  void Handle(const Payload& bytes) override;
};

/// Unwraps a march against a rally boss: the player's own go to the war hall, the others to the map.
class NewRallyBossMarchHandler : public PacketHandler<NewPBOpcode::rallyBossMarch> {
 public:
  void Handle(const Payload& bytes) override;
};

}  // namespace vellgard
