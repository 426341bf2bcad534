// The first scene: prepares the client, finds the server, and takes a new player through the story and the race choice.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "engine/render/Picture.h"
#include "tutorial/first_time/FTEDialog.h"

namespace vellgard {

class LoadingLabel;
class ServerPicker;

class Prelude : public Component {
  VG_CLASS(Prelude, Component)

 public:
  /// Selects a server and asks for its time; ignored while an earlier choice waits for its answer.
  void handleServerClick(const std::string& serverName);
  /// Whether the tester's server screen stands waiting for a choice.
  bool waitsForServer() const { return status == Status::ServerList && !lockServersBtn; }
  /// The loading screen takes over.
  void Release();
  /// The phone's game service tells who is signed in, or that nobody is.
  void GameCenter_AuthSuccess(const std::string& json);
  void GameCenter_AuthERROR(const std::string& message);

  /// The device's id on a platform that has none of its own.
  std::string mID;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnGuiPass() override;

 private:
  enum class Status { Starting, ServerList, Waiting, Story, RaceChoice };

  void InitNet();
  void requestServerTime();
  void refuseServerChoice(const std::string& message, const std::string& code);
  void firstGetServerTimeOk(const Hash& answer);
  bool asksGameServiceFirst();
  void takeServicePlayer(const std::string& playerId, const std::string& alias, const std::string& signature);
  void checkRaceAfterService();
  void checkRace();
  void onRaceAnswer(const Hash& answer);
  void onRaceError(const std::string& code);
  void StartPrelude();
  void HandleItemAction(const std::string& action);
  void displayNewRaces();
  void LoadNextLevel(int raceId);

  Status status = Status::Starting;
  bool lockServersBtn = false;
  bool retriedSilently = false;
  /// The phone's game service asked before the realm, then the realm about its player.
  enum class ServiceAsked { NotAsked, Waiting, Checking, Told };
  ServiceAsked serviceAsked = ServiceAsked::NotAsked;
  engine::Picture wholeBg;
  Ref<LoadingLabel> spinner;
  Ref<ServerPicker> serverPicker;
  Ref<Node> chooseRacePrefab;
  Ref<Node> chooseRaceStageObject;
  FTEDialog fteDlg;
  Hash storySteps;
  int curStep = 0;
};

}  // namespace vellgard
