// One chat line in a list of the chat screen or in an open conversation.
#pragma once

#include <optional>

#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;

/// A place on the world map written in a line.
struct MapPlace {
  int x = 0, y = 0;
  std::size_t first = 0, last = 0;  ///< Bytes of the text.
};

class MessageItem : public ListItem {
  VG_CLASS(MessageItem, ListItem)

 public:
  /// Two numbers of 1 to 800 joined by a comma or a full-width comma, with a blank or an end of text on each side.
  static std::vector<MapPlace> placesIn(const std::string& text);
  /// Puts blanks around each valid place that touches other text, so that it stands as a word.
  static std::string SplitCoorInMsg(const std::string& text);

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> userName, time, message, iconType, alliance, translateOriginText, chatRules, iconRules;
  Ref<Button> coorInMsgBtn, translateBtn, answerBtn;
  /// The whole row: a tap opens the author's profile.
  Ref<Button> btnBackground;
  /// With false the row takes no taps.
  void SetBeClick(bool on) { g_isPrivateEdit = on; }
  /// The icon of an alliance rank; the alliance's own for none.
  static Picture changeIconForAlliance(int title);

 private:
  /// An ally's request for help: its text, and the Help button while the player has not helped.
  void showHelpRequest(const Hash& help, std::string& text);
  void JumpToMapView(int x, int y);
  void handleClick();
  void translateClick();
  void callbackMessage(bool ok, const std::string& la, const std::string& text);

  Hash row;
  std::string translateMessageText;
  int translateMessageNum = 0;
  bool canClickChatItem = false;
  bool g_isPrivateEdit = true;
  int userId = 0, allianceId = 0;
  std::string chatUserName;
  std::optional<MapPlace> place;
};

}  // namespace vellgard
