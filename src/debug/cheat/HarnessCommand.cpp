/*
 * Reads the words after the command from left to right into launch settings and a scene name, then
 * schedules a restart into that scene. A later stage word replaces the scene of an earlier one,
 * and an unknown word throws before the launch is prepared.
 */
#include "debug/cheat/HarnessCommand.h"

#include "core/Text.h"
#include "debug/harness/AllianceWar_Debug.h"
#include "debug/harness/GameMain_Debug.h"
#include "engine/runtime/Task.h"
#include "net/http/LoomNet.h"

namespace vellgard::Cheat {
namespace {

/// The name of the server that the game signed in with.
std::string serverInUse() {
  const std::string address = LoomNet::getSelectedServer();
  // An address that matches no listed server gives an empty name.
  for (const ServerEntry& server : LoomNet::DebugServers())
    if (server.subDomain + server.mainDomain == address) return server.name;
  return {};
}

bool isStage(const std::string& word) { return word == "endless" || word == "war" || word == "gearskills"; }

}  // namespace

std::optional<std::string> HarnessCommand::Excute(const std::string& arguments) {
  GameMain_Debug::Launch launch;
  std::string scene = "Scenes/Harness";
  const std::vector<std::string> words = Text::split(Text::trim(arguments), ' ');
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].empty()) continue;
    if (words[i] == "connect") {
      launch.needConnectServ = true;
      // In "connect war" the next word is a stage, so the server stays empty; in "connect alpha
      // war" alpha is taken and skipped.
      if (i + 1 < words.size() && !isStage(words[i + 1])) launch.server = words[++i];
    } else if (words[i] == "endless") {
      scene = "Scenes/HarnessEndless";
    } else if (words[i] == "war") {
      scene = "Scenes/HarnessAllianceWar";
      // The next word is consumed only if it parses as a phase; otherwise the loop reads it as a
      // word of its own.
      if (i + 1 < words.size())
        if (const auto phase = AllianceWarDebugSeed::Parse(words[i + 1])) {
          AllianceWar_Debug::prepare(*phase);
          ++i;
        }
    } else if (words[i] == "gearskills") {
      scene = "Scenes/HarnessGearSkill";
    } else {
      throw CheatFailure("harness takes connect, a server, endless, war and its phase, and gearskills, not " +
                         words[i]);
    }
  }
  if (launch.needConnectServ && launch.server.empty()) launch.server = serverInUse();
  GameMain_Debug::prepare(launch);
  // After this frame, so that the chat screen that asked has finished with its line.
  GameMain& game = GameMain::instance();
  // The scene is captured by copy, because the task runs after this method's local variables are
  // gone.
  engine::tasks::schedule(game, "harness", 0, 0, [&game, scene] { game.restartInto(scene); });
  return "Opening the test stage " + scene.substr(scene.find('/') + 1);
}

}  // namespace vellgard::Cheat
