/*
 * Draws the list of technologies and the page for one of them. A tapped row passes its shared
 * record to the delegate under `kOpenAction`; `updateData` takes such a record, brings it up to
 * date, fills the page and lets `showStatus` choose between a notice, a running research and the
 * offers to start one. The record stays in `tvo` until `Clear`, and the buttons act on whatever it
 * holds when they are tapped.
 */
#include "economy/screens/TechnologyPages.h"

#include "account/Player.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Utility.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "economy/PriceLabel.h"
#include "economy/RequireContent.h"
#include "economy/SpeedUp.h"
#include "engine/device/Device.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Below this player level neither of the gem offers appears.
constexpr int kLevelForGems = 4;

std::string titleOf(const TechVO& technology) { return withLevel(technology.name, technology.level); }

// Looks at the current city's queue only. It may be empty, so callers test the result.
Shared<QueueItem> runningResearch() {
  return Research::instance().getItemAtQueue(0, GameMain::instance().getCurCityId());
}

Task playEndSound() {
  constexpr float kAfterStartSound = 1.5f;
  co_await engine::seconds(kAfterStartSound);
  SoundMgr::instance().PlayEffect("end_construction");
}

}  // namespace

VG_DESCRIBE(TechnologyItem) { VG_FIELDS(sl_lock, btn_right); }

void TechnologyItem::SetRowData(const Value& data) {
  const auto technology = data.as<Shared<TechVO>>();
  title->txt = titleOf(*technology);
  description->txt = technology->description;
  icon->SetTileName(technology->texturePath);
  // A technology at the top level shows no lock, even if its record says locked.
  sl_lock->visible = technology->locked && technology->level < Research::kTopLevel;
  btn_right->visible = engine::device::isIOS();
  btnDefault.OnClick = btn_right->OnClick =
      guard([this, data] { handlerDelegate->HandleItemAction(kOpenAction, data); });
}

VG_DESCRIBE(TechnologyList) { VG_FIELDS(scroll); }

void TechnologyList::Init() { scroll->Init(); }

void TechnologyList::Update() { scroll->Update(); }

void TechnologyList::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

VG_DESCRIBE(TechnologyContent) {
  VG_FIELDS(btn_back, l_title, l_icon, l_description, l_cm_time, l_up_status, l_up_time, l_notmet, l_instanttip,
            l_price, btn_research, btn_speedup, btn_instantResearch, requirecon);
}

void TechnologyContent::Init() {
  requirecon->Init();
  btn_research->OnClick = guard([this] { research(); });
  btn_instantResearch->OnClick = guard([this] { buy(); });
  btn_speedup->OnClick = [] {
    // Asks the queue again at the tap, since the research may have ended after the button was
    // shown; then nothing opens.
    if (const auto item = runningResearch()) MenuMgr::Instance().PushMenu("SpeedUpMenu", item, "trans_pop");
  };
}

// The order matters: `updateTVO` refreshes the record before its fields are read, and `requirecon`
// must hold the new requirements before `showStatus` asks it whether they are met.
void TechnologyContent::updateData(Shared<TechVO> record) {
  if (record) tvo = std::move(record);
  if (!tvo) return;
  Research::instance().updateTVO(tvo->tid);
  requirecon->showRequire(tvo->requirements);
  requirecon->visible = tvo->level < Research::kTopLevel;
  l_title->txt = titleOf(*tvo);
  l_description->txt = tvo->description;
  l_icon->SetTileName(tvo->texturePath);
  l_cm_time->txt = captioned("Common.Time", Global::timeFormatStr(tvo->need_time));
  showStatus();
}

void TechnologyContent::followCounts() {
  // The record is the research list's own, which others may read again meanwhile: what counts is what is shown.
  if (tvo && !Utility::metAlike(requirecon->shown(), Research::getTechnologyRequirements(*tvo))) updateData();
}

// Hides everything, then shows the first case that applies. The top level comes first, since no
// further level can be offered; research elsewhere or of another technology comes before the
// requirements, as meeting those would not help.
void TechnologyContent::showStatus() {
  for (UIObject* widget : std::initializer_list<UIObject*>{
           l_cm_time.get(), l_up_status.get(), l_up_time.get(), l_notmet.get(), l_instanttip.get(), l_price.get(),
           btn_research.get(), btn_speedup.get(), btn_instantResearch.get()})
    widget->visible = false;
  // Otherwise `Draw` would go on counting down a research that has ended.
  tvo->queueStatus = {};

  const auto running = runningResearch();
  const bool mayUseGems = Player::getInstance().level() >= kLevelForGems;
  if (tvo->level >= Research::kTopLevel) return showNotice("OpenAcademy.TopLevel");
  if (Research::instance().otherCityIsResearching(tvo->tid)) return showNotice("OpenAcademy.ReseachAtOtherCity");
  if (running && running->id != tvo->tid) return showNotice("OpenAcademy.ReseachAtOneTime");
  // After the checks above, a running research can only be the one on this page.
  if (running) {
    tvo->queueStatus = running;
    l_up_status->visible = l_up_time->visible = btn_speedup->visible = true;
  } else if (requirecon->Ok()) {
    btn_research->visible = l_cm_time->visible = true;
    if (mayUseGems) offerForGems("OpenAcademy.InstantResearch");
  } else if (requirecon->CanBuy() && mayUseGems) {
    l_instanttip->visible = true;
    offerForGems("ModalBuild.InstantUpgrade");
  } else {
    showNotice("OpenAcademy.ReqNotMet");
  }
}

void TechnologyContent::showNotice(std::string_view key) {
  l_notmet->txt = Datas::getArString(key);
  l_notmet->visible = true;
}

// Keeps the price it shows in `sumdiscount` and `resourceGems`, which `buy` then pays, so it has
// to run whenever the instant button is made visible.
void TechnologyContent::offerForGems(std::string_view captionKey) {
  const GemPrice price = Research::instantPrice(*tvo);
  sumdiscount = price.charged;
  resourceGems = Research::resourceGemsOf(*tvo);
  l_price->setPrice(price);
  btn_instantResearch->txt = Datas::getArString(captionKey);
  btn_instantResearch->visible = l_price->visible = true;
}

// Public, so it may be called after `Clear`, when there is no record.
void TechnologyContent::research() const {
  if (tvo) Research::instance().upgrade(tvo->tid, tvo->level + 1);
}

void TechnologyContent::buy() const {
  // Runs as a coroutine of `CoHelper`, not of this page.
  const auto onBought = [] { CoHelper::Instance().StartCo(playEndSound()); };
  Research::instance().instantResearch(tvo->tid, tvo->level + 1, onBought, resourceGems, sumdiscount);
}

void TechnologyContent::Update() { requirecon->Update(); }

void TechnologyContent::Draw() {
  // The remaining time is read from the queue's item at each draw, so the countdown needs no
  // `updateData`.
  if (tvo && tvo->queueStatus)
    l_up_time->txt = fmt::format("{} {}", Datas::getArString("Common.TimeRemining"),
                                 Global::timeFormatStrPlus(tvo->queueStatus->timeRemaining));
  const WidgetGroup group(*this);
  DrawFields();
}

void TechnologyContent::Clear() {
  requirecon->Clear();
  // From here on `Draw`, `followCounts` and a bare `updateData` have nothing to work on, until a
  // new record is given.
  tvo = {};
}

}  // namespace vellgard
