/*
 * Shows the help sections of one topic in a scrolling list that ends with a link to the community
 * screen. A help record becomes a lookup key, the key gives a topic through kTopics, and the
 * topic's name is built into the string keys of its headings and texts. Init puts a fixed set of
 * labels into the list, and OnPush fills as many as the topic has strings for and hides the rest.
 */
#include "account/InGameHelp.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "ui/menus/Linker.h"
#include "ui/menus/MenuHead.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

/// Room below a section's text.
constexpr float kTextMargin = 20;

/// Which topic a help record opens: "b" and a building's type, or "other" and a feature's word.
constexpr std::pair<std::string_view, std::string_view> kTopics[] = {
    {"b0", "Castle"},
    {"b1", "Storehouse"},
    {"b2", "Storehouse"},
    {"b3", "Storehouse"},
    {"b4", "Storehouse"},
    {"b5", "Cottage"},
    {"b7", "KnightsHall"},
    {"b8", "Embassy"},
    {"b9", "Storehouse"},
    {"b11", "AlchemyLab"},
    {"b12", "RallyPoint"},
    {"b13", "Barracks"},
    {"b14", "WatchTower"},
    {"b18", "Reliefstation"},
    {"b19", "Wall"},
    {"b20", "RoundTower"},
    {"b22", "Guardian"},
    {"b23", "RQStorehouse"},
    {"b24", "RQRoundTower"},
    {"b25", "RQStorehouse"},
    {"b27", "QHRoundTower"},
    {"b28", "QHStorehouse"},
    {"b29", "QHStorehouse"},
    {"b30", "QHHospital"},
    {"otherrank", "Leaderboard"},
    {"otheralliance", "Alliance"},
    {"othertileConquest", "TileConquest"},
    {"othercastle", "ACastle"},
    {"otherglory", "Glory"},
    {"otherskillLearn", "SkillLearn"},
    {"othercastar", "Castar"},
    {"otherladderWar", "LadderWar"},
    {"otherpersonalise", "skin"},
    {"otherwarHall", "wound"},
    {"othergiftCode", "gift"},
    {"otherwebShop", "starslvr"},
    {"otherspirit", "Spirit"},
};

// Type "building" with key "7" gives "b7". Any other type counts as "other", so the key "rank"
// gives "otherrank".
std::string lookupKey(const InGameHelpSetting& setting) {
  return (setting.type == "building" ? "b" : "other") + setting.key;
}

// Measures the text at the label's present width, so the text must be set first. Text that
// measures 100 high gives a label 120 high.
void fitHeight(Label& label) {
  label.rect.height = label.mystyle.heightOf({label.txt, {}}, label.rect.width) + kTextMargin;
}

}  // namespace

VG_DESCRIBE(InGameHelp) { VG_FIELDS(subTitle, content, backLayer, scroll, helpLink, subTitles, texts); }

// Searches the table itself instead of nameTable, so it works without a menu. Building "6" gives
// "b6", which is not listed, and the result is empty.
std::string InGameHelp::topicOf(const InGameHelpSetting& setting) {
  const std::string key = lookupKey(setting);
  for (const auto& [lookup, topic] : kTopics)
    if (lookup == key) return std::string(topic);
  return {};
}

void InGameHelp::Init() {
  Super::Init();
  if (menuHead) {
    menuHead->setTitle(Datas::getArString("Settings.Help"));
    if (menuHead->btn_getmore) menuHead->btn_getmore->SetVisible(false);
    if (menuHead->l_gem) menuHead->l_gem->SetVisible(false);
  }
  scroll->Init();
  scroll->Clear();
  for (int i = 0; i < kSections; ++i) {
    scroll->addUIObject(subTitles[std::size_t(i)]);
    scroll->addUIObject(texts[std::size_t(i)]);
  }
  scroll->addUIObject(helpLink);
  helpLink->setInnerLinker(Datas::getArString("IngameHelp.HelpLink"), "Community", false);
  nameTable.clear();
  for (const auto& [lookup, topic] : kTopics) nameTable.emplace(lookup, topic);
}

void InGameHelp::OnPush(const Value& param) {
  Super::OnPush(param);
  // Without a parameter the record is blank. Its lookup key is then just "other", which no row
  // has, so no section is filled.
  info = param.isNull() ? makeShared<InGameHelpSetting>() : param.as<Shared<InGameHelpSetting>>();
  subTitle->txt = info->name;
  const auto found = nameTable.find(lookupKey(*info));
  const std::string topic = found == nameTable.end() ? std::string() : found->second;
  int shown = 0;
  while (shown < kSections) {
    const std::string subtitleKey = fmt::format("IngameHelp.{}_Subtitle{}", topic, shown + 1);
    // Sections must be numbered from 1 without gaps, because the first missing subtitle ends the
    // loop: with Subtitle1 and Subtitle3 but no Subtitle2, only one section shows.
    if (topic.empty() || !Datas::IsExistString(subtitleKey)) break;
    Label& heading = *subTitles[std::size_t(shown)];
    Label& body = *texts[std::size_t(shown)];
    heading.SetVisible(true);
    heading.txt = Datas::getArString(subtitleKey);
    fitHeight(heading);
    body.SetVisible(true);
    body.txt = Datas::getArString(fmt::format("IngameHelp.{}_Text{}", topic, shown + 1));
    fitHeight(body);
    ++shown;
  }
  helpLink->rect.y = content->rect.yMax();
  // The labels are reused, so those past the last filled one may still hold an earlier topic. With
  // three sections shown, indexes 3 to 9 are hidden before the layout runs.
  for (int i = shown; i < kSections; ++i) {
    subTitles[std::size_t(i)]->SetVisible(false);
    texts[std::size_t(i)]->SetVisible(false);
  }
  scroll->AutoLayout();
  scroll->MoveToTop();
}

void InGameHelp::Update() {
  Super::Update();
  scroll->Update();
}

void InGameHelp::OnPopOver() {
  Super::OnPopOver();
  scroll->Clear();
}

void InGameHelp::DrawItem() {
  subTitle->Draw();
  backLayer->Draw();
  scroll->Draw();
}

}  // namespace vellgard
