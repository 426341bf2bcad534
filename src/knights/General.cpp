/*
 * Answers questions about the player's knights from the seed, and sends the requests that change
 * them. Lookups go through ofCity and nodeOf, and the lists and posts are built on those. Most
 * requests share two handlers: applying brings local state up to date and then runs the caller's
 * action, while refused reloads the seed after the dialog. Both end in NotifyLeadersChange, which
 * tells the open menus.
 */
#include "knights/General.h"

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Text.h"
#include "economy/BuffAndAlert.h"
#include "economy/Resource.h"
#include "gear/GearManager.h"
#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "quests/LadderWar.h"
#include "quests/Quests.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// At level 40 a post gives 0.2, or 0.4 for Resourcefulness.
constexpr float kBonusPerLevel = 0.005f, kProductionPerLevel = 0.01f;
constexpr int kSalaryPerLevel = 10;
constexpr int kLevelsPerStar = 20;
constexpr int kChampionTier = 2;

std::string keyOf(int knightId) { return fmt::format("knt{}", knightId); }

}  // namespace

void General::RestartCallback() {
  // Goes through the locator because there may be no General at the time of a restart.
  if (General* general = ServiceLocator::GetGeneral()) general->seed_ = {};
}

Hash General::ofCity(std::string_view table, int cityId) const {
  // Any city id below 1 means the current city.
  return seed_.child(table).child(keyOfCity(cityId < 1 ? currentCity() : cityId));
}

Hash General::nodeOf(int knightId, int cityId) const { return ofCity("knights", cityId).child(keyOf(knightId)); }

std::vector<Hash> General::getGenerals() const {
  // The sort key, highest first: tier, then locked champions before the rest of their tier, then a
  // number. That number is knightName for a locked champion and the level for others. So a locked
  // champion stands above an unlocked knight of tier 2 at any level, and both stand above tier 1.
  const auto precedence = [this](const Hash& knight) {
    const int tier = seed_.child("new_hero_config").child(knight["knightName"].toText()).child("tier").toInt();
    const bool lockedChampion = tier == kChampionTier && knight["isLock"].toInt() != 0;
    return std::tuple(tier, lockedChampion, knight[lockedChampion ? "knightName" : "knightLevel"].toInt());
  };
  std::vector<Hash> all;
  for (const auto& [key, knight] : ofCity("knights", 0))
    if (knight) all.push_back(knight);
  // Knights with equal keys keep the order of the seed's table.
  std::stable_sort(all.begin(), all.end(), [&](const Hash& a, const Hash& b) { return precedence(a) > precedence(b); });
  return all;
}

std::vector<int> General::GetGeneralIDs() const {
  std::vector<int> ids;
  for (const auto& knight : knights()) ids.push_back(knight->knightId);
  return ids;
}

General::List General::knights() const {
  List all;
  for (const Hash& knight : getGenerals()) all.push_back(makeShared<GeneralInfoVO>(knight));
  return all;
}

General::List General::marchKnights() const {
  List free = knights();
  // A knight in a post is not free to march, even when his status is idle.
  std::erase_if(free, [this](const auto& knight) { return !knight->isIdle() || postOf(knight->knightId); });
  return free;
}

General::List General::getLadderWarKinghtList(int knightId) const {
  List idle = knights();
  // A knight in a post stays at home for it, here as on the march screen.
  std::erase_if(idle, [&](const auto& knight) {
    // The knight asked for is taken out here because the step below puts him in front; without
    // this he could appear twice.
    return !knight->isIdle() || knight->knightId == knightId || postOf(knight->knightId);
  });
  // He is looked up in the ladder war's city, which may differ from the current one. With no such
  // city he is left out of the list altogether.
  if (const int cityId = LadderWar::CityId(); cityId >= 1)
    if (auto stationed = knight(knightId, cityId)) idle.insert(idle.begin(), std::move(stationed));
  return idle;
}

// Null when the city has no such knight; callers test for that.
Shared<GeneralInfoVO> General::knight(int knightId, int cityId) const {
  const Hash node = nodeOf(knightId, cityId);
  return node ? makeShared<GeneralInfoVO>(node) : nullptr;
}

void General::setGeneralStatus(int cityId, int knightId, int status) {
  if (const Hash node = nodeOf(knightId, cityId)) node.set("knightStatus", status);
}

General::Progress General::calcExpLvl(int knightId) const {
  const auto found = knight(knightId);
  if (!found) return {};
  // Bounded so that the product below fits 64 bits whatever level the seed holds.
  const std::int64_t level = std::clamp(found->level, 0, 1'000'000);
  // Level n starts at 10 * n * (n - 1) experience and takes 20 * n more to complete. At level 5
  // with 250 experience, 200 went into earlier levels, which leaves 50 of the 100 needed.
  return {std::max<std::int64_t>(found->experience, 0) - 10 * level * (level - 1), found->level, 20 * level};
}

