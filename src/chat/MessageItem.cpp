#include "chat/MessageItem.h"

#include <regex>
#include <set>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatMenu.h"
#include "chat/ChatRows.h"
#include "chat/GoogleTrans.h"
#include "chat/PrivateChat.h"
#include "core/Global.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr int kLeastPlace = 1, kMostPlace = 800;
constexpr std::size_t kLongestRun = 15;

constexpr Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
constexpr Color colorSelf = rgb(30, 164, 127);
constexpr Color colorNormalName = rgb(168, 104, 16);
constexpr Color colorNormalMessage = rgb(58, 36, 16);
constexpr Color colorWhisper = rgb(132, 60, 196);
constexpr Color colorRequest = rgb(196, 60, 60);
constexpr Color colorLevelRequirement = rgb(231, 76, 60);
constexpr Color colorNoUser{0.49f, 0.49f, 0.49f, 1};
constexpr Color colorException = rgb(200, 40, 40);
constexpr const char* kLinkColour = "#2a62c9";

const std::regex& placePattern() {
  static const std::regex pattern("(\\d+)(,|\xEF\xBC\x8C)(\\d+)");
  return pattern;
}

bool validRun(const std::string& digits) {
  if (digits.size() > kLongestRun) return false;
  const long long value = std::stoll(digits);
  return value >= kLeastPlace && value <= kMostPlace;
}

/// Text that markup leaves as it is: the characters that open a tag are replaced by look-alikes.
std::string plain(const std::string& text) {
  return Text::replaceAll(Text::replaceAll(text, "<", "\xE2\x80\xB9"), "[", "\xEF\xBC\xBB");
}

bool isOwn(const Hash& row) { return row["userid"].toInt() == Datas::Instance().tvuid(); }

/// The requests that the player has helped with in this run, so that their rows offer no second help.
std::set<std::string>& helpedRequests() {
  static std::set<std::string> helped;
  return helped;
}

}  // namespace

VG_DESCRIBE(MessageItem) {
  VG_FIELDS(userName, time, message, iconType, alliance, translateOriginText, chatRules, iconRules, coorInMsgBtn,
            translateBtn, answerBtn, btnBackground);
}

std::string MessageItem::SplitCoorInMsg(const std::string& text) {
  std::string spaced = text;
  std::size_t from = 0;
  std::smatch match;
  while (from < spaced.size() &&
         std::regex_search(spaced.cbegin() + std::ptrdiff_t(from), spaced.cend(), match, placePattern())) {
    const std::size_t start = from + std::size_t(match.position(0));
    const std::size_t comma = from + std::size_t(match.position(2));
    if (!validRun(match[1].str()) || !validRun(match[3].str())) {
      // The second number may begin a place of its own.
      from = comma + std::size_t(match.length(2));
      continue;
    }
    std::size_t end = start + std::size_t(match.length(0));
    if (start > 0 && spaced[start - 1] != ' ') {
      spaced.insert(start, " ");
      ++end;
    }
    if (end < spaced.size() && spaced[end] != ' ') spaced.insert(end++, " ");
    from = end;
  }
  return spaced;
}

std::vector<MapPlace> MessageItem::placesIn(const std::string& text) {
  std::vector<MapPlace> places;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placePattern()); it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    const auto first = std::size_t(match.position(0));
    const std::size_t last = first + std::size_t(match.length(0));
    const bool standsAlone = (first == 0 || text[first - 1] == ' ') && (last == text.size() || text[last] == ' ');
    if (!standsAlone || !validRun(match[1].str()) || !validRun(match[3].str())) continue;
    places.push_back({std::stoi(match[1].str()), std::stoi(match[3].str()), first, last});
  }
  return places;
}

Picture MessageItem::changeIconForAlliance(int title) {
  static constexpr const char* kRanks[] = {"chat_rank_chancellor", "chat_rank_vice_chancellor", "chat_rank_officer",
                                           "chat_rank_defense_minister", "chat_rank_deputy_defense_minister"};
  const Picture rank = title >= 1 && title <= 5 ? Picture::find(kRanks[title - 1]) : Picture();
  return rank ? rank : Picture::find("hud_chat_alliance");
}

