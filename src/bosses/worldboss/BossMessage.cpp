#include "bosses/worldboss/BossMessage.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"

namespace vellgard::WorldBoss {

VG_DESCRIBE(BossMessage) {
  VG_FIELDS(textList, textBack, msgColor_boss, msgColor_system, msgColor_topPlayer, shownLines);
}

void BossMessage::ReceiveMessages(std::vector<VO::BossMessageData> newMessages, int leaderLine) {
  hasRequired = false;
  allMessages = std::move(newMessages);
  leaderLine_ = leaderLine >= 0 && leaderLine < std::ssize(allMessages) ? leaderLine : -1;
  // The boss's own lines fill the list, each drawn anew; one that would repeat the line before it, or the last line
  // said of the list before when this one brings none, gives way to the next of the ten, so that the ticker never
  // says the same thing twice in a row.
  const auto dialogue = [](int line) { return Datas::getArString("WorldBoss.Dialogue" + std::to_string(line)); };
  while (allMessages.size() < kLines) {
    const int drawn = engine::random::range(1, 11);
    std::string line = dialogue(drawn);
    if (line == (allMessages.empty() ? lastSaid_ : allMessages.back().msgContent)) line = dialogue(drawn % 10 + 1);
    allMessages.push_back({0, std::move(line)});
  }
  currentMessageIndex = 0;
}

void BossMessage::MessagesRefused() {
  if (!hasRequired) return;
  refused_ = true;
  ReceiveMessages({});
}

void BossMessage::RenameLeader(const std::string& text) {
  if (leaderLine_ >= 0 && leaderLine_ >= currentMessageIndex && leaderLine_ < std::ssize(allMessages))
    allMessages[leaderLine_].msgContent = text;
}

void BossMessage::LoopRequireMessage(float frameSeconds) {
  if (spanedTime < nextRequireTime) {
    spanedTime += frameSeconds;
    return;
  }
  spanedTime = 0;
  nextRequireTime = existTime;
  if (currentMessageIndex >= 0 && currentMessageIndex < std::ssize(allMessages)) {
    const VO::BossMessageData& line = allMessages[currentMessageIndex++];
    lastSaid_ = line.msgContent;
    AutoPopMessage(line.msgContent, line.msgType);
    return;
  }
  // Once the realm has turned an ask down, the boss goes on with lines of his own, and the ticker asks no more until
  // the pane is opened again: a refusal asked again would be told again each time.
  if (refused_) return ReceiveMessages({});
  if (!hasRequired && onAllMessagesUsed) {
    hasRequired = true;
    onAllMessagesUsed();
  }
}

void BossMessage::AutoPopMessage(const std::string& msgContent, int msgType) {
  const Color color = msgType == 0 ? msgColor_boss : msgType == 2 ? msgColor_topPlayer : msgColor_system;
  shown_.push_back(fmt::format("{0}{1}\r\n", ConvertToHexColor(color), msgContent));
  if (std::ssize(shown_) > shownLines) shown_.erase(shown_.begin(), shown_.end() - shownLines);
  if (textBack) textBack->node().setActive(true);
  if (!textList) return;
  std::string text;
  // A line's colour runs to its end.
  for (const std::string& line : shown_) text += line.substr(0, line.size() - 2) + "[-]\n";
  if (!text.empty()) text.pop_back();
  textList->text = text;
}

std::string BossMessage::ConvertToHexColor(Color color) {
  return fmt::format("[{0}{1}{2}]", ConvertFloatToHex(color.r), ConvertFloatToHex(color.g), ConvertFloatToHex(color.b));
}

std::string BossMessage::ConvertFloatToHex(float f) { return fmt::format("{:02X}", std::clamp(int(f * 255), 0, 255)); }

float BossMessage::GetRandomRequireTime() { return float(engine::random::range(5, 15)); }

void BossMessage::Update() { LoopRequireMessage(engine::clock::deltaTime()); }

}  // namespace vellgard::WorldBoss
