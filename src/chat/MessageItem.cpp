#include "chat/MessageItem.h"

#include <limits>
#include <set>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatMenu.h"
#include "chat/ChatRows.h"
#include "chat/GoogleTrans.h"
#include "chat/PrivateChat.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GUIWordWrapHelper.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr float kMessageX = 24, kMessageWidth = 518;
/// A line with a button beside it starts under its author's name, rather than after a blank, and stops short of the
/// button.
constexpr float kActionMessageX = 48, kActionMessageWidth = 392;
/// What a request asks for stands right of the author's name.
constexpr float kRequestKindX = 200;

constexpr Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

/// The realm's refusals of a help that it will never take: this ruler helped already, or nobody asks for it any more.
constexpr char kHelpedAlready[] = "9191", kNeedsNoHelp[] = "9194";

/// The requests that the player has helped with in this run, so that their rows offer no second help.
std::set<std::string>& helpedRequests() {
  static std::set<std::string> helped;
  return helped;
}

/// One request, however many times its asker has called for it. A building keeps its place and a research its id from
/// one level to the next, so the level tells it from the call for the next level, which the ally may answer too.
std::string helpKey(const Hash& help) {
  return help["inviterId"].toText() + ":" + help["cityId"].toText() + ":" + help["type"].toText() + ":" +
         help["dataId"].toText() + ":" + help["dataLv"].toText();
}

}  // namespace

bool MessageItem::isOwn(const Hash& row) { return row["userid"].toInt() == Datas::Instance().tvuid(); }

// The chat's own ink: the colours of the shared palette darkened to read on parchment.
const Color MessageItem::colorSelfName = rgb(30, 164, 127);
const Color MessageItem::colorSelfMessage = rgb(30, 164, 127);
const Color MessageItem::colorNormalName = rgb(168, 104, 16);
const Color MessageItem::colorNormalMessage = rgb(58, 36, 16);
const Color MessageItem::colorWhisperName = rgb(132, 60, 196);
const Color MessageItem::colorWhisperMessage = rgb(132, 60, 196);
const Color MessageItem::colorOtherName = rgb(168, 90, 0);
const Color MessageItem::colorRequest = rgb(196, 60, 60);
const Color MessageItem::colorLevelRequirement = rgb(231, 76, 60);
const Color MessageItem::colorNoUser{0.49f, 0.49f, 0.49f, 1};
const Color MessageItem::colorException = rgb(200, 40, 40);
const Color MessageItem::colorRace1Name = rgb(71, 51, 44);
const Color MessageItem::colorRace2Name = rgb(71, 51, 44);
const Color MessageItem::colorRace1Message = rgb(99, 79, 61);
const Color MessageItem::colorRace2Message = rgb(99, 79, 61);

VG_DESCRIBE(MessageItem) {
  VG_FIELDS(userName, time, message, iconType, alliance, helpBg, translateOriginText, iconRules, chatRules, bgChatRules,
            lineRule, g_Badge, g_Badge2, g_Badge3, helpBtn, answerBtn, btnUserInfo, translateBtn, coorInMsgBtn,
            coorInMsgLine, btnBackground, picGlobal, picAlliance, picWhisper, picChancellor, picViceChancellor,
            picOfficer, picDefenseMinister, picDeputyDefenseMinister);
}

Picture MessageItem::changeIconForAlliance(int title) const {
  const Picture* const ranks[] = {&picChancellor, &picViceChancellor, &picOfficer, &picDefenseMinister,
                                  &picDeputyDefenseMinister};
  const Picture rank = title >= 1 && title <= 5 ? *ranks[title - 1] : Picture();
  return rank ? rank : picAlliance;
}

Picture MessageItem::GetIconForRace(int raceId) {
  return TextureMgr::instance().LoadLocalRaceTexture("icon_Race48", raceId);
}

void MessageItem::changeTextColor(Color name, Color text) {
  userName->SetTextColor(name);
  message->SetTextColor(text);
}

void MessageItem::changeColorForRace(int raceId) {
  constexpr int kElves = 2;
  if (raceId == kElves)
    changeTextColor(colorRace2Name, colorRace2Message);
  else
    changeTextColor(colorRace1Name, colorRace1Message);
}

void MessageItem::showHelpRequest(const Hash& help, std::string& text) {
  helpInfor = help;
  if (std::string words = ChatClient::helpText(help); !words.empty()) text = std::move(words);
  helpBg->SetVisible(true);
  if (helpedRequests().contains(helpKey(help))) return;
  helpBtn->SetVisible(true);
  helpBtn->txt = Datas::getArString("Common.Help");
  helpBtn->OnClick = guard([this](const Value&) { handleHelp(); });
}