void MessageItem::showHelpRequest(const Hash& help, std::string& text) {
  const std::string kind = help["type"].toText();
  const std::string object = kind == "1"   ? Datas::getArString("buildingName.b" + help["dataType"].toText())
                             : kind == "2" ? Datas::getArString("techName.t" + help["dataType"].toText())
                                           : std::string();
  if (!object.empty()) text = Datas::getArString("AllianceHelp.PleaseHelpMe", {help["dataLv"].toText(), object});
  const std::string key =
      help["inviterId"].toText() + ":" + help["cityId"].toText() + ":" + kind + ":" + help["dataId"].toText();
  if (helpedRequests().contains(key)) return;
  answerBtn->SetVisible(true);
  answerBtn->txt = Datas::getArString("Common.Help");
  answerBtn->OnClick = [help, key, item = Ref<MessageItem>(this)](const Value&) {
    const Params values{help["inviterId"].toInt(), help["cityId"].toInt(), help["type"].toInt(),
                        help["dataId"].toInt(),    help["dataLv"].toInt(), help["dataType"].toInt()};
    LoomNet::reqGiveHelp(values, [help, key, item](const Hash& answer) {
      if (!answer["ok"].toBool()) return;
      helpedRequests().insert(key);
      // The row may show another line by now.
      if (item && item->row.child("data")["dataId"].toText() == help["dataId"].toText() &&
          item->row.child("data")["inviterId"].toText() == help["inviterId"].toText())
        item->answerBtn->SetVisible(false);
      if (const auto chat = MenuMgr::Instance().getMenu("ChatMenu").as<ChatMenu>()) chat->giveHelpSuccess(help);
    });
  };
}

void MessageItem::Init() {
  Super::Init();
  coorInMsgBtn->SetVisible(false);
}