int General::GetTacticalCapacity(int knightId, bool isPvP) const {
  const auto found = knight(knightId);
  const int capacity = found ? GetTacticalCapacity(found->degree(), found->level) : 0;
  if (!isPvP) return capacity;
  // The boost is in percent: a capacity of 1000 with a boost of 25 becomes 1250. The sum is done
  // in double and rounded before it goes back to int.
  const double percent = 100 + BuffAndAlert::instance().GetTroopSizeBoost();
  return engine::saturate<int>(std::nearbyint(capacity * percent / 100));
}

int General::GetTacticalCapacity(int star, int level) const {
  // The factor depends on the stars: a factor of 500 at level 30 gives 15000. The product is
  // formed in double, so that it cannot overflow int on the way.
  return engine::saturate<int>(double(level) * seed_.at(fmt::format("tacticalLeadershipFactor.a{}", star)).toInt());
}

void General::ParseKnights(Knights& knights) const { knights.Parse(seed_); }

Shared<Knight> General::gearOf(int knightId) const {
  auto& knights = GearManager::Instance().GearKnights();
  // Parsing is put off until a knight is missing from the gear tables. One that the seed lacks as
  // well can still come back null.
  if (!knights.GetKnight(knightId)) ParseKnights(knights);
  return knights.GetKnight(knightId);
}

std::string_view General::nameOf(Post post) {
  // Indexed by distance from Post::Politics, so the names must stay in the order of the enum. They
  // are also part of the seed's keys, such as "combatKnightId".
  constexpr std::string_view names[] = {"politics", "combat", "intelligence", "resourcefulness", "healing"};
  return names[int(post) - int(Post::Politics)];
}

Shared<GeneralInfoVO> General::leader(Post post, int cityId) const {
  return knight(ofCity("leaders", cityId).child(fmt::format("{}KnightId", nameOf(post))).toInt(), cityId);
}

std::optional<General::Post> General::postOf(int knightId) const {
  // An empty post has no holder and is passed over; a knight in none gives nullopt.
  for (const Post post : kPosts)
    if (const auto holder = leader(post); holder && holder->knightId == knightId) return post;
  return std::nullopt;
}

float General::bonusOf(Post post, int level) {
  return (post == Post::Resourcefulness ? kProductionPerLevel : kBonusPerLevel) * float(level);
}

float General::bonus(Post post) const {
  const auto holder = leader(post);
  // A vacant post gives no bonus.
  return holder ? bonusOf(post, holder->level) : 0;
}

std::int64_t General::salaryOf(int level) {
  // Widened before the multiplication, so that a large level cannot overflow int.
  return GameMain::instance().CheckIsFreeAssignGeneral() ? 0 : std::int64_t{kSalaryPerLevel} * level;
}

std::int64_t General::getLeadersalarySum(int cityId) const {
  // Vacant posts cost nothing: leaders at levels 10 and 20 come to 300 in all, or 0 while
  // assignment is free.
  std::int64_t sum = 0;
  for (const Post post : kPosts)
    if (const auto holder = leader(post, cityId)) sum += salaryOf(holder->level);
  return sum;
}

void General::NotifyLeadersChange() const {
  // Asking for the instance outright could create a MenuMgr just to tell it of a change, hence the
  // test.
  if (MenuMgr::exists()) MenuMgr::Instance().sendNotification(kChanged);
}

std::function<void(const Hash&)> General::applying(int usedItem, Action onOk) {
  // The steps run in a fixed order: the item is taken off, the knights and the seed are brought up
  // to date, and then the menus are told. onOk comes last, so it sees the new state. A usedItem of
  // 0 means that the request spends nothing.
  return guard([=, this](const Hash& answer) {
    if (usedItem != 0) MyItems::instance().subtractItem(usedItem);
    if (answer["knights"]) UpdateSeed::instance().addKnights(answer["knights"]);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    // The update brings the posts after the stores, whose rates depend on who is quartermaster.
    Resource::instance().UpdateRecInfo();
    NotifyLeadersChange();
    if (onOk) onOk();
  });
}

std::function<void(const Hash&)> General::applyingAnswer(int usedItem, int usedCount, Action onOk) {
  // Passes 0 so that applying does not take off one item as well; the whole count is subtracted in
  // the action, before the caller's own.
  return applying(0, [usedItem, usedCount, onOk = std::move(onOk)] {
    if (usedItem != 0 && usedCount > 0) MyItems::instance().subtractItem(usedItem, usedCount);
    if (onOk) onOk();
  });
}

