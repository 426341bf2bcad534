/*
 * Fills the ruler's own profile page from the seed and from answers that the realm sends later.
 * Init wires texts and buttons once; OnPush fills the page for an opening, asks for the worlds and
 * picks the tab; Update keeps the shown tab and the energy row current. The worlds come back
 * through GetWorldList, and news of names, cities or the alliance comes in through
 * handleNotification, which shows the rows concerned again. OnPush and GetWorldList share curLevel
 * and worldData, so OnPush must set both before it sends the request.
 */
#include "account/PlayerInfo.h"

#include <fmt/format.h>

#include "Map/merge/WorldMergeMan.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "account/CommunityController.h"
#include "account/LocaleHelper.h"
#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/CityQueue.h"
#include "city/founding/CityItem.h"
#include "core/Global.h"
#include "core/Text.h"
#include "economy/PriceLabel.h"
#include "economy/glory/GloryIconSetting.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/SubMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

namespace {

constexpr int kForumHelp = 3;
constexpr int kItemsTab = 2;
constexpr int kItemsList = 4;
constexpr int kSecondToLastCity = 99;
constexpr int kLastCity = 100;
// Below level 3 the hint is "Common.LevelChestThree"; from level 3 on it is "Common.LevelChest".
constexpr int kChestHintLevel = 3;
constexpr float kRowsShiftWithoutGlory = 22;

// Ends in a space, so that a value can be appended directly.
std::string caption(std::string_view key) { return withColon(Datas::getArString(key)) + " "; }

Hash seed() { return GameMain::getSeed(); }

}  // namespace

VG_DESCRIBE(PlayerInfo) {
  VG_FIELDS(gloryBadge1, gloryBadge2, gloryBadge3, detailsTab, cityList, worldList, playerName, level, levelHint,
            experience, might, mightHint, raceCaption, raceIcon, allianceName, alliancePosition, ownedLabel,
            gloryCaption, energyValue, energyHint, lengthHint, experienceBar, energyBar, nameInput, renameButton,
            itemsButton, supportButton, forumButton, glorySettingButton, energyButton, btnSetting, btnHelp,
            renamePrice);
  VG_MESSAGES(updateEnergySeed);
}

// Orders 99 and 100 count from the end of the list, the others from its start. With 10 rows, 99
// gives row 8, 100 gives row 9, and order 3 gives row 2. A short list can make the result
// negative, which showCities raises to 0.
int PlayerInfo::rowOfCity(int citySequence, int rows) {
  if (citySequence == kSecondToLastCity) return rows - 2;
  if (citySequence == kLastCity) return rows - 1;
  return citySequence - 1;
}

// OnPush looks for "cityOrder" before it considers any other parameter, so this opens on the
// cities whatever tab was shown last.
void PlayerInfo::ViewCity(int citySequence) {
  MenuMgr::Instance().PushMenu("PlayerInfo", Hash{{"cityOrder", citySequence}});
}

void PlayerInfo::OpenGlorySetting() { LoomNet::GetGlorySetting({}, GetGlorySettingOk); }

// "selected" and "index" may be absent from a record; the fields then keep the values that a new
// GloryIconSettingVo starts with.
Shared<GloryIconSettingVo> PlayerInfo::ParseDataForGlory(const Hash& record) {
  auto badge = makeShared<GloryIconSettingVo>();
  badge->iconName = record["icon"].toText();
  badge->gloryTitle = record["title"].toText();
  badge->startTime = record["time"].toLong();
  if (record.has("selected")) badge->isSelected = record["selected"].toBool();
  if (record.has("index")) badge->arrayIndex = record["index"].toInt();
  badge->gloryType = record["type"].toInt();
  return badge;
}