void MessageItem::SetRowData(const Value& data) {
  row = Hash::fromValue(data);
  if (!row) return;
  translateMessageNum = 0;
  place.reset();
  g_isPrivateEdit = true;
  btnBackground->OnClick = guard([this](const Value&) { handleClick(); });
  if (row.has("userid")) userId = row["userid"].toInt();
  if (row.has("username")) chatUserName = row["username"].toText();
  if (row.has("allianceID")) allianceId = row["allianceID"].toInt();
  coorInMsgBtn->SetVisible(false);
  answerBtn->SetVisible(false);
  const std::string type = row.has("additionalInfo") && row["additionalInfo"].toText() == ChatType::CHAT_ALCRQANSWER
                               ? std::string(ChatType::CHAT_ALCRQANSWER)
                               : row["type"].toText();
  const bool own = isOwn(row);
  std::string name = row["username"].toText();
  std::string text = row["message"].toText();
  std::string when = row["time"].toText();
  Color nameColour = own ? colorSelf : colorNormalName;
  Color textColour = own ? colorSelf : colorNormalMessage;
  Picture icon;
  canClickChatItem = !own;
  const bool block = type == ChatType::CHAT_RULE || type == ChatType::CHAT_AWARD || type == ChatType::CHAT_AWARD_DRAGON;
  alliance->SetVisible(false);
  chatRules->SetVisible(block);
  iconRules->SetVisible(block);
  for (Label* part : {&*userName, &*time, &*message, &*iconType}) part->SetVisible(!block);
  if (block) {
    canClickChatItem = false;
    translateBtn->SetVisible(false);
    translateOriginText->SetVisible(false);
    if (type == ChatType::CHAT_RULE) {
      iconRules->SetTileName("ui_chat_npc");
      chatRules->txt = Datas::getArString("Chat.ChatRules") + ": " + Datas::getArString("Chat.Rules");
      chatRules->SetTextColor(rgb(168, 90, 0));
    } else {
      iconRules->SetTileName(type == ChatType::CHAT_AWARD ? "i" + row["itemId"].toText() : "dragon_Reward");
      chatRules->txt = text;
      chatRules->SetTextColor(colorException);
    }
    return;
  }
  if (type == ChatType::CHAT_WHISPER) {
    const std::string to = Datas::bChatSocket ? row["privateuserName"].toText() : row["to"].toText();
    name += " [" + Datas::getArString("Common.WhisperTo") + " " + to + "]";
    nameColour = textColour = colorWhisper;
    icon = Picture::find("hud_chat_whisper");
  } else if (type == ChatType::CHAT_NO_USER) {
    when.clear();
    text = row["to"].toText() + " " + Datas::getArString("Chat.NotOnline");
    nameColour = textColour = colorNoUser;
    icon = Picture::find("hud_chat_whisper");
    canClickChatItem = false;
  } else if (type == ChatType::CHAT_LEVEL_REQUIREMENT || type == ChatType::CHAT_EXCEPTION) {
    if (when.empty() || when == "0") when = ChatSelf::timeNow();
    text =
        type == ChatType::CHAT_EXCEPTION ? ChatClient::exceptionText(row) : Datas::getArString("Chat.LevelRequirement");
    name = Datas::getArString(name);
    nameColour = textColour = type == ChatType::CHAT_EXCEPTION ? colorException : colorLevelRequirement;
    canClickChatItem = false;
  } else if (type == ChatType::HELP_HELPER_CONFIRM) {
    icon = changeIconForAlliance(row["title"].toInt());
    showHelpRequest(row.child("data"), text);
  } else if (type == ChatType::CHAT_ALLIANCE || type == ChatType::CHAT_OFFICER ||
             type == ChatType::HELP_FOUNDER_INITIATE) {
    icon = type == ChatType::HELP_FOUNDER_INITIATE ? Picture::find("hud_chat_alliance")
                                                   : changeIconForAlliance(row["title"].toInt());
    if (type == ChatType::HELP_FOUNDER_INITIATE) {
      textColour = colorSelf;
      canClickChatItem = false;
    }
  } else if (type == ChatType::CHAT_ALLIANCEBOSS || type == ChatType::CHAT_ALCREQUEST ||
             type == ChatType::CHAT_ALCRQANSWER) {
    icon = changeIconForAlliance(row["title"].toInt());
    if (type == ChatType::CHAT_ALLIANCEBOSS) text = ChatClient::bossText(text);
    if (type != ChatType::CHAT_ALCRQANSWER) {
      answerBtn->SetVisible(true);
      answerBtn->txt = Datas::getArString("Common.Help");
      const Hash shown = row;
      answerBtn->OnClick = [shown, type](const Value&) {
        if (type == ChatType::CHAT_ALLIANCEBOSS) {
          // The campaign level that the invitation names.
          const std::string level = Text::split(shown["message"].toText(), ':').front();
          return MenuMgr::Instance().PushMenu("CampaignMenu", Global::INT32(level), "trans_immediate");
        }
        Hash march{{"x", shown["requestX"].toInt()},
                   {"y", shown["requestY"].toInt()},
                   {"requestUser", shown["username"].toText()},
                   {"requestId", shown["requestId"].toInt()}};
        if (shown["requestType"].toInt() == 1) {
          march.set("type", 1);
          march.set("res", shown["res"].toLong());
          march.set("resArr", shown["resArr"].toText());
        } else {
          march.set("type", 2);
        }
        MenuMgr::Instance().PushMenu("MarchMenu", march.toValue(), "trans_pop");
      };
      alliance->txt = Datas::getArString(type == ChatType::CHAT_ALLIANCEBOSS ? "Common.InviteAlliance"
                                         : shown["requestType"].toInt() == 1 ? "Alliance.ResourceRequest"
                                                                             : "Alliance.ReinforceRequest");
      alliance->SetVisible(true);
    }
    if (type == ChatType::CHAT_ALCRQANSWER) name = Datas::getArString("Common.Alliance");
    if (!own) nameColour = textColour = colorRequest;
    canClickChatItem = type != ChatType::CHAT_ALLIANCEBOSS;
  } else if (type == ChatType::CHAT_GLOBLE) {
    if (text == Datas::getArString("Chat.ConnectOK") && name == Datas::getArString("Chat.ExceptionName")) {
      when = ChatSelf::timeNow();
      icon = Picture::find("hud_chat_world");
      canClickChatItem = false;
    }
  }
  if (!row["allianceName"].toText().empty() && type == ChatType::CHAT_GLOBLE) {
    alliance->txt = "(" + row["allianceName"].toText() + ")";
    alliance->SetVisible(true);
  }
  translateMessageText = text;
  userName->txt = name;
  userName->SetTextColor(nameColour);
  time->txt = when;
  iconType->SetBackground(icon);
  iconType->SetVisible(static_cast<bool>(icon));
  message->SetTextColor(textColour);
  // A place on the map becomes a link to it.
  const std::string spaced = SplitCoorInMsg(text);
  const std::vector<MapPlace> places = placesIn(spaced);
  // Only the links are marked up: what a player typed is shown as he typed it.
  message->mystyle.text.markup = !places.empty();
  if (places.empty()) {
    message->txt = spaced;
  } else {
    place = places.front();
    std::string marked;
    std::size_t from = 0;
    for (const MapPlace& found : places) {
      marked += plain(spaced.substr(from, found.first - from)) + "<color=" + kLinkColour + ">" +
                spaced.substr(found.first, found.last - found.first) + "</color>";
      from = found.last;
    }
    message->txt = marked + plain(spaced.substr(from));
    const float before = message->GetWidth(spaced.substr(0, place->first));
    const float width = message->GetWidth(spaced.substr(place->first, place->last - place->first));
    coorInMsgBtn->rect = {message->rect.x + std::min(before, message->rect.width - width), message->rect.y, width + 8,
                          40};
    coorInMsgBtn->SetVisible(true);
    coorInMsgBtn->OnClick = guard([this, x = place->x, y = place->y](const Value&) { JumpToMapView(x, y); });
  }
  // Other players' lines can be translated.
  const bool offerTranslation = canClickChatItem && !own && !answerBtn->visible && GoogleTrans::instance().isOn();
  translateBtn->SetVisible(offerTranslation);
  translateOriginText->SetVisible(offerTranslation);
  translateOriginText->txt = Datas::getArString("Chat.Translate_Text1");
  translateBtn->OnClick = guard([this](const Value&) { translateClick(); });
}

void MessageItem::Draw() { Super::Draw(); }

void MessageItem::handleClick() {
  if (!g_isPrivateEdit) return;
  InputBox::OutInputBox_OnPop();
  if (!canClickChatItem) return;
  openChatProfile(userId, chatUserName, allianceId);
}

void MessageItem::JumpToMapView(int x, int y) {
  MenuMgr::Instance().pop2Menu("MainChrom");
  GameMain::instance().gotoMap(x, y);
}

void MessageItem::translateClick() {
  ++translateMessageNum;
  if (translateMessageNum % 2 == 0) {
    message->txt = translateMessageText;
    translateOriginText->txt = Datas::getArString("Chat.Translate_Text1");
    return;
  }
  GoogleTrans::instance().Trans(
      translateMessageText,
      guard([this](bool ok, const std::string& la, const std::string& text) { callbackMessage(ok, la, text); }));
}

void MessageItem::callbackMessage(bool ok, const std::string& la, const std::string& text) {
  if (!ok) {
    --translateMessageNum;
    MenuMgr::Instance().PushMessage(Datas::getArString("Error.err_67"));
    return;
  }
  message->txt = text;
  translateOriginText->txt = la;
}

}  // namespace vellgard
