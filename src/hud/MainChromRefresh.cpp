// What the HUD does by itself, each frame and each second: the head's figures and the attack warnings.
#include <utility>

#include "Map/merge/WorldMergeMan.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LoadingLabel.h"
#include "app/Phrases.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "economy/BuffIcon.h"
#include "economy/Resource.h"
#include "engine/runtime/Clock.h"
#include "engine/text/Markup.h"
#include "events/MoonDataPhase1.h"
#include "hud/ButtonGroup.h"
#include "hud/MainChrom.h"
#include "net/socket/SocketAdapter.h"
#include "purchases/Payment.h"
#include "purchases/SaleIconItem.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/animation/GemsAnimation.h"
#include "ui/animation/WidgetTweeners.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

constexpr int kCityTile = 51;
/// Grassland, lake, barbarian camp, woods, hills, mountain, plain and mine.
constexpr std::array kWildTiles{10, 11, 13, 20, 30, 40, 50, 60};

constexpr Color kPlainCount{0.99607843f, 0.9411765f, 0.827451f, 1};
constexpr Color kFullCount{1, 1, 0, 1};

/// The count from which a resource is shown in yellow.
std::int64_t limitOf(int resource, int cityId) {
  constexpr std::int64_t kLargestStore = 256'204'778'801'520;
  namespace Type = Constant::ResourceType;
  if (resource == Type::GOLD) return -1;
  if (resource != Type::PEARL && resource != Type::AURALITE) return kLargestStore;
  return GameMain::getSeed().at(fmt::format("resources.city{}.rec{}.a1", cityId, resource)).toLong() / kHour;
}

enum class Millions { Rounded, Truncated };

/// A figure too long for its line is given in millions. Glory is cut to its hundredths of a million, never
/// rounded up.
void showScore(Label& line, const char* titleKey, const std::string& digits, Millions millions) {
  constexpr double kMillion = 1e6;
  constexpr float kMargin = 20;
  constexpr std::size_t kLongestPlain = 5;
  constexpr std::int64_t kPerHundredth = 10'000, kHundredths = 100;
  const std::int64_t score = Global::INT64(Value(digits));
  line.txt = captioned(titleKey, score < 0 ? "-" : Global::NumFormat(score));
  if (score < 0 || digits.size() <= kLongestPlain || line.GetWidth() <= line.rect.width - kMargin) return;
  if (millions == Millions::Rounded) {
    line.txt = captioned(titleKey, Global::NumDecimal(double(score) / kMillion, 2) + "m");
    return;
  }
  const std::int64_t hundredths = score / kPerHundredth;
  line.txt = captioned(titleKey, Global::NumDecimal(double(hundredths) / kHundredths, 2) + "m");
}

void setFlashing(Label& frame, bool flashing) {
  if (frame.visible == flashing) return;
  frame.SetVisible(flashing);
  TweenLabelAlpha& tween = *frame.node().get<TweenLabelAlpha>();
  flashing ? tween.Play() : tween.Stop();
}

}  // namespace

void MainChrom::Update() {
  if (!visible || !GameMain::exists()) return;
  const float elapsed = engine::clock::deltaTime();
  timer += elapsed;
  if (timer > 1) {
    timer -= 1;
    SecondUpdate();
  }
  if (gloryFlag) SetMightDisplay();
  buffObj->UpdateFrame();
  if (gemsAnimation) gemsAnimation->Update();
  waitingLabel->Update();
  MoonDataPhase1::instance().CalcRemainingTime();
  btnGroup->Update();
  miniGameBtnGroup->Update();

  SocketAdapter::Update(elapsed);
  SocketAdapter::RunQueuedHandlers();

  eventAnimation->Update();
  gfxWorldMerge->Update();
  updateEnergy();
  updateWarning();
  updateStripHints();
  updatePaymentSpecialState();
  chromBtnsScroll->Update();
}

void MainChrom::SecondUpdate() {
  CityQueue::instance().SyncWithSeed();
  updateHead();
  UpdateChatText();
  updateResources();
  updateStripBadges();
  if (CityQueue::instance().ReachNewCityLevel) {
    bHightlight = !bHightlight;
    cityBack->SetTileName(bHightlight ? "city_background2" : "city_background");
  }
  updateUrgentNotice();
  updateSignup();
}

void MainChrom::FollowClock() {
  // The stack calls this as each second of the game's clock begins, whether the head is in front or under a pop-up,
  // where it is not stepped. The sale button is one of its widgets, which the same call reaches.
  if (!visible || !GameMain::exists()) return;
  countClock();
}

void MainChrom::countClock() {
  // Its own step counts seconds of its own, which trail the clock's: the bars change when the clock does, and only
  // once, however many ask in that second.
  const std::int64_t now = GameMain::unixtime();
  if (std::exchange(clockCountedAt, now) == now) return;
  MoonDataPhase1::instance().CalcRemainingTime();
  buffObj->Update();
  updateMoon();
  updateQueues();
  UpdateBuffer();
  UpdateMiniGameBtns(now);
  if (labelWorldMerge->visible) labelWorldMerge->txt = WorldMerge::WorldMergeMan::GetInstance().GetFormattedTimeLeft();
}