// The order of adding decides both the order on offer and the ids. With "last7DaysIcon",
// "allianceIcon" and two lasting badges in the answer, the ids run from 1 to 4, the lasting ones
// being 3 and 4, and the second temporary slot stays null.
Shared<GloryIconSettingList> PlayerInfo::GloryChoicesOf(const Hash& answer) {
  const auto choice = makeShared<GloryIconSettingList>();
  const auto add = [&](const Hash& record, bool isForever) {
    const Shared<GloryIconSettingVo>& badge = choice->list.emplace_back(ParseDataForGlory(record));
    badge->isForever = isForever;
    // The size is read after the badge went in, so ids start at 1 and not at 0.
    badge->id = int(choice->list.size());
    return badge;
  };
  // The temporary badges stand for the kinds 1, 2 and 3 in this order.
  std::array<Shared<GloryIconSettingVo>, 3> temporary;
  const char* const kTemporary[] = {"last7DaysIcon", "individualIcon", "allianceIcon"};
  // The slot follows the kind even when an earlier kind is missing, so chooseSelections can tell
  // the kinds apart by position and must be ready for null slots.
  for (std::size_t kind = 0; kind < temporary.size(); ++kind)
    if (answer.has(kTemporary[kind])) temporary[kind] = add(answer[kTemporary[kind]], false);
  for (const Hash& record : answer["icons"].items()) add(record, true);
  choice->chooseSelections(temporary);
  return choice;
}

// Static, so the answer opens the choice whether or not a profile is still on the screen.
void PlayerInfo::GetGlorySettingOk(const Hash& answer) {
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::GloryBadge, GloryChoicesOf(answer));
}

void PlayerInfo::Init() {
  Super::Init(true);
  // The order must match the Tab enum: Details is 0, Cities 1, World 2.
  tabArray = {detailsTab, cityList, worldList};
  detailsTab->Init();
  worldList->Init();
  cityList->Init();
  nameInput->maxChar = LocaleHelper::GetMaxNameLimit();
  lengthHint->txt = caption("Common.CharacterLimit") + std::to_string(LocaleHelper::GetMaxNameLimit());
  mightHint->txt = Datas::getArString("Common.MightDesc");
  // The caption stands over the race's emblem, centred on it.
  raceCaption->txt = withColon(Datas::getArString("Common.Faction"));
  supportButton->txt = Datas::getArString("PlayerInfo.ButtonSupport");
  forumButton->txt = Datas::getArString("PlayerInfo.ButtonForum");
  btnSetting->OnClick = [] { MenuMgr::Instance().PushMenuForTap("PlayerSetting", {}, "trans_pop"); };
  btnHelp->OnClick = [] { MenuMgr::Instance().PushMenuForTap("CommunityMenu"); };
  supportButton->OnClick = [] { MenuMgr::Instance().PushMenuForTap("BugsAndIssues", {}, "trans_pop"); };
  energyButton->OnClick = [] { MenuMgr::Instance().PushMenuForTap("EnergyMenu", {}, "trans_pop"); };
  forumButton->OnClick = [] { openHelpPage(kForumHelp); };
  itemsButton->OnClick = [] {
    // The profile is popped before the inventory is opened. The handler captures nothing of the
    // profile, so nothing here depends on the page after the pop.
    MenuMgr::Instance().PopMenu();
    MenuMgr::Instance().SwitchMenu("InventoryMenu", Hash{{"selectedTab", kItemsTab}, {"selectedList", kItemsList}});
  };
  glorySettingButton->OnClick = [] { OpenGlorySetting(); };
  // The flag must be present, not empty and true. It is read once here, and OnPush uses the stored
  // result for the caption and the setting button.
  const Hash flag = seed().child("gloryFlag");
  gloryFlag = flag && !flag.toText().empty() && flag.toBool();
  if (menuHead) {
    menuHead->setTitle(Datas::getArString("Common.PlayerInfo_Title"));
    // The ruler's own page sells nothing.
    if (menuHead->btn_getmore) menuHead->btn_getmore->SetVisible(false);
    if (menuHead->l_gem) menuHead->l_gem->SetVisible(false);
  }
}