void MessageItem::handleHelp() {
  const Hash help = helpInfor;
  const std::string key = helpKey(help);
  const Params values{help["inviterId"].toInt(), help["cityId"].toInt(), help["type"].toInt(),
                      help["dataId"].toInt(),    help["dataLv"].toInt(), help["dataType"].toInt()};
  LoomNet::reqGiveHelp(
      values,
      [help, key, item = Ref<MessageItem>(this)](const Hash& answer) {
        if (!answer["ok"].toBool()) return;
        helpedRequests().insert(key);
        if (item && item->helpInfor == help) item->helpBtn->SetVisible(false);
        if (const auto chat = MenuMgr::Instance().getChatMenu()) chat->giveHelpSuccess(help);
      },
      // Helped already, as from the ruler's other device, or no longer asked for: the realm takes no help for this
      // request again, so its rows offer none once the refusal is told.
      afterRefusalDialog([help, key, item = Ref<MessageItem>(this)](const std::string&, const std::string& code) {
        if (code != kHelpedAlready && code != kNeedsNoHelp) return;
        helpedRequests().insert(key);
        if (item && item->helpInfor == help) item->helpBtn->SetVisible(false);
      }));
}

void MessageItem::Init() {
  Super::Init();
  coorInMsgBtn->SetVisible(false);
  coorInMsgLine->SetVisible(false);
}

