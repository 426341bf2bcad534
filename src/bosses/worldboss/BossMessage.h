// The world boss's ticker: one coloured line every ten seconds from the event's chat, the board's leader and the
// boss's own taunts, and a new list asked for once the last one is used up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bosses/worldboss/WorldBossData.h"
#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"

namespace vellgard::WorldBoss {

class BossMessage : public engine::Component {
  VG_CLASS(BossMessage, engine::Component)

  static constexpr int kLines = 30;
  static constexpr float existTime = 10;

  /// The visible lines, newest at the bottom.
  Ref<engine::PaneLabel> textList;
  /// The strip behind the lines: it comes with the first line, and until then the foot of the pane stays clear.
  Ref<engine::PaneImage> textBack;
  Color msgColor_boss{1, 0.55f, 0.45f, 1}, msgColor_system{0.95f, 0.9f, 0.75f, 1}, msgColor_topPlayer{1, 0.8f, 0.2f, 1};
  float spanedTime = 0;
  float nextRequireTime = 30;
  std::vector<VO::BossMessageData> allMessages;
  std::function<void()> onAllMessagesUsed;
  int currentMessageIndex = -1;
  bool hasRequired = false;
  /// How many lines the list keeps in view.
  int shownLines = 4;
  /// The last line the ticker said, which the next list's first line of the boss must not repeat.
  std::string lastSaid_;

  /// `leaderLine` is the place of the line that names the board's leader, if the list has one.
  void ReceiveMessages(std::vector<VO::BossMessageData> newMessages, int leaderLine = -1);
  /// The board has a new leader: the line that names him, while still to come, names the new one.
  void RenameLeader(const std::string& text);
  void RegisterAllMessageUsed(std::function<void()> action) { onAllMessagesUsed = std::move(action); }
  /// The realm turned down the ask for a new list: the ticker goes on with the boss's own lines, list after list, and
  /// asks no more. A failed first ask leaves it to the first tick, which asks again.
  void MessagesRefused();
  void ClearMessages() { allMessages.clear(); }
  void LoopRequireMessage(float frameSeconds);
  void AutoPopMessage(const std::string& msgContent, int msgType);
  static std::string ConvertToHexColor(Color color);
  static std::string ConvertFloatToHex(float f);
  static float GetRandomRequireTime();
  /// The lines added so far, as the list shows them.
  const std::vector<std::string>& Shown() const { return shown_; }

  void Update() override;

 private:
  std::vector<std::string> shown_;
  int leaderLine_ = -1;
  bool refused_ = false;
};

}  // namespace vellgard::WorldBoss