void PlayerInfo::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash asked = param.as<Hash>();
  gloryCaption->SetVisible(gloryFlag);
  glorySettingButton->SetVisible(gloryFlag);
  // Must run after the caption's visibility is set, because the badges start further right when
  // the caption shows, and before the test for a glory row below, which reads the visibility that
  // it gives the badges.
  ProcessGloryBadge();
  // Without a glory row, the rows above it stand in the middle of their card.
  const bool gloryRow =
      gloryFlag || std::ranges::any_of(std::array{gloryBadge1, gloryBadge2, gloryBadge3},
                                       [](const Ref<Label>& badge) { return badge && badge->visible; });
  if (!gloryRow)
    for (Label* row : {might.get(), mightHint.get(), allianceName.get(), alliancePosition.get()})
      row->rect.y += kRowsShiftWithoutGlory;

  // Lets this opening ask for the alliance's record once more; ShowAlliance sets it when it does.
  askedAlliance = false;
  ShowAlliance();

  nameInput->txt.clear();
  showName();
  might->txt = caption("MainChrome.MightInfo_Title") + Global::NumFormat(seed().at("player.might").toLong());
  // Also the level that GetWorldList gives the current world, so it has to be known before the
  // worlds are asked for.
  curLevel = seed().at("player.title").toInt();
  level->txt = caption("MainChrome.LevelInfo_Title") + seed().at("player.title").toText();
  levelHint->txt = Datas::getArString(curLevel >= kChestHintLevel ? "Common.LevelChest" : "Common.LevelChestThree");
  const Hash xp = seed().child("xp");
  // The bound is one above the stored figure: 999 in "nextlvlxp" shows as a need of 1000. Text and
  // bar use the same bound and so agree.
  const std::int64_t needed = xp.child("nextlvlxp").toLong() + 1;
  // The stored figure keeps its digits, grouped as every other figure of the game is.
  experience->txt = fmt::format("{}/{}", Global::NumFormatText(xp.child("xp").toText()), Global::NumFormat(needed));
  experienceBar->Init(double(xp.child("xp").toLong()), double(needed));

  energyInfo.SetDataBySeed(seed());
  // The bar's maximum is held at 1 or more, even when the energy data gives 0.
  energyBar->Init(energyInfo.GetCurEnergy(), std::max(energyInfo.MAX_Energy, 1));
  refreshEnergyRow();

  raceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", seed().at("player.race").toInt());
  showRename();

  // Three ways of opening are tried in turn: a city order, then the worlds alone, then a tab
  // number. The order is tested for presence and not for its value.
  const Hash order = asked.child("cityOrder");
  showCities(order ? order.toInt() : GameMain::instance().getCurCityOrder());
  // The old worlds go before the new request leaves, since GetWorldList adds to worldData without
  // emptying it. The list is bound empty meanwhile, and stays so if the realm answers that it is
  // not ok.
  worldData.clear();
  worldList->SetData(worldData);
  LoomNet::GetNewWorldsInfo(guard([this](const Hash& answer) { GetWorldList(answer); }));
  if (order)
    SelectTab(Cities);
  else if (asked.has("showWorldListOnly"))
    showWorldsOnly();
  else
    SelectTab(std::clamp(asked.child("tab").toInt(), int(Details), int(World)));
}

// After a merge the player must choose where to go on: the other tabs lead nowhere, and back leads to the merge's
// own page rather than into a world that is no more.
void PlayerInfo::showWorldsOnly() {
  // Selected before the callback is replaced below; from then on, a change to another tab ends on
  // the worlds again.
  SelectTab(World);
  titleTab->indexChangedFunc = guard([this](int) { SelectTab(World); });
  if (menuHead)
    menuHead->btn_back->OnClick = [] { WorldMerge::WorldMergeMan::GetInstance().OpenWorldMergeMenu(false); };
}

// Update goes by selectedTab to decide which tab's content to run, so it is kept in step with the
// tab bar here.
void PlayerInfo::SelectTab(int index) {
  titleTab->SelectTab(index);
  selectedTab = index;
}

// The name is escaped because the label reads markup: a bracket or tag typed into a name must show
// as text and not act as formatting.
void PlayerInfo::showName() {
  const int id = Datas::Instance().tvuid();
  // A name too long for the line gives way before the ruler's number.
  playerName->SetTextClip(engine::Markup::escape(seed().at(fmt::format("players.u{}.n", id)).toText()),
                          fmt::format(" ({})", id));
}