void MessageItem::SetRowData(const Value& data) {
  row = Hash::fromValue(data);
  if (!row) return;
  // Reset.
  translateMessageNum = 0;
  translateBtn->OnClick = guard([this](const Value&) { translateClick(); });
  translateOriginText->txt = Datas::getArString("Chat.Translate_Text1");
  btnBackground->OnClick = guard([this](const Value&) { handleClick(); });
  btnUserInfo->OnClick = guard([this](const Value&) { handleClick(); });
  g_isChatRules = g_isAllianceRequest = g_isAllianceBoss = g_isException = isDisplayAllianceName = false;
  g_isPrivateEdit = true;
  placeBadges();
  // Author.
  if (row.has("userid")) userId = row["userid"].toInt();
  if (row.has("username")) chatUserName = row["username"].toText();
  if (row.has("allianceID")) allianceId = row["allianceID"].toInt();
  alliance->txt = engine::Markup::escape(row["allianceName"].toText());
  isDisplayAllianceName = !alliance->txt.empty();
  for (Label* part : {&*helpBg}) part->SetVisible(false);
  for (Button* part : {&*helpBtn, &*answerBtn, &*btnUserInfo}) part->SetVisible(false);
  message->rect.x = kMessageX;
  message->rect.width = kMessageWidth;
  chatType = row["additionalInfo"].toText() == ChatType::CHAT_ALCRQANSWER ? std::string(ChatType::CHAT_ALCRQANSWER)
                                                                          : row["type"].toText();
  translateMessageText = row["message"].toText();

  const bool own = isOwn(row);
  const std::string& type = chatType;
  const bool block = type == ChatType::CHAT_RULE || type == ChatType::CHAT_AWARD || type == ChatType::CHAT_AWARD_DRAGON;
  for (Label* part : {&*bgChatRules, &*iconRules, &*chatRules}) part->SetVisible(block);
  for (Label* part : {&*userName, &*time, &*message, &*iconType}) part->SetVisible(!block);
  if (block) return blockLayout(type);

  // The author's name as it is shown: a player's own, isolated, unless the row is the game's and names itself.
  std::string name = engine::Markup::escape(row["username"].toText());
  std::string text = row["message"].toText();
  std::string when = row["time"].toText();
  Color nameColour = own ? colorSelfName : colorNormalName;
  Color textColour = own ? colorSelfMessage : colorNormalMessage;
  const Color requestColour = own ? colorSelfName : colorRequest;
  Picture icon;
  const auto noAlliance = [this] {
    isDisplayAllianceName = false;
    alliance->txt.clear();
  };
  if (type == ChatType::CHAT_ALLIANCEBOSS || type == ChatType::CHAT_ALCREQUEST) {
    g_isAllianceBoss = type == ChatType::CHAT_ALLIANCEBOSS;
    g_isAllianceRequest = !g_isAllianceBoss;
    if (g_isAllianceBoss) text = ChatClient::bossText(text);
    icon = changeIconForAlliance(row["title"].toInt());
    nameColour = textColour = requestColour;
    canClickChatItem = g_isAllianceRequest;
    message->rect.x = kActionMessageX;
    message->rect.width = kActionMessageWidth;
    answerBtn->SetVisible(true);
    answerBtn->txt = Datas::getArString("Common.Help");
    btnUserInfo->SetVisible(g_isAllianceRequest);
    const Hash shown = row;
    answerBtn->OnClick = [shown, boss = g_isAllianceBoss](const Value&) {
      if (boss) {
        // The campaign level that the invitation names. Another player writes the call, and one whose level is no
        // number leads to the alliance's bosses, as a call that names no boss does.
        constexpr int kAllianceBosses = 2;
        const auto level = Text::parseInteger(Text::split(shown["message"].toText(), ':').front());
        const bool named = level && *level >= kAllianceBosses && *level <= std::numeric_limits<int>::max();
        return MenuMgr::Instance().PushMenu("CampaignMenu", named ? int(*level) : kAllianceBosses, "trans_immediate");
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
    alliance->txt = Datas::getArString(g_isAllianceBoss                  ? "Common.InviteAlliance"
                                       : row["requestType"].toInt() == 1 ? "Alliance.ResourceRequest"
                                                                         : "Alliance.ReinforceRequest");
    isDisplayAllianceName = true;
    // The kind of request needs more room than an alliance's name.
    alliance->rect.x = kRequestKindX;
    alliance->rect.width = time->rect.x - alliance->rect.x - 4;
  } else if (type == ChatType::CHAT_ALCRQANSWER) {
    name = Datas::getArString("Common.Alliance");
    icon = changeIconForAlliance(row["title"].toInt());
    nameColour = textColour = requestColour;
    canClickChatItem = true;
    for (Label* badge : {&*g_Badge, &*g_Badge2, &*g_Badge3}) badge->SetVisible(false);
    noAlliance();
  } else if (type == ChatType::HELP_FOUNDER_INITIATE || type == ChatType::HELP_HELPER_CONFIRM) {
    icon = picAlliance;
    textColour = colorSelfMessage;
    canClickChatItem = false;
    helpBg->SetVisible(true);
    if (type == ChatType::HELP_HELPER_CONFIRM) {
      name = engine::Markup::escape(row.child("data")["inviterName"].toText());
      message->rect.x = kActionMessageX;
      message->rect.width = kActionMessageWidth;
      showHelpRequest(row.child("data"), text);
    } else {
      // Under the author's name, and ending where other lines end, inside the help row's card.
      message->rect.x = kActionMessageX;
      message->rect.width = kMessageX + kMessageWidth - message->rect.x;
    }
  } else if (type == ChatType::CHAT_NO_USER) {
    when.clear();
    text = engine::Markup::escape(row["to"].toText()) + " " + Datas::getArString("Chat.NotOnline");
    nameColour = textColour = colorNoUser;
    icon = picWhisper;
    canClickChatItem = false;
    noAlliance();
  } else if (type == ChatType::CHAT_LEVEL_REQUIREMENT || type == ChatType::CHAT_EXCEPTION) {
    g_isException = true;
    if (when.empty() || when == "0") when = ChatSelf::timeNow();
    text =
        type == ChatType::CHAT_EXCEPTION ? ChatClient::exceptionText(row) : Datas::getArString("Chat.LevelRequirement");
    name = Datas::getArString(row["username"].toText());
    nameColour = textColour = type == ChatType::CHAT_EXCEPTION ? colorException : colorLevelRequirement;
    canClickChatItem = false;
    noAlliance();
  } else if (type == ChatType::CHAT_GLOBLE) {
    canClickChatItem = !own;
    if (ChatClient::isConnectionNotice(row)) {
      when = ChatSelf::timeNow();
      icon = picGlobal;
    }
  } else if (type == ChatType::CHAT_WHISPER) {
    name = ChatClient::authorOf(row, name);
    nameColour = colorWhisperName;
    textColour = colorWhisperMessage;
    icon = picWhisper;
    canClickChatItem = !own;
    noAlliance();
  } else if (type == ChatType::CHAT_ALLIANCE || type == ChatType::CHAT_OFFICER) {
    icon = changeIconForAlliance(row["title"].toInt());
    canClickChatItem = !own;
    noAlliance();
  }
  userName->txt = name;
  time->txt = when;
  changeTextColor(nameColour, textColour);
  iconType->SetBackground(icon);
  iconType->SetVisible(static_cast<bool>(icon) && !g_isException);
  alliance->SetVisible(isDisplayAllianceName);
  if (isDisplayAllianceName && type == ChatType::CHAT_GLOBLE) alliance->txt = "(" + alliance->txt + ")";
  message->txt = text;
  commonLayout();
}

void MessageItem::Draw() {
  if (!visible) return;
  // A request that was called for again stands on several lines; helping on one answers them all.
  if (helpBtn->visible && helpInfor && helpedRequests().contains(helpKey(helpInfor))) helpBtn->SetVisible(false);
  const WidgetGroup group(*this);
  // The links take a press before the row under them does, where the message's letters are drawn.
  if (Gui::shapeSqueeze() != linkSqueeze) placeLinks();
  for (const Link& link : coorInMsgBtns) {
    if (link.button) link.button->Draw();
    if (link.line) link.line->Draw();
  }
  DrawFields();
}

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
    translateOriginText->txt = Datas::getArString("Chat.Translate_Text1");
    return showMessage(translateMessageText);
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
  translateOriginText->txt = la;
  showMessage(ChatClient::heardLine(text));
}

void MessageItem::showMessage(const std::string& text) {
  // A translation says its words in another order and length: its places are found and underlined anew.
  HandleCoorInMsg(SplitCoorInMsg(text));
  layout();
}

}  // namespace vellgard
