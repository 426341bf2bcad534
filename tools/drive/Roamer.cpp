#include "tools/drive/Roamer.h"

#include <cstdio>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Prelude.h"
#include "city/view/BuildingControllerImpl.h"
#include "city/view/BuildingSlotManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/Clock.h"
#include "engine/window/App.h"
#include "realm/World.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/RoamerScreens.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Target.h"

namespace drive {
namespace {

using namespace vellgard;
using namespace roaming;

constexpr Vec2 kScreen{640, 960};
constexpr int kLongestExcursion = 40;
/// The steps that an excursion has left at least when it comes to a screen that the game has not met before.
constexpr int kFirstLook = 15;
constexpr int kLongestWayHome = 60;
/// The head of a screen, where its back arrow or closing cross stands.
constexpr float kHead = 120;
/// An excursion ends early when it has spent this many steps in a row at home, or without tapping anything new.
constexpr int kPatienceAtHome = 3;
constexpr int kPatienceWithTheKnown = 10;
constexpr int kFairStepsOnScreen = 25, kScreensPerGame = 40;
constexpr int kExcursionsPerAgreement = 4;
/// Of the excursions of a ruler who could fight a campaign battle, so many set out for one in turn: by chance alone
/// few came to the troops of a battle, deep in the campaign's map behind the strip's seventh button.
constexpr int kExcursionsPerCampaign = 8;
constexpr int kStepsBetweenReleases = 7;
constexpr std::size_t kStepsRemembered = 14;
constexpr float kSamePlace = 12;
constexpr int kLastSlot = 304;
constexpr int kWorldSize = 800;
/// Where the scenarios put the player's capital.
constexpr int kHomeTile = 410;
/// The client reports every refusal. Random play provokes some, so they are listed but are no faults.
constexpr std::string_view kRefusal = "client error report";
/// The steps are folded into their digest letter by letter, as by FNV-1a.
constexpr std::uint64_t kFoldPrime = 0x100000001b3;

/// What random play types into a field: figures, words and marks that forms trip over, the names of the realm's human
/// rulers as they stand, and a whisper to one of them other than the journey's own. The realm names a ruler by his
/// id, and a scenario's neighbours take ids between the rulers of a game with several devices.
std::vector<std::string> typedTexts() {
  std::vector<std::string> texts{
      "0",   "1",    "7",          "25",       "120",     "410", "800", "-5", "99999999999999999999999",
      "Ash", "a b'", "Northwatch", "<b>[00FF", "城堡 🏰", " "};
  if (!RealmHost::instance().isOpen()) return texts;
  std::string other;
  RealmHost::instance().console().transact([&](realm::World& world) {
    // Every device that signed up names its ruler, the ruler's other devices and worlds the same one.
    std::set<int> rulers;
    for (const auto& [device, id] : world.shared("accounts").items()) rulers.insert(id.get<int>());
    for (const int id : rulers) {
      texts.push_back(world.player(id).name());
      if (id != Datas::Instance().tvuid() && other.empty()) other = texts.back();
    }
  });
  if (!other.empty()) texts.push_back("/" + other + " well met");
  return texts;
}

/// A step at a place seen on this screen, as a journey names it on the design screen. On a tall phone some places are
/// seen where no point of the design screen lands, as a head that keeps to the top edge above the design screen's
/// band, over a list that grows into that band: named on the design screen, a tap there would fall on the list's rows.
/// Such a place is touched where the player's finger goes, by a name that tells where it is seen, so that the step
/// replays alone when a game is cut before it.
std::string spell(Vec2 seen) {
  constexpr float kLandsBack = 2;
  const Vec2 point =
      glm::round(glm::clamp(onDesignPhone(glm::clamp(seen, Vec2(1), kScreen - 1.f)), Vec2(1), kScreen - 1.f));
  if (glm::distance(onScreen(point), seen) < kLandsBack) return fmt::format("{:.0f} {:.0f}", point.x, point.y);
  return fmt::format("noted seen{:.0f},{:.0f}", seen.x, seen.y);
}

}  // namespace

void Roamer::play(int steps) {
  // An error that the opening's own spoiled answers brought is its story, which random play ends by the dialog's way.
  fatalOfOpening_ = fatalShows();
  while (step_ < steps) {
    if (isHome()) setOut();
    explore();
    findWayHome();
    if (!spoiled_ && dice_.oneIn(kExcursionsPerAgreement)) checkAgreement();
  }
  conclude();
}

void Roamer::explore() {
  int atHome = 0, stale = 0;
  for (int left = kLongestExcursion; left > 0 && atHome < kPatienceAtHome && stale < kPatienceWithTheKnown; --left) {
    const int known = placesTapped_ + actions_;
    act();
    // A screen met for the first time gets a look before the excursion turns home: the deep ones, such as the troops of
    // a campaign battle, were reached with an excursion's last steps, which ran out as the troops were chosen.
    if (const std::string screen = screenName();
        screen != "loading" && screen != "ErrorDialog" && !isHome() && !stepsOnScreen_.contains(screen))
      left = std::max(left, kFirstLook);
    // Screens that many ways lead to would otherwise take most of the steps.
    const bool isWellTrodden = stepsOnScreen_[screenName()] > kFairStepsOnScreen + step_ / kScreensPerGame;
    if (isWellTrodden && !isHome() && dice_.oneIn(2)) return;
    atHome = isHome() ? atHome + 1 : 0;
    stale = placesTapped_ + actions_ == known ? stale + 1 : 0;
  }
}

void Roamer::conclude() const {
  fmt::print("trail {:016x} of {} steps\n", trail_, step_);
  for (const std::string& endpoint : endpoints_) fmt::print("posted {}\n", endpoint);
  for (const auto& [screen, count] : stepsOnScreen_) fmt::print("reached {} {}\n", screen, count);
  std::string report;
  for (const auto& [fault, way] : faults_) {
    if (fault.starts_with(kRefusal))
      fmt::print("refused {}\n{}\n", fault.substr(kRefusal.size() + 2), way);
    else
      report += fmt::format("\nfault {}\n{}", fault, way);
  }
  // The game logs to the other stream: what follows the roam would otherwise land in the middle of these lines.
  std::fflush(stdout);
  if (!report.empty()) throw Failure(report);
}

/// `agree` lets the client's clock catch up with a timer that the realm has just ended. Random play also leaves news on
/// its way, such as troops that arrive with the next refresh after their order's end: so only a lasting difference,
/// still there some seconds later, counts.
void Roamer::checkAgreement() {
  // A game that stands on a tester's launch menu, or has not signed in again yet, holds no seed to compare.
  if (!GameMain::exists() || !GameMain::instance().initOver || Datas::Instance().tvuid() == 0) return;
  constexpr int kChances = 3;
  for (int chance = 1; chance < kChances; ++chance) {
    try {
      return driver_.run("agree");
    } catch (const Failure&) {
      for (int tick = 0; tick < 3; ++tick) run("wait 1s");
    }
  }
  const std::size_t known = faults_.size();
  run("agree");
  // Starting afresh keeps one difference from being reported again and again.
  if (faults_.size() > known) run("restart");
}

void Roamer::setOut() {
  constexpr int kExcursionsPerScene = 10;
  // The scene is switched and the map searched behind the HUD's back, which a player can do only while the city or the
  // map takes his touches: the story tutorial, for one, lets him touch nothing but what it points at.
  const bool isFree = GameMain::instance().IsAllowGestureInput();
  if (dice_.oneIn(kExcursionsPerScene)) {
    if (!isFree) return;
    return run(isOnMap() ? "town" : dice_.oneIn(2) ? "world" : "world 2d");
  }
  // A ruler who could fight a campaign battle heads for the campaign now and then, by the strip's button.
  if (dice_.oneIn(kExcursionsPerCampaign) && mayFightACampaignBattle() && headForTheCampaign()) return;
  // The rest start from the HUD.
  if (dice_.oneIn(4)) return;
  if (!isOnMap()) return visitPlot();
  if (isFree) visitTile();
}

/// Swipes the HUD's strip until its Campaign button shows inside, and taps it; whether it found the button. A tutorial
/// that holds the strip leaves it where it is.
bool Roamer::headForTheCampaign() {
  constexpr int kLongestSwipes = 3;
  for (int swipes = 0;; ++swipes) {
    const std::optional<Rect> strip = findWidget("MainChrom.chromBtnsScroll");
    if (!strip) return false;
    const std::optional<Rect> button = findWidget("MainChrom.chromBtnPVE");
    if (button && strip->contains(button->center())) {
      tap(button->center());
      return true;
    }
    if (swipes == kLongestSwipes) return false;
    // Out of sight the button lies beyond the strip's right end; it shows to the left once the strip went past it.
    const bool rightwards = button && button->center().x < strip->center().x;
    const float from = strip->x + strip->width * 0.8f, to = strip->x + strip->width * 0.2f, y = strip->center().y;
    run(fmt::format("drag {} {}", spell({rightwards ? to : from, y}), spell({rightwards ? from : to, y})));
  }
}

void Roamer::visitPlot() {
  // The player waits for what is about to open before he chooses a building, and then turns to what opened instead.
  constexpr int kLongestWaitForCity = 10;
  for (int waits = 0; waits < kLongestWaitForCity && cityTakesTapSoon(); ++waits) run("wait 0.6s");
  // The story tutorial, for one, lets him touch nothing but what it points at.
  if (!cityTakesTap()) return;
  Map::BuildingControllerImpl* view = runningCity();
  // The many fields are much alike, and the first plots hold the buildings that are not.
  constexpr int kLastOfOldTown = 16;
  const auto [first, last] = dice_.oneIn(2)   ? std::pair(0, kLastOfOldTown)
                             : dice_.oneIn(2) ? std::pair(0, GameMain::FIRST_FIELD_SLOT)
                                              : std::pair(0, kLastSlot);
  std::vector<int> slots;
  for (int slot = first; slot <= last; ++slot)
    if (view->slots().GetSlotBuilding(slot)) slots.push_back(slot);
  if (!slots.empty()) run(fmt::format("slot {}", dice_.among(slots)));
}

void Roamer::visitTile() {
  const int reach = dice_.oneIn(6) ? kWorldSize / 2 + 20 : dice_.between(1, 5);
  const auto coordinate = [&] { return std::clamp(kHomeTile + dice_.between(-reach, reach), 1, kWorldSize); };
  const int x = coordinate(), y = coordinate();
  const std::vector<Vec2> ofHud = visibleControls();
  run(fmt::format("tile {} {}", x, y));
  std::vector<Vec2> ofPopUp = visibleControls();
  std::erase_if(ofPopUp, [&](Vec2 point) { return std::ranges::count(ofHud, point) > 0; });
  if (!ofPopUp.empty()) tap(dice_.among(ofPopUp));
}

/// What a player has seen on his way home: each look of a screen, as far as it tells whether a step did anything there,
/// whether the back key was found to do nothing on it, and how often each of its controls was tapped. A screen's looks
/// change as its figures and timers do, but its buttons stay where they are: so what a tap at a place of a screen did
/// to the depth of the menus, opening a screen over it or closing one, holds for every look of that screen.
struct Roamer::WayHome {
  struct Look {
    std::string screen;
    int depth;
    std::vector<Vec2> controls;
    bool operator==(const Look&) const = default;
  };
  std::vector<Look> looks;
  std::set<std::size_t> backHeld;
  std::map<std::tuple<std::size_t, int, int>, int> tapped;