// One control serves two cases: with none of the item owned it shows the price and buys and uses
// in one step, otherwise it shows the count and uses one. Called again after a "ChangeName"
// message, since a rename may have used up the last one.
void PlayerInfo::showRename() {
  const std::int64_t owned = MyItems::instance().countForItem(kRenameItem);
  const bool buys = owned < 1;
  renamePrice->SetVisible(buys);
  ownedLabel->SetVisible(!buys);
  if (buys) {
    const int price = Shop::instance().getPriceOfItem(kRenameItem);
    renamePrice->setPrice({price, price});
  }
  ownedLabel->txt = caption("Common.Owned") + Global::NumFormat(owned);
  renameButton->txt = Datas::getArString(buys ? "Common.BuyAndUse_button" : "Common.Use_button");
  renameButton->mystyle = themeStyle(buys ? "primary" : "secondary");
  // The case is fixed when the handler is made, so the click does what the button's text says. The
  // name itself is read at the click.
  renameButton->OnClick = guard([this, buys] {
    if (buys)
      MyItems::instance().changeNameBuyAndDo(nameInput->txt);
    else
      MyItems::instance().changeNameDo(nameInput->txt);
  });
}

// Binds the city rows and turns to the wanted one. The row is looked up by the city's own sequence
// first, because dropped cities shift the rows: with cities 1, 2 and 4 shown, city 4 stands in row
// 2, while rowOfCity would say 3. That count is left for orders not found in the list, such as 99
// and 100.
void PlayerInfo::showCities(int citySequence) {
  CityQueue& slots = CityQueue::instance();
  slots.CheckNewCtiyRequirement();
  // A copy, so that cutting and filtering the rows leaves the queue's own list as it is.
  auto shown = slots.Cities;
  // The limit applies before unreleased cities are dropped, so fewer rows than MaxCityCnt may
  // remain.
  if (std::ssize(shown) > CityQueue::MaxCityCnt) shown.resize(std::size_t(CityQueue::MaxCityCnt));
  std::erase_if(shown, [](const Shared<City>& city) { return city->state == City::Unreleased; });
  cityList->SetData(shown);
  const auto page = std::ranges::find(shown, citySequence, [](const Shared<City>& city) { return city->citySequence; });
  cityList->SetToPage(page == shown.end() ? std::max(0, rowOfCity(citySequence, int(shown.size())))
                                          : int(page - shown.begin()));
}

// Takes new energy figures from the seed first, then shows them; refreshEnergyRow alone works on
// the figures already in energyInfo.
void PlayerInfo::updateEnergySeed() {
  energyInfo.SetDataBySeed(seed());
  refreshEnergyRow();
}

// The pattern is a translated text: its "{0}" is replaced, so that any other brace in it shows as written rather than
// stopping the screen.
std::string PlayerInfo::EnergyHintOf(const std::string& pattern, std::int64_t remaining) {
  // Hours, minutes and a started minute are added up apart. For 3725 seconds that is 60 + 2 + 1 =
  // 63 minutes; for 120 seconds it is 0 + 2 + 0 = 2, with nothing rounded up; for 0 it is 0.
  const std::int64_t minutes = remaining / 3600 * 60 + remaining % 3600 / 60 + (remaining % 60 >= 1 ? 1 : 0);
  return Text::replaceAll(pattern, "{0}", std::to_string(minutes));
}

void PlayerInfo::refreshEnergyRow() {
  energyHint->txt = EnergyHintOf(Datas::getArString("PlayerEnergy.EnergyDesc"), energyInfo.getEnergyTimeRemaining());
  energyValue->txt = fmt::format("{}/{}", energyInfo.GetCurEnergy(), energyInfo.MAX_Energy);
  energyBar->update(energyInfo.GetCurEnergy());
}

