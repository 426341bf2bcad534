// Opening chests: one, many, by level, at random and by choice.
#include "app/CurrentCity.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ConfirmDialog.h"

namespace vellgard {
namespace {

using namespace items;
using Conditions = std::vector<GearSysController::Condition>;

// Kept as text because the failure handler of UseItemChest receives its code as a string.
constexpr char kScrollCapCode[] = "4287";

// Callers may pass {} for a list they do not have; the result then still holds a node of its own
// under that key.
Hash orEmpty(const Hash& node) { return node ? node : Hash::make(); }

// Builds the fields shared by the chest results. Callers add "batchCount", "Error" and the like
// afterwards, which works on their const Hash because set is a const operation.
Hash resultOf(int id, int category, const Hash& gained, const Hash& gear) {
  return {{"ID", id},
          {"Category", category},
          {"inShop", false},
          {"subItems", orEmpty(gained)},
          {"gearDrop", orEmpty(gear)}};
}

void showOpened(const Hash& result) {
  // This writes into the caller's own result, although it is passed as const.
  result.set("showOpenedNum", true);
  MenuMgr::Instance().PushMenu("ChestDetail", result, kPopUp);
}

/// Why fewer chests were opened than asked; 0 when all were.
int shortfallCode(const Hash& answer, int asked) {
  // With 10 asked and a batchCount of 7 the answer's msg_code is returned; with 10 opened the
  // result is 0, even if the answer holds a code.
  return answer["batchCount"].toInt() < asked ? answer["msg_code"].toInt() : 0;
}

void openBlacksmith() {
  constexpr int kBlacksmith = 15;
  const int slot = Building::instance().getPositionForType(kBlacksmith);
  // A negative slot means there is no blacksmith to open, so the player gets a message instead.
  if (slot < 0) return showError(Datas::getArString("MainChrome.researchWarning"));
  Building::instance().openStandardBuilding(kBlacksmith, slot);
}

// The message takes four values: level and building name, twice, in that order. Conditions of
// another type are skipped. Closing the dialog through the callbacks given here leads to the
// refusal detail of the same chest.
void explainLockedGear(int chestId, const Conditions& conditions) {
  constexpr std::size_t kGaps = 4;
  std::vector<Value> values;
  for (const auto& condition : conditions) {
    if (condition.Type() != GearSysController::Condition::kBuildingLevel) continue;
    values.emplace_back(condition.Val());
    values.emplace_back(nameOfBuilding(condition.Key()));
  }
  if (values.size() != kGaps) Global::Log("Not match the Gear.GearNotUnlock paramters!!!");
  // Forces the count the message expects. One building condition gives two values and is padded
  // with two default ones; three give six, and the last two are cut off.
  values.resize(kGaps);

  const auto showDetail = [chestId] { MyItems::ShowChestDetailGearFull(chestId); };
  const auto showLater = [chestId] { CoHelper::Instance().StartCo(MyItems::DelayShowChestDetailGearFull(chestId)); };
  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  MenuMgr::Instance().PushConfirmDialog(Global::Format(Datas::getArString("Gear.GearNotUnlock"), values), "",
                                        showDetail, showDetail, true, false, showLater);
  // The texts are set after the push, on the dialog fetched before it.
  dialog->setButtonText(Datas::getArString("Gear.GearNotUnlockButton"), Datas::getArString("Common.Cancel"));
  dialog->SetCancelAble(false);
}

}  // namespace

void MyItems::useChestGain(const Hash& gained, bool floatMsg) {
  for (const auto& [key, count] : gained) AddItem(idOf(key), count.toInt());
  if (floatMsg) toast("ToastMsg.UseChest");
}

void MyItems::useChestCollect(const Hash& itemsCollect) {
  // A mark other than 1 leaves the item's status as it is.
  for (const auto& [key, mark] : itemsCollect)
    if (mark.toInt() == 1) changeIteamStaus(idOf(key), 1);
}

void MyItems::priv_addGearItem(const Hash& gearDrop) {
  for (const Hash& record : gearDrop.values()) {
    const auto arm = makeShared<Arm>();
    arm->Parse(record);
    arm->SetIsNew(true);
    // A record that does not parse is skipped on its own; the rest of the drop is still added.
    if (arm->IsParseValid()) GearManager::Instance().GearWeaponry().AddArm(arm);
  }
}

void MyItems::takeChestGains(const Hash& answer, bool floatMsg) {
  useChestGain(answer["items"], floatMsg);
  priv_addGearItem(answer["gearDrop"]);
  useChestCollect(answer["itemsCollect"]);
}

// Decides whether opening may go ahead. It returns true at once for an id without a chest record,
// a chest that cannot drop gear, or storage with room. Past that point storage is full, and a
// locked gear system is explained before the full storage is mentioned.
bool MyItems::HasEnoughGearStorage(int id, int openCnt) {
  const auto record = GetInventoryInfo(id, Category::Chest);
  if (!record || !record->mayDropGear || GearManager::Instance().HasEnoughGearStorage()) return true;
  auto* gates = ServiceLocator::GetGearSysController();
  if (gates && !gates->CheckIsGearSysUnlocked({}, [id](const Conditions& all) { explainLockedGear(id, all); }))
    return false;
  // With full storage a batch still goes ahead: 5 returns true, and the answer's batchCount tells
  // how many were opened. A count of 0 or less returns false without a dialog. Just a single chest
  // goes on to the blacksmith dialog.
  if (openCnt != 1) return openCnt > 1;

  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  tell(Datas::getArString("Gear.StorageFull"), openBlacksmith);
  dialog->setButtonText(Datas::getArString("Gear.StorageFullButton"), Datas::getArString("Common.Cancel"));
  return false;
}

// Shows a result without having sent a request: nothing opened, error 1 and empty lists. It skips
// showOpened, so "showOpenedNum" is not set.
void MyItems::ShowChestDetailGearFull(int id) {
  const Hash refusal = resultOf(id, Category::MystryChest, {}, {});
  refusal.set("batchCount", 0);
  refusal.set("Error", 1);
  MenuMgr::Instance().PushMenu("ChestDetail", refusal, kPopUp);
}

// The id is taken by value, so it lives in the coroutine's frame and outlasts the wait.
Task MyItems::DelayShowChestDetailGearFull(int id) {
  co_await engine::seconds(0.1f);
  ShowChestDetailGearFull(id);
}

void MyItems::UseItemChest(int id, bool floatMsg) {
  if (!HasEnoughGearStorage(id, 1)) return;
  const auto opened = accepted([=, this](const Hash& answer) {
    subtractItem(id);
    takeChestGains(answer, floatMsg);
    notify("item_use_chest", id);
    // During an unfinished tutorial the result popup is left out. The return comes after the gains
    // are stored and the notification sent, so the popup is all that is skipped. Without a
    // tutorial manager the popup is shown.
    if (const FTEMgr* tutorial = ServiceLocator::GetFteMgr(); tutorial && !tutorial->isFinished()) return;
    showOpened(resultOf(id, Category::MystryChest, answer["items"], answer["gearDrop"]));
  });
  // A lost answer is retried, as the realm may have opened the chest.
  LoomNet::UseItemChest(id, 0, opened, [id, opened](const std::string& message, const std::string& code) {
    // Just the scroll-cap code leads to a second attempt. Its dialog sends the request again with
    // 1 in place of 0 and reuses the same success handler, so the chest is subtracted when an
    // attempt is accepted and not before.
    if (code != kScrollCapCode) return showError(LoomNet::localError(code, message));
    tell(Datas::getArString("KSkill.SkillScrollMax"), [id, opened] { LoomNet::UseItemChest(id, 1, opened); });
  });
}

void MyItems::UseItemLevelChest(int id) {
  const int level = mysteryChests().GetLevelOfChest(id);
  // A title equal to the chest's level is enough: a level 10 chest refuses title 9 and opens at
  // 10.
  if (seed_.at("player.title").toInt() < level)
    return showError(Datas::getArString("MessagesModal.LevelUpChests", {level}));
  UseItemChest(id, true);
}

void MyItems::BulkUseItemChest(int id, bool floatMsg, int amount) {
  // A single chest goes the other way because UseItemChest can answer the scroll cap with a
  // question and respects the tutorial; the batch request does neither.
  if (amount == 1) return UseItemChest(id, false);
  if (!HasEnoughGearStorage(id, amount)) return;
  LoomNet::BulkUseItemChest(id, amount, 0, accepted([=, this](const Hash& answer) {
                              const int opened = answer["batchCount"].toInt();
                              // The bag loses what was really opened, not what was asked: 10 asked
                              // with a batchCount of 7 takes 7.
                              subtractItem(id, opened);
                              takeChestGains(answer, floatMsg);
                              const Hash result =
                                  resultOf(id, Category::MystryChest, answer["items"], answer["gearDrop"]);
                              result.set("batchCount", opened);
                              result.set("Error", shortfallCode(answer, amount));
                              showOpened(result);
                            }));
}

// The selection holds quantities for one chest. With a at 2, b at 1 and a multiCount of 3, the
// request carries "a-2;b-1" and the count 3, while the popup is given the totals 6 and 3.
void MyItems::UseCustomChestBulk(int id, int multiCount, const Hash& selection, Action okCallback) {
  std::vector<std::string> entries;
  const Hash chosen = Hash::make();
  for (const auto& [key, quantity] : selection) {
    entries.push_back(key + '-' + quantity.toText());
    // Widened to 64 bits before the multiplication, so a large quantity times a large count does
    // not overflow an int.
    chosen.set(key, std::int64_t{quantity.toInt()} * multiCount);
  }
  LoomNet::UseCustomChest(id, multiCount, Text::join(entries, ";"), accepted([=, this](const Hash& answer) {
                            const int opened = answer["batchCount"].toInt(), error = shortfallCode(answer, multiCount);
                            if (opened > 0) subtractItem(id, opened);
                            // The toast appears just when the answer really holds items.
                            takeChestGains(answer, answer["items"].size() > 0);
                            if (okCallback) okCallback();
                            // The popup lists the player's own selection, multiplied out. After a
                            // shortfall those totals would be wrong, so the list is left empty and
                            // "Error" carries the reason.
                            const Hash result = resultOf(id, Category::CustomChest, error < 1 ? chosen : Hash(), {});
                            result.set("batchCount", opened);
                            result.set("Error", error);
                            result.set("isOpenChest", Hash::make());
                            showOpened(result);
                          }));
}

void MyItems::UseRandomChest(int id) {
  // The gains of this chest come under "medals" rather than "items". They are added first;
  // consuming then subtracts the chest.
  const auto draw = [this](const Hash& answer) { useChestGain(answer["medals"], true); };
  LoomNet::UseRandomChest(id, currentCity(), consuming(id, 1, draw));
}

Shared<ShopData::Row> MyItems::GetMystryChestData(int id) { return mysteryChests().GetMystryChestData(id); }

bool MyItems::HasEnoughSkillStorage(int id) const {
  const Hash caps = seed_.at("knightSkillInfo.config.upper");
  // A seed without the table of caps does not block anything. With a cap of 20, holding 19 passes
  // and holding 20 is refused with a message.
  if (!caps || countForItem(id) < caps[std::to_string(id)].toLong()) return true;
  tell(Datas::getArString("KSkill.SkillScrollMax"));
  return false;
}

// The table of caps also serves as the list of these items: having a cap there is what makes an id
// one of them.
bool MyItems::IsSkillUpgradeItem(int id) const {
  return seed_.at("knightSkillInfo.config.upper").has(std::to_string(id));
}

}  // namespace vellgard