std::function<void(const std::string&, const std::string&)> General::refused() {
  return afterRefusalDialog(guard([this](const std::string&, const std::string&) {
    // The menus are told once the seed has been fetched again, so that they redraw from the
    // server's state and not from what was attempted.
    UpdateSeed::instance().update_seed_ajax(false, guard([this] { NotifyLeadersChange(); }));
  }));
}

void General::assignJob(int knightId, Post post, Action onOk) {
  LoomNet::reqGeneralAssignJob({currentCity(), knightId, post},
                               applying(0,
                                        [onOk] {
                                          // Runs inside the action, when the seed already holds
                                          // the new leader, so the quests are checked against the
                                          // finished assignment.
                                          Quests::instance().checkForElse();
                                          if (onOk) onOk();
                                        }),
                               refused());
}

void General::unassignJob(int knightId, Action onOk) {
  LoomNet::reqUnassignKnight({knightId, currentCity()}, applying(0, std::move(onOk)), refused());
}

void General::useExperienceItem(int itemId, int knightId, Action onOk) {
  // The price sent is the one in force now, with any discount, or the list price for an item that
  // is not on offer.
  LoomNet::reqGeneralExpBoost({itemId, currentCity(), knightId, Shop::instance().getPriceOfItem(itemId)},
                              applying(itemId, std::move(onOk)), refused());
}

// The server chooses whom to unlock, and he may live in another city than the one that is shown.
void General::UnlockGeneral(int /*cityId*/, int knightId) {
  // Searches all cities and does not use the city passed in.
  for (const auto& [cityKey, knights] : seed_.child("knights"))
    if (const Hash node = knights.child(keyOf(knightId))) node.set("isLock", 0);
  // The gear tables hold knights parsed from the seed earlier, so they are parsed anew to take in
  // the change of lock.
  ParseKnights(GearManager::Instance().GearKnights());
  NotifyLeadersChange();
}

int General::UpgradableHero(int itemId) const {
  // Returns 0 for an item that is no upgrade, and also when no knight qualifies.
  if (!ItemIds::IsGeneralUpgrade(itemId)) return 0;
  // The first match in display order wins. A knight needs 20 levels for each star, counting the
  // one to be gained: level 20 for the first, level 60 for the third. Knights at the most stars or
  // away are passed over.
  for (const auto& knight : knights())
    if (knight->isIdle() && knight->degree() < GeneralInfoVO::kMostStars &&
        knight->level >= kLevelsPerStar * (knight->degree() + 1))
      return knight->knightId;
  return 0;
}

void General::UseUpgrade(int itemId, int knightId, Action onOk) {
  const auto announce = [this, knightId, onOk] {
    // The knight is looked up when the answer has been applied, so the message is built from his
    // updated record.
    if (const auto raised = knight(knightId))
      MenuMgr::Instance().PushMessage(Datas::getArString("Generals.StarEarned", {raised->showName()}));
    if (onOk) onOk();
  };
  LoomNet::reqUpgradeGeneral({itemId, currentCity(), knightId}, applying(itemId, announce), refused());
}

// Adjusts the local stock alone; no request is sent from here.
void General::usePolishItems(int itemId, int count) { MyItems::instance().subtractItem(itemId, count); }

void General::editNote(int knightId, std::string_view note, Action onOk) {
  LoomNet::reqEditGeneralNote({knightId, std::string(Text::trim(note))}, applying(0, std::move(onOk)), refused());
}

bool General::HasFteKnight() const {
  return std::ranges::any_of(getGenerals(), [](const Hash& knight) { return knight.has("belongFteId"); });
}

bool General::InsertFteKnight(const Hash& knight) {
  const int knightId = knight["knightId"].toInt();
  // A knight without "belongFteId" is the player's own and must not be overwritten. One that has
  // it may be replaced, so inserting the same knight twice is allowed.
  if (const Hash present = nodeOf(knightId, 0); present && !present.has("belongFteId")) return false;
  // Creates the table of knights and the city's entry if either is absent, so that this works for
  // a city without knights.
  seed_.ensure("knights").ensure(keyOfCity(currentCity())).set(keyOf(knightId), knight);
  return true;
}

void General::RemoveFteKnight(const Hash& knight) {
  // Does nothing when the current city has no table of knights.
  if (const Hash knights = ofCity("knights", 0)) knights.remove(keyOf(knight["knightId"].toInt()));
}

}  // namespace vellgard