// Lists and details run only while no sub-page lies over the profile, and then just the selected
// one. The energy row is outside that test, as its remaining time runs on whichever tab is open.
void PlayerInfo::Update() {
  Super::Update();
  if (subMenuStack.empty()) {
    if (selectedTab == Cities) {
      // The requirement is checked before the rows are updated, so that they show its result in
      // the same pass.
      CityQueue::instance().CheckNewCtiyRequirement();
      cityList->Update();
      cityList->UpdateData();
    } else if (selectedTab == Details) {
      detailsTab->Update();
    } else if (selectedTab == World) {
      worldList->Update();
    }
  }
  refreshEnergyRow();
}

void PlayerInfo::DrawItem() {
  Super::DrawItem();
  btnSetting->Draw();
  btnHelp->Draw();
}

void PlayerInfo::handleNotification(const std::string& type, const Value& body) {
  if (type == "ChangeName") {
    // Sent after a refusal as well as after a rename: the seed is the truth either way, so the name and the
    // rename control are shown just as at opening. A rename that was given carries the name, and the box empties, as a
    // new box would be; a refused name stays in it to be mended.
    if (body.isText()) nameInput->txt.clear();
    showName();
    showRename();
    worldList->UpdateData();
  } else if (type == "RenameCity" || type == "newcity_requirement") {
    // An integer body is passed to the city rows before the list is updated; rows that are not a
    // CityItem are skipped by the cast.
    if (type == "RenameCity" && body.isInteger())
      for (const Ref<ListItem>& row : cityList->Items())
        if (auto* city = dynamic_cast<CityItem*>(row.get())) city->onRenamed(body.toInt());
    cityList->UpdateData();
  } else if (type == "alliance_info_loaded") {
    // This is how the answer to ShowAlliance's own request reaches the page.
    ShowAlliance();
  }
}

// The lists are emptied when the page goes; OnPush binds them again at the next opening.
void PlayerInfo::OnPopOver() {
  Super::OnPopOver();
  cityList->Clear();
  worldList->Clear();
}

// Takes a day written as year, month and day with hyphens, with or without a time after a space,
// and gives it in the player's own form. A text that does not fit comes back whole, its time
// included.
std::string PlayerInfo::CreateDateToLocalizeData(const std::string& createDate) {
  // Without a space, find gives npos and substr then takes the whole text.
  const std::string day = createDate.substr(0, createDate.find(' '));
  const std::vector<std::string> parts = Text::split(day, '-');
  if (parts.size() < 3) return createDate;
  try {
    return Global::CultureDay(Global::INT32(parts[0]), Global::INT32(parts[1]), Global::INT32(parts[2]));
  } catch (const std::exception&) {
    return createDate;  // Not a day at all: shown as the realm wrote it.
  }
}

// Sorts the realm's worlds into three groups and binds them as one list. If the player is in world
// 4, last played in 2 and before that in 7, and has no character in 5 and 9, the rows read 4, 2,
// 7, 9, 5.
void PlayerInfo::GetWorldList(const Hash& answer) {
  if (!answer["ok"].toBool()) return;
  const int current = Datas::Instance().worldid();
  std::vector<Shared<WorldInfo>> registered, others;
  const Hash worlds = answer["worlds"];
  const int count = worlds.size();
  for (int index = 0; index < count; ++index) {
    // The entries are keyed "a0", "a1" and so on, so they are fetched by key, which also keeps the
    // realm's order.
    const Hash entry = worlds["a" + std::to_string(index)];
    auto world = makeShared<WorldInfo>();
    world->worldId = entry["worldId"].toInt();
    world->worldName = entry["worldName"].toText();
    world->playerName = entry["playerName"].toText();
    world->lastLogin = entry["lastLogin"].toLong();
    // "createDate" wins where both are given and is put into the player's form; "worldDate" is
    // shown as it came.
    world->worldDate =
        entry.has("createDate") ? CreateDateToLocalizeData(entry["createDate"].toText()) : entry["worldDate"].toText();
    world->isTest = entry["isTestWorld"].toBool();
    world->isPvPServer = entry.has("isPvPServer") && entry["isPvPServer"].toBool();
    world->bRegisted = entry["registered"].toBool();
    world->population = entry["population"].toInt();
    world->playerMight = entry["playerMight"].toLong();
    // A world without a character has no race, marked by -1, and goes to the last group before the
    // level or the current world is looked at.
    if (!world->bRegisted) {
      world->playerRace = -1;
      others.push_back(world);
      continue;
    }
    if (entry.has("playerLevel")) world->playerLevel = entry["playerLevel"].toInt();
    world->playerRace = entry["playerRace"].toInt();
    // The current world leads the list and takes its level from the seed, so that it agrees with
    // the level on the details tab.
    if (world->worldId == current) {
      world->playerLevel = curLevel;
      worldData.insert(worldData.begin(), world);
    } else {
      registered.push_back(world);
    }
  }
  // The latest login comes first, and worlds with equal logins keep the realm's order, as the sort
  // is stable. The worlds without a character go by number instead, the highest first.
  std::ranges::stable_sort(registered, std::greater{}, &WorldInfo::lastLogin);
  std::ranges::stable_sort(others, std::greater{}, &WorldInfo::worldId);
  worldData.insert(worldData.end(), registered.begin(), registered.end());
  worldData.insert(worldData.end(), others.begin(), others.end());
  worldList->SetData(worldData);
}