  /// The look of the screen in front.
  std::size_t now() {
    Look seen{screenName(), menuDepth(), visibleControls()};
    const auto known = std::ranges::find(looks, seen);
    if (known != looks.end()) return std::size_t(known - looks.begin());
    looks.push_back(std::move(seen));
    return looks.size() - 1;
  }
  int& taps(std::size_t look, Vec2 point) {
    return tapped[{look, int(point.x / kSamePlace), int(point.y / kSamePlace)}];
  }
  using Place = std::tuple<std::string, int, int>;
  static Place placeOf(std::size_t look, Vec2 point, const std::vector<Look>& looks) {
    return {looks[look].screen, int(point.x / kSamePlace), int(point.y / kSamePlace)};
  }
  std::set<Place> deeper, shallower;
};

/// From any screen, the back key or a screen's own buttons must lead to the city or the map. Where the back key does
/// nothing, as while a lesson keeps it and leads through its steps, the player turns to what the screen offers him,
/// each of its controls in turn. A phone without a back key leaves the way out to the controls alone. A screen that
/// plays out what a tap set off, as the wheel plays a spin and the flight of the keys it won, keeps its way out shut
/// only until it has played: a player whose way out did nothing waits a moment and tries it once more before he turns
/// elsewhere, and after a longer wait tries again the back key that a screen kept.
void Roamer::findWayHome() {
  // The last tap may have set off something that does not show yet.
  if (isHome()) run("wait 0.6s");
  const bool backKey = engine::device::isAndroid();
  WayHome way;
  for (int tries = 1; !isHome(); ++tries) {
    // A tester's launch menu has no way back, only the way on: the choices that sign him in, as at every start.
    if (const Ref<Prelude> prelude = engine::scene::findFirst<Prelude>(); prelude && prelude->waitsForServer())
      return run("start");
    if (tries > kLongestWayHome) {
      if (!spoiled_) note("stuck: there is no way back from " + screenName() + "\n" + describeScreen());
      return run("restart");
    }
    const std::size_t before = way.now();
    if (tries % 8 == 7) {
      run("wait 10s");
      way.backHeld.clear();
    } else if (backKey && tries % 4 != 0 && !way.backHeld.contains(before)) {
      run("back");
      if (way.now() == before && !onceMore(way, before, "back")) way.backHeld.insert(before);
    } else {
      tapWayOut(way, before);
    }
  }
}

/// Of the controls of that look, the one tapped least on this way home; among those one that closed a screen before,
/// then a way out by its label, such as Close or OK, and then what lies nearest a corner of the screen's head, where a
/// back arrow or a closing cross stands. A control that opened a screen over this one leads away from home, like the
/// head's button to the gem store: it counts as tapped a few times more, so that the rest go first.
void Roamer::tapWayOut(WayHome& way, std::size_t look) {
  static const char* const waysOut[] = {"Close", "OK", "Back", "Cancel"};
  constexpr float kOnButton = 40;
  constexpr int kTapsOfAWayDeeper = 3;
  const std::vector<Vec2>& controls = way.looks[look].controls;
  if (controls.empty()) return run("tap " + spell(somewhere()));
  std::vector<Vec2> labelled;
  for (const char* const word : waysOut)
    for (const SeenText& text : visibleTexts(word))
      if (text.whole && !text.dimmed) labelled.push_back(text.place.center());
  const auto isWayOut = [&](Vec2 point) {
    return std::ranges::any_of(labelled, [&](Vec2 label) { return glm::distance(label, point) < kOnButton; });
  };
  const auto rank = [&](Vec2 point) {
    const WayHome::Place place = WayHome::placeOf(look, point, way.looks);
    return std::tuple(way.taps(look, point) + (way.deeper.contains(place) ? kTapsOfAWayDeeper : 0),
                      !way.shallower.contains(place), !isWayOut(point),
                      std::min(point.x, kScreen.x - point.x) + point.y);
  };
  const Vec2 chosen = *std::ranges::min_element(controls, {}, rank);
  const bool wayOut = isWayOut(chosen) || chosen.y < kHead;
  ++way.taps(look, chosen);
  const int depthBefore = menuDepth();
  const std::string tap = "tap " + spell(chosen);
  run(tap);
  if (wayOut && menuDepth() == depthBefore && way.now() == look) onceMore(way, look, tap);
  const int depthAfter = menuDepth();
  if (depthAfter > depthBefore) way.deeper.insert(WayHome::placeOf(look, chosen, way.looks));
  if (depthAfter < depthBefore) way.shallower.insert(WayHome::placeOf(look, chosen, way.looks));
}

bool Roamer::onceMore(WayHome& way, std::size_t look, const std::string& step) {
  run("wait 2s");
  if (way.now() == look) run(step);
  return way.now() != look;
}

void Roamer::act() {
  static const char* const waits[] = {"2s", "5s", "40s", "6m", "1h"};
  if (const auto keyboard = engine::Keyboard::current(); keyboard && !dice_.oneIn(5)) {
    std::vector<std::string> texts = typedTexts();
    // A number pad has keys for the figures alone, and a player presses some of them: a word typed there chose nothing,
    // and half of what random play typed into a count left it at none.
    if (keyboard->options().type == engine::KeyboardType::NumberPad)
      std::erase_if(texts, [](const std::string& text) { return text.find_first_of("0123456789") == text.npos; });
    return run(fmt::format("type \"{}\"", dice_.among(texts)));
  }

  // A spoiled game also loses its socket connections now and then, and must sign up on them again.
  constexpr int kStepsPerCut = 40;
  if (spoiled_ && dice_.oneIn(kStepsPerCut)) return run("disconnect");

  const std::size_t roll = dice_.below(100);
  if (roll < 66) return tryOut(leastTried(visibleControls()));
  if (roll < 78) return tryOut(leastTried(frontTexts()));
  if (roll < 85) return tap(somewhere());
  if (roll < 93) return stroke();
  if (roll < 97) return run("back");
  if (roll < 98) return run(dice_.oneIn(2) ? "pinch 1.4" : "pinch 0.7");
  const char* const verb = dice_.oneIn(5) ? "pause" : "wait";
  run(fmt::format("{} {}", verb, dice_.among(waits)));
}

/// What only closes a screen counts as tried many times, and what asks something of the realm as not tried at all. A
/// control that the game refused at once, with an error that asked nothing of the realm, has not yet done what it is
/// for: the player does what the error asks first, as choosing the troops that a march needs, and comes back to it.
/// Only once, so that a control that stays refused, as one of a feature still locked, is tried as any other.
void Roamer::tryOut(Vec2 point) {
  constexpr int kTriesOfAnExit = 6;
  const std::string screen = screenName();
  int& tries = triesAt(screen, point);
  const int depthBefore = menuDepth(), actionsBefore = actions_;
  const bool errorBefore = errorShows();
  tap(point);
  if (actions_ > actionsBefore)
    tries = std::max(tries - 1, 1);
  else if (!errorBefore && errorShows() &&
           forgiven_.emplace(screen, int(point.x / kSamePlace), int(point.y / kSamePlace)).second)
    tries = std::max(tries - 1, 0);
  else if (menuDepth() < depthBefore)
    tries += kTriesOfAnExit;
}

int& Roamer::triesAt(const std::string& screen, Vec2 point) {
  return tries_[{screen, int(point.x / kSamePlace), int(point.y / kSamePlace)}];
}

/// Some taps do not wait for their effect, so that the next one falls into a transition or a request.
void Roamer::tap(Vec2 point) { run((dice_.oneIn(5) ? "poke " : "tap ") + spell(point)); }

void Roamer::stroke() {
  const Vec2 from = dice_.oneIn(2) ? somewhere() : leastTried(visibleControls()), to = somewhere();
  run(fmt::format("{} {} {}", dice_.oneIn(4) ? "drag" : "flick", spell(from), spell(to)));
}

Vec2 Roamer::somewhere() { return {dice_.below(std::size_t(kScreen.x)), dice_.below(std::size_t(kScreen.y))}; }

/// The best of a few draws, so that well-tried controls such as Back still have their turn. The head of a screen, where
/// most screens bear the same back arrow or cross and the gem store's button, weighs as one control of the screen's
/// own: each counted apart, on every screen, they would lead away from the screen as often as all its own controls
/// together, and to the gem store from everywhere. At home the head is the HUD's, which is the screen's own. A screen
/// met for the first time is looked round before its head leads away: the troops of a campaign battle were chosen, and
/// the cross then closed them before March was tapped.
Vec2 Roamer::leastTried(const std::vector<Vec2>& all) {
  if (all.empty()) return somewhere();
  std::vector<Vec2> head, own;
  const bool home = isHome();
  for (const Vec2 point : all) (point.y < kHead && !home ? head : own).push_back(point);
  const std::string screen = screenName();
  const bool looksRound = stepsOnScreen_[screen] <= kFirstLook;
  const std::vector<Vec2>& points =
      head.empty() || (!own.empty() && (looksRound || !dice_.oneIn(own.size() + 1))) ? own : head;
  const auto triesOf = [&](Vec2 point) -> int& { return triesAt(screen, point); };
  Vec2 best = dice_.among(points);
  for (std::size_t draws = points.size() / 2 + 1; draws > 0; --draws)
    if (const Vec2 other = dice_.among(points); triesOf(other) < triesOf(best)) best = other;
  placesTapped_ += triesOf(best)++ == 0;
  return best;
}

void Roamer::run(const std::string& line) {
  const std::string screen = screenName();
  ++stepsOnScreen_[screen];
  latest_.push_back(fmt::format("{:>7} {:<28} # {}", ++step_, line, screen));
  if (latest_.size() > kStepsRemembered) latest_.pop_front();
  // The moment of the game's clock goes into the digest too, as a step that waited longer has played otherwise.
  const std::string played = fmt::format("{} at {:.3f}", latest_.back(), engine::clock::realtime());
  for (const char letter : played) trail_ = (trail_ ^ static_cast<unsigned char>(letter)) * kFoldPrime;
  engine::log::info("roam {}", played);
  if (step_ % kStepsBetweenReleases == 0) RealmHost::instance().console().releaseHeld();
  try {
    driver_.run(line);
  } catch (const Failure& failure) {
    std::istringstream faults(spoiled_ ? "" : failure.what());
    for (std::string fault; std::getline(faults >> std::ws, fault);) note(fault);
    // The step may have ended with the finger down.
    engine::Input::postFingerUp(0, {});
  }
  if (engine::App::quitRequested()) reopen();
  for (const auto& request : RealmHost::instance().console().takeRequests()) {
    if (request.endpoint.ends_with(".php")) endpoints_.insert(request.endpoint);
    actions_ += request.endpoint != "updateSeed.php";
  }
  fatalOfOpening_ = fatalOfOpening_ && errorShows();
  if (!spoiled_ && !fatalOfOpening_ && fatalShows()) note("a fatal error shows");
}

/// Leaving the game, by the back key's question or by refusing the terms, is a way out that it offers: the player
/// opens it again, and the roam goes on from the city.
void Roamer::reopen() {
  engine::App::reopen();
  latest_.push_back(fmt::format("{:>7} {:<28} # the game has quit", step_, "restart"));
  if (latest_.size() > kStepsRemembered) latest_.pop_front();
  try {
    driver_.run("restart");
  } catch (const Failure& failure) {
    if (!spoiled_) note(fmt::format("the game did not open again after it quit: {}", failure.what()));
  }
}

void Roamer::note(const std::string& fault) { faults_.try_emplace(fault, fmt::to_string(fmt::join(latest_, "\n"))); }

}  // namespace drive
