// The HUD's chat ticker: the two latest messages.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "core/Global.h"
#include "engine/gui/Theme.h"
#include "hud/MainChrom.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr std::int64_t kTickerInterval = 1;
constexpr float kWordsLength = 434;

constexpr Color kOwnMessage{0, 0.3019608f, 0.26666668f, 1};
constexpr Color kRulerMessage{0.23529412f, 0.20784314f, 0.14901961f, 1};
constexpr Color kWhisper{0.41960785f, 0.13725491f, 0.52156866f, 1};

}  // namespace

// The HUD's own pair of lines, not forced: it is redrawn only for news or when a redraw is owed to
// it.
void MainChrom::UpdateChatText() { UpdateChatText(*chatText1, *chatText2, *chatIcon1, *chatIcon2, true, false); }

void MainChrom::UpdateChatText(Label& line1, Label& line2, Label& icon1, Label& icon2, bool isMainChrom,
                               bool forceUpdate) {
  // One counter serves the HUD and the other screens, so a pass for one also holds back the other,
  // forced or not, until the clock has moved on. After a pass at second 100, a call at 100 returns
  // and one at 101 goes through.
  if (GameMain::unixtime() - g_countForChattext < kTickerInterval) return;
  g_countForChattext = GameMain::unixtime();

  const bool bySocket = Datas::bChatSocket;
  const bool hasNews =
      bySocket ? SocketConnect::getInstance().isNeedUpdateMainchrom() : ChatData::getInstance().isNeedUpdateMainChrom();
  if (!hasNews && !isNeedSyncChat(isMainChrom) && !forceUpdate) return;

  std::vector<Hash> rows = bySocket ? SocketConnect::getInstance().generateMesForMainChrom(line1)
                                    : ChatData::getInstance().generateMesForMainChrom(line1);
  // Makes exactly two rows: further ones are cut off, and missing ones are added empty, so that
  // both indexes below exist.
  rows.resize(2);
  setChatData(line1, icon1, rows[0]);
  setChatData(line2, icon2, rows[1]);
  // With nothing said yet the ticker says so, on the HUD as at start and on the campaign map's strip alike, rather
  // than standing blank.
  if (line1.txt.empty() && line2.txt.empty()) {
    line1.txt = Datas::getArString("MainChrome.NoChat");
    line1.SetTextColor(engine::Theme::color("inkSoft"));
  }
  SyncChat(isMainChrom);
}

// The news is taken once but may be wanted on two pairs of lines. Whichever pair was just filled
// leaves a redraw owed to the other: after the HUD's pass, a call with `isMainChrom` false goes
// through without fresh news.
void MainChrom::SyncChat(bool isMainChrom) {
  isSyncMainChromChat = !isMainChrom;
  isSyncOtherText = isMainChrom;
}

void MainChrom::setChatData(Label& line, Label& icon, const Hash& row) const {
  const std::string type = row.child("type").toText();
  const int race = row.child("RaceId").toInt();
  const bool fromRuler = race == 1 || race == 2;
  // The ticker's label reads no markup, so the time's colour tag is taken off and the time shows plainly.
  std::string text = row.child("message").toText();
  // The opening tag has 15 characters and the closing one 8. "Bo: hi <color=#000000>12:30</color>"
  // has 35, with the tag at 7, so 35 - 7 - 15 - 8 = 5 are kept after it: "Bo: hi 12:30". The
  // search runs from the end, so an earlier tag in the message is left alone.
  if (const auto tag = text.rfind("<color=#000000>"); tag != std::string::npos && text.ends_with("</color>"))
    text = text.substr(0, tag) + text.substr(tag + 15, text.size() - tag - 15 - 8);
  line.txt = text;

  Picture channel;
  if (type == "globle" && !fromRuler) channel = TextureGlobal;
  if (type == "whisper") channel = TextureWhisper;
  if (ChatType::isAllianceKind(type)) channel = TextureAlliance;
  // A row of no known kind, such as an added empty one, sets an empty picture and so clears the
  // icon of the message before.
  icon.SetBackground(channel);

  Color color = blackColor;
  if (type == "whisper") color = kWhisper;
  if (type == "exception") color = redColor;
  if (type == "globle" || type == "alliance") {
    if (fromRuler) color = kRulerMessage;
    // Tested after the ruler's colour, so that the player's own message wins when both apply.
    // Whispers and exceptions never get here and keep theirs.
    if (row["UserId"].toInt() == Datas::Instance().tvuid()) color = kOwnMessage;
  }
  line.SetTextColor(color);
}

std::string MainChrom::calculateLength(const std::string& message) const {
  if (chatText1->GetWidth(message) <= kWordsLength) return message;
  // The dots are added after the clipping and are not counted in the 434.
  return _Global::GUIClipToWidth(chatText1->mystyle, message, kWordsLength) + "...";
}

void MainChrom::clickShowHideChat() {
  const bool shown = !btnChat->visible;
  btnChat->SetVisible(shown);
  for (const auto& part : {chatText, chatText1, chatText2, chatIcon1, chatIcon2}) part->SetVisible(shown);
  btnShowHideChat->image = shown ? downBtnTexture : upTexture;
  // The arrow moves by a step, not to a fixed place. With a height of 60 it goes from 700 to 640
  // on showing and back to 700 on hiding, so each showing must be matched by one hiding.
  btnShowHideChat->rect.y += shown ? -chatText->rect.height : chatText->rect.height;
  refreshBottomButtonPos();
}

void MainChrom::ShowChatBar() {
  // The click is a toggle, so without this test a call would close a bar that is already open.
  if (!btnChat->visible) clickShowHideChat();
}

}  // namespace vellgard