// May run several times in one opening. The answer to the request leads back here through
// "alliance_info_loaded", so askedAlliance is what stops a name that is still empty from being
// asked for again and again.
void PlayerInfo::ShowAlliance() {
  auto& alliance = Alliance::getInstance();
  const bool member = alliance.MyAllianceId() > 0;
  // Until the alliance's record has come, its name is asked for; the answer tells the menus.
  if (member && alliance.MyAllianceName().empty() && !askedAlliance) {
    askedAlliance = true;
    alliance.reqAllianceInfo(nullptr);
  }
  allianceName->txt =
      caption("ShowCreateAlliance.AllianceName") + (member ? engine::Markup::escape(alliance.MyAllianceName()) : "");
  alliancePosition->txt = Datas::getArString("Profile.AlliancePosition") + " " +
                          (member ? Alliance::getPositionStr(alliance.MyOfficerType()) : "");
}

// Takes at most three badge names from the seed and ignores further ones. A name without a tile
// counts as not worn, so its label is hidden.
void PlayerInfo::ProcessGloryBadge() {
  std::array<std::string, 3> names;
  if (const Hash icons = seed().child("gloryIcons")) {
    std::size_t next = 0;
    for (const Hash& icon : icons.values())
      if (next < names.size()) names[next++] = icon.toText();
  }
  auto& textures = TextureMgr::instance();
  const std::array<Label*, 3> badges{gloryBadge1.get(), gloryBadge2.get(), gloryBadge3.get()};
  // Used for the dash and for the labels alike, so the dash stands exactly when no badge can be
  // shown.
  const auto wears = [&](std::size_t i) { return !names[i].empty() && textures.IsTileExist(names[i]); };
  // A ruler who wears no badge yet reads a dash after the caption, as another ruler's profile does, rather than a
  // caption that seems to have lost its value.
  const bool none = !wears(0) && !wears(1) && !wears(2);
  if (gloryCaption) gloryCaption->txt = caption("Glory.TabTitle") + (none ? "-" : "");
  // The badges that show stand side by side right after the caption, so a missing one leaves no gap in the row.
  constexpr float kAfterCaption = 8, kBetweenBadges = 10;
  // With a visible caption at 20 that is 100 wide, the first badge stands at 128; if that badge is
  // 40 wide, the next stands at 178. With the caption hidden, the row starts at the caption's own
  // place. The caption's text must be set before this, as its width is measured here.
  float x = gloryCaption ? gloryCaption->rect.x : 0;
  if (gloryCaption && gloryCaption->visible) x += gloryCaption->GetWidth() + kAfterCaption;
  for (std::size_t i = 0; i < badges.size(); ++i) {
    Label* badge = badges[i];
    if (!badge) continue;
    const bool shown = wears(i);
    badge->SetVisible(shown);
    if (!shown) continue;
    badge->SetTileName(names[i]);
    badge->SetSprite(textures.FetchSpriteByImageName(names[i]));
    badge->useTile = true;
    badge->rect.x = x;
    x += badge->rect.width + kBetweenBadges;
  }
}

}  // namespace vellgard