void MainChrom::updateHead() {
  const Hash seed = GameMain::getSeed();
  level->txt = std::to_string(std::max(seed.at("player.title").toInt(), 1));
  userName->txt = engine::Markup::escape(seed.at(fmt::format("players.u{}.n", Datas::Instance().tvuid())).toText());
  money->txt = Global::NumFormat(Payment::instance().ChromGems());
  showScore(*might, "MainChrome.MightInfo_Title", std::to_string(seed.at("player.might").toLong()), Millions::Rounded);
  const std::string gloryValue(Text::trim(seed.child("gloryValue").toText()));
  showScore(*glory, "Glory.TabTitle", gloryValue.empty() ? "0" : gloryValue, Millions::Truncated);

  updateClock();
  updateCity();
}

void MainChrom::updateClock() {
  const std::int64_t sinceMidnight = GameMain::unixtime() % kDay;
  time->txt = fmt::format("{}:{:02}", sinceMidnight / kHour, sinceMidnight % kHour / kMinute);
}

void MainChrom::updateResources() {
  const int cityId = GameMain::instance().getCurCityId();
  for (const ResourceCell& cell : resourceCells()) {
    const std::int64_t count = Resource::instance().getCountForType(cell.type, cityId);
    cell.count->txt = Global::NumSimlify(count);
    cell.count->SetTextColor(count < limitOf(cell.type, cityId) ? kPlainCount : kFullCount);
  }
}

void MainChrom::updateCity() {
  const auto city = CityQueue::instance().GetCity(GameMain::instance().getCurCityId());
  if (!city) return;
  citycoord->txt = fmt::format("({}, {})", city->x, city->y);
  cityName->txt = engine::Markup::escape(city->cityName);
  hiddenTroopsIcon->SetBackground(city->isHiding ? Picture() : unhideIcon);
}

void MainChrom::UpdateData() {
  const Hash seed = GameMain::getSeed();
  xpBar->Init(seed.at("xp.xp").toDouble(), seed.at("xp.nextlvlxp").toDouble() + 1);
}

void MainChrom::updateEnergySeed() {
  energyInfo.SetDataBySeed(GameMain::getSeed());
  updateEnergy();
}

void MainChrom::updateEnergy() {
  energyInfo.getEnergyTimeRemaining();
  energyBar->Init(energyInfo.GetCurEnergy(), std::max(energyInfo.MAX_Energy, 1));
}

// Each line rests for a while, and then rolls up out of the box as the other rolls in.
void MainChrom::SetMightDisplay() { mightLines.Step(*might, *glory, engine::clock::deltaTime()); }

void MainChrom::handleNotification(const std::string& type, const Value& body) {
  // Gems spent or won on a screen in front move the head's count at once; the head is refreshed only while in front.
  if (type == Constant::Notice::GEMS_UPDATED) money->txt = Global::NumFormat(Payment::instance().ChromGems());
  // A level's reward raises the player's level and stores under the pop-up that announces it, so the head shows them.
  if (type == "level_up" && GameMain::exists()) {
    updateHead();
    updateResources();
  }
  // Back in front, it shows the clock and the queues of now at once, not those of when a screen came over it: a
  // dialog that comes straight after, as the question before leaving does, would keep the old ones under it.
  const auto* change = type == TopMenuChange::kType ? body.find<TopMenuChange>() : nullptr;
  if (change && change->kind == "pop" && change->newTop.get() == this && GameMain::exists()) {
    timer = 0;
    SecondUpdate();
    countClock();
  }
  readAttackTargets();
  if (type == "AttackInfo") updateWarning();
  if (type == "note_newcity") cityBack->SetTileName("city_background");
}

void MainChrom::readAttackTargets() {
  targetType.clear();
  for (const Hash& attack : GameMain::getSeed().child("queue_atkinc").values()) {
    // Allies who stay in the city are listed there too, and warn of nothing.
    if (attack.child("marchType").toInt() != Constant::MarchType::ATTACK) continue;
    const int kind = attack.child("toTileType").toInt();
    if (kind == 0) Global::Log("toTileType is null");
    targetType.insert(kind);
  }
}

void MainChrom::updateWarning() {
  const CityQueue& cities = CityQueue::instance();
  const bool warns = cities.NotifyAttack && !cities.CloseWarning;
  const bool onMap = onWorldMap();
  const bool city = warns && !onMap && targetType.contains(kCityTile);
  const bool wilds = warns && std::ranges::any_of(kWildTiles, [&](int kind) { return targetType.contains(kind); });
  setFlashing(*fullScreenFrame, city && cities.WarningCity);
  setFlashing(*redFrame, city && !cities.WarningCity);
  setFlashing(*plotRedFrame, wilds && !onMap);
  setFlashing(*fullScreenMapFrame, wilds && onMap);
}

}  // namespace vellgard
