/*
 * Fills and draws the page of a single quest and claims its reward. setData keeps the quest's id
 * and finished state, lets getInfor build the reward grid, picks the icon and loads the texts by
 * the quest's key. getInfor also sets the page's height from the grid's position, so Init must
 * have placed the grid beforehand. A claim goes through Quests, and either answer closes the page
 * by way of the Mission menu; popSubMenu gets false there and true from the back button.
 */
#include "quests/screens/MIssionItemObj.h"

#include <array>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "quests/screens/Mission.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// Resources with a higher id are left out of the reward grid.
constexpr int kTopResourceIndex = 4;
constexpr float kClaimTop = 400, kLineTop = 490, kRewardLabelTop = 510, kGridTop = 550;

// Looked up at each use rather than kept, and callers test it for null, since an answer to a claim
// may come when the menu is no longer there.
Ref<Mission> missionMenu() { return MenuMgr::Instance().getMenu<Mission>(); }

// Quest 12 is found under "q12". In its image entry, "a0" holds the kind that decides where the
// picture comes from and "a1" its name.
Hash imageOf(int questId) { return Datas::Instance().questlist().child("q" + std::to_string(questId)).child("image"); }

}  // namespace

VG_DESCRIBE(QuestRewardItem) { VG_FIELDS(itemBg, icon, icon2, itemName); }

void QuestRewardItem::setData(const Quests::DataReward& reward) {
  // Both pictures are hidden first, so that exactly one shows afterwards: icon for items, icon2
  // for everything else.
  icon->visible = icon2->visible = false;
  TextureMgr& textures = TextureMgr::instance();
  if (reward.type == "item") {
    icon->visible = true;
    icon->SetId(reward.id);
  } else if (reward.type == "resource") {
    // The id becomes part of the tile's name: resource 2 is "icon_rec2", and a unit gets the
    // prefix "ui_" instead.
    icon2->visible = true;
    icon2->image =
        Picture::load(textures.LoadTileNameFromSetting("icon_rec" + std::to_string(reward.id), TextureType::ICON_ELSE));
  } else if (reward.type == "unit") {
    icon2->visible = true;
    icon2->image =
        Picture::load(textures.LoadTileNameFromSetting("ui_" + std::to_string(reward.id), TextureType::ICON_UNIT));
  } else {
    // Gems, might and a level have no tile of their own in the atlases; each cell shows the game's own picture of it.
    constexpr std::array kSpecialPictures{"icon_gem", "icon_might", "quest_level"};
    // The id is an index into the three names, so 1 gives "icon_might". An id outside 0 to 2
    // leaves the picture empty instead of reading past the array.
    icon2->visible = true;
    icon2->image = reward.id >= 0 && reward.id < static_cast<int>(kSpecialPictures.size())
                       ? Picture::load(kSpecialPictures.at(static_cast<std::size_t>(reward.id)))
                       : Picture{};
  }
  const std::string count = Global::NumFormat(reward.count);
  // A single piece is written on one line, as in "1-Name"; any other count goes on a second line
  // below the name.
  itemName->txt = reward.count == 1 ? count + "-" + reward.name : reward.name + "\n" + count;
}

void QuestRewardItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(itemBg, icon, icon2, itemName);
}

VG_DESCRIBE(MIssionItemObj) {
  VG_FIELDS(subMenuTitle, itemIcon, itemDecoration, questDescription, questReward, divideline, objectiveLabel, btnBack,
            btnGetReward, rewardItem, componentObj);
}

void MIssionItemObj::Init() {
  btnBack->OnClick = guard([this] { handleBack(); });
  btnGetReward->OnClick = guard([this] { handleGetReward(); });
  // The claim button and its decoration share one top edge. The grid's top also enters the page's
  // height in getInfor.
  btnGetReward->rect.y = kClaimTop;
  itemDecoration->rect.y = kClaimTop;
  divideline->rect.y = kLineTop;
  questReward->rect.y = kRewardLabelTop;
  componentObj->rect.y = kGridTop;
}

