// One chat line in a list of the chat screen or in an open conversation. It grows with its text.
#pragma once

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
  /// The line's first `characters` (in UTF-16 units), cut short of a number that the cut would split: what is left
  /// of "123,456", "1,234,567" or "2,50m" could read as a place that the line never named.
  static std::string cutClearOfPlaces(const std::string& text, int characters);

  // Colours of the names and lines, on the parchment of the chat.
  static const Color colorSelfName, colorSelfMessage, colorNormalName, colorNormalMessage, colorWhisperName,
      colorWhisperMessage, colorOtherName, colorRequest, colorLevelRequirement, colorNoUser, colorException,
      colorRace1Name, colorRace2Name, colorRace1Message, colorRace2Message;
  static Picture GetIconForRace(int raceId);
  static Color GetColorForRace(int raceId) { return colorNormalName; }
  static Color GetColorForWhisper(int raceId) { return colorWhisperName; }
  static Color GetColorForSelf(int raceId) { return colorSelfName; }
  /// The icon of an alliance rank; the alliance's own for none.
  Picture changeIconForAlliance(int title) const;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  /// With false the row takes no taps.
  void SetBeClick(bool on) { g_isPrivateEdit = on; }
  std::size_t linkCount() const { return coorInMsgBtns.size(); }
  /// Where the link of the place at that position in reading order takes taps and draws its underline.
  Rect linkPlace(std::size_t index) const { return coorInMsgBtns.at(index).button->rect; }
  /// The underline of that place.
  Rect linkLine(std::size_t index) const { return coorInMsgBtns.at(index).line->rect; }
  const std::string& type() const { return chatType; }
  int uid() const { return userId; }
  /// Measures the message again after its text changed, and has the screen lay its lists out again.
  void layout();
  void changeTextColor(Color name, Color text);
  void changeColorForRace(int raceId);

  Ref<Label> userName, time, message, iconType, alliance, helpBg, translateOriginText;
  Ref<Label> iconRules, chatRules, bgChatRules, lineRule;
  Ref<Label> g_Badge, g_Badge2, g_Badge3;
  Ref<Button> helpBtn, answerBtn, btnUserInfo, translateBtn;
  /// The templates of a link on a place in the message, and of the line drawn under the place.
  Ref<Button> coorInMsgBtn;
  Ref<Label> coorInMsgLine;
  /// The whole row: a tap opens the author's profile.
  Ref<Button> btnBackground;
  /// The icons of the channels and of the alliance's ranks.
  Picture picGlobal, picAlliance, picWhisper, picChancellor, picViceChancellor, picOfficer, picDefenseMinister,
      picDeputyDefenseMinister;

 private:
  static bool isOwn(const Hash& row);
  void placeBadges();
  void blockLayout(const std::string& kind);
  void commonLayout();
  void sizeRow(bool leastForHelp);
  /// Marks the places of the message as links to the map.
  void HandleCoorInMsg(const std::string& spaced);
  /// Shows a text in the message, with the links of the places that it names where it names them now.
  void showMessage(const std::string& text);
  /// An ally's request for help: its text, and the Help button while the player has not helped.
  void showHelpRequest(const Hash& help, std::string& text);
  void handleHelp();
  void JumpToMapView(int x, int y);
  void handleClick();
  void translateClick();
  void callbackMessage(bool ok, const std::string& la, const std::string& text);

  Hash row;
  std::string chatType;
  std::string translateMessageText;
  int translateMessageNum = 0;
  Hash helpInfor;
  /// Sets the links where the message's letters are drawn when they shrink by `squeeze` towards their lines' anchors.
  void placeLinks();
  struct Link {
    Ref<Button> button;
    Ref<Label> line;
    MapPlace place;
    /// As the message lays its text out, in the label's own coordinates: the place's first letter at the top of its
    /// line, the baseline below that, its width, and the anchor of its line.
    Vec2 at, anchor;
    float baseline = 0, width = 0;
  };
  Vec2 linkSqueeze{1, 1};
  std::vector<Link> coorInMsgBtns;
  /// The most characters of a line that the message shows, as its template cuts them; -1 until first read.
  int longestShown = -1;
  bool g_isChatRules = false, g_isAllianceRequest = false, g_isAllianceBoss = false, g_isException = false;
  bool canClickChatItem = false;
  bool isDisplayAllianceName = false;
  bool g_isPrivateEdit = true;
  int userId = 0, allianceId = 0;
  std::string chatUserName;
};

}  // namespace vellgard
