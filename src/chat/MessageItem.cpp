#include "chat/MessageItem.h"

#include <cctype>
#include <limits>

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
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GUIWordWrapHelper.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr int kLeastPlace = 1, kMostPlace = 800;
constexpr std::size_t kLongestRun = 15;
constexpr float kMessageX = 24, kMessageWidth = 518;
/// A line with a button beside it starts under its author's name, rather than after a blank, and stops short of the
/// button.
constexpr float kActionMessageX = 48, kActionMessageWidth = 392;
/// What a request asks for stands right of the author's name.
constexpr float kRequestKindX = 200;
const char* const kLinkColour = "#2c70ae";
constexpr float kLinkLineHeight = 30;
/// How far below the letters' baseline a place's underline runs.
constexpr float kUnderlineDrop = 3;

unsigned char uchar(char c) { return static_cast<unsigned char>(c); }

constexpr Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

const std::regex& placePattern() {
  static const std::regex pattern("(\\d+)(,|\xEF\xBC\x8C)(\\d+)");
  return pattern;
}

/// Where the run of digits that continues a number by a comma at `at` ends, as in the ",567" of "1,234,567"; `at`
/// itself when no comma and digit stand there.
std::size_t afterChain(const std::string& text, std::size_t at) {
  static const std::regex continuation("^(,|\xEF\xBC\x8C)\\d+");
  std::smatch match;
  while (at < text.size() && std::regex_search(text.cbegin() + std::ptrdiff_t(at), text.cend(), match, continuation))
    at += std::size_t(match.length(0));
  return at;
}

/// Whether the character beside a place keeps it apart from the words around it: a blank, the bracket that closes
/// it in, as "(410,410)" does, or after it the mark that ends a sentence or a clause, as in "Who holds 402,398?",
/// unless a digit follows that mark and the figures run on.
bool opensPlace(char c) { return c == ' ' || c == '(' || c == '['; }
bool closesPlace(const std::string& text, std::size_t at) {
  const char c = text[at];
  if (c == ' ' || c == ')' || c == ']') return true;
  return std::string_view(".,;:!?").find(c) != std::string_view::npos &&
         (at + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1])));
}

bool validRun(const std::string& digits) {
  if (digits.size() > kLongestRun) return false;
  const long long value = std::stoll(digits);
  return value >= kLeastPlace && value <= kMostPlace;
}

/// The requests that the player has helped with in this run, so that their rows offer no second help.
std::set<std::string>& helpedRequests() {
  static std::set<std::string> helped;
  return helped;
}