void MIssionItemObj::setData(const MissionItem& item) {
  data = item;
  g_curQuestID = item.id;
  g_isFinished = item.isFinished;
  getInfor(item.id);
  const Hash image = imageOf(item.id);
  const std::string kind = image.child("a0").toText(), name = image.child("a1").toText();
  TextureMgr& textures = TextureMgr::instance();
  // Kinds "999" and "7" load a texture straight from a folder; the others ask getTexture for an
  // atlas tile. If that returns nothing the icon is cleared, so the picture of the quest shown
  // before does not remain.
  if (kind == "999")
    itemIcon->image = textures.LoadTexture("Textures/UI/button/" + name);
  else if (kind == "7")
    itemIcon->image = textures.LoadTexture("Textures/UI/map/" + name);
  else if (const std::string tile = getTexture(item.id); !tile.empty())
    itemIcon->image = Picture::load(tile);
  else
    itemIcon->image = {};
  const std::string key = "q" + std::to_string(item.id);
  objectiveLabel->txt = Datas::getArString("questName." + key);
  subMenuTitle->txt = Datas::getArString("questObjectives." + key);
  questDescription->txt = Datas::getArString("questDesc." + key);
  questReward->txt = withColon(Datas::getArString("QuestsModal.QuestRewards"));
  btnGetReward->txt = Datas::getArString("QuestsModal.GetReward");
}

// Returns an empty string for a kind without an atlas, "999" and "7" among them; setData relies on
// that to tell that there is no tile.
std::string MIssionItemObj::getTexture(int questId) const {
  const Hash image = imageOf(questId);
  const std::string kind = image.child("a0").toText();
  TextureType type{};
  if (kind == "1" || kind == "15")
    type = TextureType::ICON_BUILDING;
  else if (kind == "2")
    type = TextureType::ICON_RESEARCH;
  else if (kind == "3" || kind == "4")
    type = TextureType::ICON_UNIT;
  else if (kind == "5" || kind == "6")
    type = TextureType::ICON_ELSE;
  else if (kind == "8")
    type = TextureType::ICON_ITEM;
  else
    return {};
  return TextureMgr::instance().LoadTileNameFromSetting(image.child("a1").toText(), type,
                                                        GameMain::instance().getCurCityOrder());
}

void MIssionItemObj::getInfor(int questId) {
  g_rewards = Quests::instance().rewards(questId);
  // The cells of the previous quest go first, as the page is filled anew for each quest.
  componentObj->clearUIObject();
  int count = 0;
  for (const Quests::DataReward& reward : g_rewards) {
    // A skipped reward does not raise count, so it leaves no gap in the grid.
    if (reward.type == "resource" && reward.id > kTopResourceIndex) continue;
    QuestRewardItem& cell = engine::clone(*rewardItem, &componentObj->node());
    // Two cells to a row: the fourth, with count 3, lands in column 1 of row 1, at y = 140.
    cell.rect.x = static_cast<float>(count % 2) * cell.rect.width;
    cell.rect.y = static_cast<float>(count / 2) * kCellHeight;
    cell.setData(reward);
    componentObj->addUIObject(cell);
    ++count;
  }
  // The rows are rounded up: three cells take two rows, 140 + 140 = 280, and with the grid at 550
  // the page is 830 high. Without cells the grid has no height.
  componentObj->rect.height = count == 0 ? 0 : static_cast<float>((count - 1) / 2) * kCellHeight + kCellHeight;
  rect.height = componentObj->rect.y + componentObj->rect.height;
}

void MIssionItemObj::Draw() {
  const WidgetGroup group(*this);
  drawAll(divideline, subMenuTitle, itemIcon, objectiveLabel, questDescription, questReward, btnBack);
  componentObj->Draw();
  // An unfinished quest shows its rewards but offers no claim button.
  if (g_isFinished) drawAll(btnGetReward, itemDecoration);
}

// The page stays open until the answer arrives. The id is the one last stored by setData.
void MIssionItemObj::handleGetReward() {
  Quests::instance().getReward(g_curQuestID, guard([this](const Hash&) { getRewardSuccess(); }),
                               // Claimed on the ruler's other device: back to the list, which no longer holds it.
                               guard([] {
                                 if (const auto menu = missionMenu()) menu->popSubMenu(false);
                               }));
}

void MIssionItemObj::getRewardSuccess() {
  Mission::playClaimMusic(0);
  if (const auto menu = missionMenu()) menu->popSubMenu(false);
}

void MIssionItemObj::handleBack() {
  if (const auto menu = missionMenu()) menu->popSubMenu(true);
}

}  // namespace vellgard
