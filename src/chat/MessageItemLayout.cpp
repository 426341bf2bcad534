// How a chat row lays itself out: a notice's block beside its icon, or the name with its badges over the message,
// the translation's line below it, and the row as tall as what it shows.
#include <algorithm>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "chat/ChatMenu.h"
#include "chat/ChatRows.h"
#include "chat/GoogleTrans.h"
#include "chat/MessageItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

/// Below the name, and between the message and what follows it.
constexpr float kNameGap = 4, kMessageMargin = 10, kTranslationLine = 40, kHelpLeast = 70;
constexpr float kBadgeGap = 6, kBadgeStep = 36, kAllianceGap = 4;
constexpr float kRuleHeight = 2;
constexpr float kHalfSeen = 0.5f;
const char* const kEmptyBadge = "Textures/UI/decoration/glory_empty_icon";

}  // namespace

void MessageItem::placeBadges() {
  const std::string badges[] = {row["gloryBadge"].toText(), row["gloryBadge2"].toText(), row["gloryBadge3"].toText()};
  // A row without badges, or whose author wears none, shows no empty places.
  const bool shown = std::ranges::any_of(badges, [](const std::string& badge) { return !badge.empty(); });
  int index = 0;
  for (Label* badge : {&*g_Badge, &*g_Badge2, &*g_Badge3}) {
    const std::string& name = badges[index++];
    const Picture worn = name.empty() ? Picture() : Picture::find(name);
    badge->SetVisible(shown);
    badge->SetBackground(worn ? worn : Picture::load(kEmptyBadge));
    badge->alphaEnable = !worn;
    badge->alpha = worn ? 1 : kHalfSeen;
  }
}

void MessageItem::blockLayout(const std::string& kind) {
  g_isChatRules = true;
  isDisplayAllianceName = false;
  alliance->SetVisible(false);
  translateBtn->SetVisible(false);
  translateOriginText->SetVisible(false);
  for (Label* badge : {&*g_Badge, &*g_Badge2, &*g_Badge3}) badge->SetVisible(false);
  float margin = 0;
  if (kind == ChatType::CHAT_RULE) {
    iconRules->rect = {30, 0, 118, 119};
    iconRules->SetTileName("ui_chat_npc");
    chatRules->txt = captioned("Chat.ChatRules", Datas::getArString("Chat.Rules"));
    chatRules->SetTextColor(colorOtherName);
    margin = 12;
  } else {
    iconRules->rect = {38, 5, 100, 100};
    iconRules->SetTileName(kind == ChatType::CHAT_AWARD ? "i" + row["itemId"].toText() : "dragon_Reward");
    chatRules->txt = row["message"].toText();
    chatRules->SetTextColor(colorException);
    margin = 22;
  }
  const float textHeight = chatRules->GetTxtHeight();
  const float iconHeight = iconRules->rect.height;
  chatRules->rect.height = textHeight;
  if (textHeight <= iconHeight) {
    bgChatRules->rect.height = iconHeight;
    rect.height = iconHeight + margin;
    chatRules->rect.y = (iconHeight - textHeight) / 2;
    lineRule->rect.y = iconRules->rect.y + iconHeight + 5;
  } else {
    bgChatRules->rect.height = textHeight;
    rect.height = textHeight + 12;
    iconRules->rect.y = (textHeight - iconHeight) / 2;
    lineRule->rect.y = chatRules->rect.y + textHeight + 5;
  }
  lineRule->rect.height = kRuleHeight;
  btnBackground->rect.height = rect.height;
}

void MessageItem::commonLayout() {
  if (ChatClient::isConnectionNotice(row)) canClickChatItem = false;
  userName->rect.height = userName->GetTxtHeight();
  message->rect.y = userName->rect.y + userName->rect.height + kNameGap;
  // A help row's card begins below the name, with its message a margin inside it.
  if (helpBg->visible) message->rect.y += kMessageMargin;
  helpBg->rect.y = message->rect.y - kMessageMargin;
  // A name with no alliance after it, as a whisper's with its addressee, has the room up to the time but for its
  // badges', rather than its usual share of the line.
  if (!alliance->visible && !g_isAllianceRequest && !g_isAllianceBoss) {
    const auto badges = std::ranges::count_if(std::initializer_list<Label*>{&*g_Badge, &*g_Badge2, &*g_Badge3},
                                              [](const Label* badge) { return badge->visible; });
    userName->rect.width = std::max(
        userName->rect.width, time->rect.x - kAllianceGap - userName->rect.x - static_cast<float>(badges) * kBadgeStep);
  }
  // The badges follow the name, as far as its label reaches.
  float badgeX = userName->rect.x + std::min(userName->GetWidth(), userName->rect.width) + kBadgeGap;
  for (Label* badge : {&*g_Badge, &*g_Badge2, &*g_Badge3}) {
    badge->rect.x = badgeX;
    badgeX += kBadgeStep;
  }
  // The author's alliance takes what room the name and its badges leave before the time, so that a short name does
  // not cut a long alliance's name; an alliance request's line keeps the place that its kind was given.
  if (!g_isAllianceRequest && !g_isAllianceBoss) {
    const float nameEnd = g_Badge3->visible ? g_Badge3->rect.x + g_Badge3->rect.width
                                            : userName->rect.x + std::min(userName->GetWidth(), userName->rect.width);
    alliance->rect.x = nameEnd + kBadgeGap;
    alliance->rect.width = std::max(0.0f, time->rect.x - kAllianceGap - alliance->rect.x);
  }
  HandleCoorInMsg(SplitCoorInMsg(message->txt));
  // Other players' lines can be translated.
  const bool offerTranslation =
      canClickChatItem && !isOwn(row) && !answerBtn->visible && GoogleTrans::instance().isOn();
  translateBtn->SetVisible(offerTranslation);
  translateOriginText->SetVisible(offerTranslation);
  sizeRow(chatType == ChatType::HELP_HELPER_CONFIRM);
  btnBackground->SetVisible(!g_isAllianceRequest && !g_isAllianceBoss);
  btnBackground->SetDisabled(!canClickChatItem);
}

void MessageItem::sizeRow(bool leastForHelp) {
  message->rect.height = message->GetTxtHeight() + kMessageMargin;
  if (leastForHelp) message->rect.height = std::max(message->rect.height, kHelpLeast);
  helpBg->rect.height = message->rect.height + kMessageMargin;
  const float bottom = message->rect.y + message->rect.height;
  // The translation's line below the message, or only a margin where none is offered.
  rect.height = bottom + (translateBtn->visible ? kTranslationLine : kMessageMargin + 4);
  translateOriginText->rect.y = bottom + 2;
  translateBtn->rect.y = translateOriginText->rect.y;
  // A row's action stands wholly inside it.
  for (const Button* action : {&*answerBtn, &*helpBtn})
    if (action->visible) rect.height = std::max(rect.height, action->rect.y + action->rect.height + kMessageMargin);
  btnBackground->rect.height = bottom;
  lineRule->rect = {8, rect.height - 4, rect.width - 16, kRuleHeight};
}

void MessageItem::layout() {
  sizeRow(false);
  if (const auto chat = MenuMgr::Instance().getChatMenu()) chat->scrollViewAutoLayout();
}

}  // namespace vellgard