/// One request, however many times its asker has called for it.
std::string helpKey(const Hash& help) {
  return help["inviterId"].toText() + ":" + help["cityId"].toText() + ":" + help["type"].toText() + ":" +
         help["dataId"].toText();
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
    // Two numbers that a third follows, as in 1,234,567, are a long number or a list, and no place.
    if (const std::size_t chainEnd = afterChain(spaced, end); chainEnd != end) {
      from = chainEnd;
      continue;
    }
    // A figure with a decimal comma and the letter of its thousands, millions or billions, as French writes "2,50m" of
    // gold, is an amount and no place.
    const auto letter = [&](std::size_t at) { return at < spaced.size() && std::isalpha(uchar(spaced[at])); };
    if (letter(end) && std::string_view("kmb").find(spaced[end]) != std::string_view::npos && !letter(end + 1)) {
      from = end;
      continue;
    }
    if (start > 0 && !opensPlace(spaced[start - 1])) {
      spaced.insert(start, " ");
      ++end;
    }
    if (end < spaced.size() && !closesPlace(spaced, end)) spaced.insert(end++, " ");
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
    const bool standsAlone =
        (first == 0 || opensPlace(text[first - 1])) && (last == text.size() || closesPlace(text, last));
    if (!standsAlone || !validRun(match[1].str()) || !validRun(match[3].str())) continue;
    places.push_back({std::stoi(match[1].str()), std::stoi(match[3].str()), first, last});
  }
  return places;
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
  LoomNet::reqGiveHelp(values, [help, key, item = Ref<MessageItem>(this)](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    helpedRequests().insert(key);
    if (item && item->helpInfor == help) item->helpBtn->SetVisible(false);
    if (const auto chat = MenuMgr::Instance().getChatMenu()) chat->giveHelpSuccess(help);
  });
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
  alliance->txt = row["allianceName"].toText();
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

  std::string name = row["username"].toText();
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
      name = row.child("data")["inviterName"].toText();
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
    text = row["to"].toText() + " " + Datas::getArString("Chat.NotOnline");
    nameColour = textColour = colorNoUser;
    icon = picWhisper;
    canClickChatItem = false;
    noAlliance();
  } else if (type == ChatType::CHAT_LEVEL_REQUIREMENT || type == ChatType::CHAT_EXCEPTION) {
    g_isException = true;
    if (when.empty() || when == "0") when = ChatSelf::timeNow();
    text =
        type == ChatType::CHAT_EXCEPTION ? ChatClient::exceptionText(row) : Datas::getArString("Chat.LevelRequirement");
    name = Datas::getArString(name);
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
    const std::string to = Datas::bChatSocket ? row["privateuserName"].toText() : row["to"].toText();
    name += " [" + Datas::getArString("Common.WhisperTo") + " " + to + "]";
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

void MessageItem::HandleCoorInMsg(const std::string& spaced) {
  // The links are this row's own copies, named for the journeys' paths.
  for (const Link& link : coorInMsgBtns) {
    if (link.button) engine::destroyNodeOf(link.button.get());
    if (link.line) engine::destroyNodeOf(link.line.get());
  }
  coorInMsgBtns.clear();
  if (!message->visible) return;
  const std::vector<MapPlace> places = placesIn(spaced);
  // Only the links are marked up: what a player typed is shown as he typed it.
  message->mystyle.text.markup = !places.empty();
  if (places.empty()) {
    message->txt = spaced;
    return;
  }
  std::string marked;
  std::size_t from = 0;
  for (const MapPlace& found : places) {
    marked += engine::Markup::escape(spaced.substr(from, found.first - from)) + "<color=" + kLinkColour + ">" +
              spaced.substr(found.first, found.last - found.first) + "</color>";
    from = found.last;
  }
  message->txt = marked + engine::Markup::escape(spaced.substr(from));
  // The underlines go where the label's own layout draws each place, however its lines break.
  const auto& padding = message->mystyle.padding;
  const auto layout =
      engine::TextLayout::of(message->txt, message->mystyle.text,
                             {message->rect.width - padding.horizontal(), engine::TextLayout::kUnbounded});
  for (const MapPlace& found : places) {
    Vec2 at{message->GetWidth(spaced.substr(0, found.first)), 0};
    float baseline = message->mystyle.lineHeight() * 3 / 4;
    // Where the place begins among the characters that the label shows, which are the line as typed.
    const auto start =
        static_cast<std::uint32_t>(engine::Markup::parse(spaced.substr(0, found.first), false).text.size());
    const auto glyph = std::ranges::find_if(layout->glyphs, [&](const auto& g) { return g.cluster >= start; });
    if (glyph != layout->glyphs.end()) {
      at = {glyph->position.x, glyph->position.y - layout->glyphs.front().position.y + layout->bounds.y};
      baseline = glyph->position.y - at.y;
    }
    at += Vec2{padding.left, padding.top};
    const float width = message->GetWidth(spaced.substr(found.first, found.last - found.first));
    Button& link = engine::clone(*coorInMsgBtn, &node());
    link.SetVisible(true);
    link.node().name = "coorInMsgBtn" + std::to_string(coorInMsgBtns.size() + 1);
    // It takes taps on the place and a little around it, as its padding stands out on either side.
    const auto& pad = link.mystyle.padding;
    link.rect = {message->rect.x + at.x - pad.left, message->rect.y + at.y - pad.top, width + pad.left + pad.right,
                 pad.top + pad.bottom + kLinkLineHeight};
    link.OnClick = guard([this, x = found.x, y = found.y](const Value&) { JumpToMapView(x, y); });
    // The underline is just as long as the place.
    Label& line = engine::clone(*coorInMsgLine, &node());
    line.SetVisible(true);
    line.node().name = "coorInMsgLine" + std::to_string(coorInMsgBtns.size() + 1);
    line.rect = {message->rect.x + at.x, message->rect.y + at.y + baseline + kUnderlineDrop, width,
                 coorInMsgLine->rect.height};
    coorInMsgBtns.push_back({Ref<Button>(&link), Ref<Label>(&line), found});
  }
}

void MessageItem::Draw() {
  if (!visible) return;
  // A request that was called for again stands on several lines; helping on one answers them all.
  if (helpBtn->visible && helpInfor && helpedRequests().contains(helpKey(helpInfor))) helpBtn->SetVisible(false);
  const WidgetGroup group(*this);
  // The links take a press before the row under them does.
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
  showMessage(text);
}

void MessageItem::showMessage(const std::string& text) {
  // A translation says its words in another order and length: its places are found and underlined anew.
  HandleCoorInMsg(SplitCoorInMsg(text));
  layout();
}

}  // namespace vellgard
