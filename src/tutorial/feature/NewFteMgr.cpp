/*
 * Decides which feature tutorials run and keeps them going from frame to frame. InitDatas asks the
 * server for progress; the answer fills the completed map, and the list file is loaded only if
 * something is still unfinished. Menu, pane, tab and map events then switch running tutorials on
 * or off through their conditions, and some of them also look for one new tutorial to start. A
 * finished tutorial comes back through OnFteDone, which clears the displays and looks for a
 * follow-up. The isAllFteCompleted flag gates most of this, and the run number silences callbacks
 * of an earlier game.
 */
#include "tutorial/feature/NewFteMgr.h"

#include <algorithm>
#include <stdexcept>

#include "Views/Common/VistaMenuPane.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "core/Util.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteConstants.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace {

using Kind = NewFteConstants::ConditionTypeKey;

/// "t10002" gives 10002; a key with no digits gives 0.
int tutorialIdOf(std::string key) {
  // Removes each 't' in the key, not just a leading one. A number that does not fit an int also
  // gives 0: with a 32-bit int, "t3000000000" does.
  std::erase(key, 't');
  const auto number = Text::parseInteger(key);
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : 0;
}

}  // namespace

NewFteMgr::NewFteMgr() {
  InitVariables();
  // The locator does not own this manager: from the restart that drops it until the next start-up registers its
  // successor, the locator gives null rather than a manager of the session that ended.
  RestartEventTrigger::RegisterEvent([self = Ref<NewFteMgr>(this)] {
    if (self) ServiceLocator::Withdraw(*self);
  });
}

NewFteMgr::~NewFteMgr() { ServiceLocator::Withdraw(*this); }

// Puts the manager in its resting state, where isAllFteCompleted is true and so events, updates
// and drawing return early. Neither run nor endedFtes is touched: run must keep counting across
// games, and endedFtes may hold tutorials whose calls are still on the stack.
void NewFteMgr::InitVariables() {
  IsEnterGame = false;
  isAllFteCompleted = true;
  allFteDataMap.clear();
  notCompletedFteDataMap.clear();
  completedFteDataMap.clear();
  doingFteList.clear();
  fakeDataTransmitList.clear();
  onDragDropBeginDels.clear();
  onDragDropDoneDels.clear();
}

void NewFteMgr::InitDatas() {
  InitVariables();
  // Must come after InitVariables, which sets the flag back to false.
  IsEnterGame = true;
  // Answers and menu handlers remember the run they were made in, so raising it here cuts off
  // those of the previous game before new ones are made.
  ++run;
  if (!IsOpenFte) return;
  LoomNetReqGetFteDatas();
  RegisterMenuEvents();
  NewFteFakeDatasMgr::Instance().InitDataTransmits();
}

// Ends the game run. It raises run as InitDatas does, so an answer still travelling finds a
// different number and is dropped.
void NewFteMgr::Free() {
  IsEnterGame = false;
  isAllFteCompleted = true;
  ++run;
  allFteDataMap.clear();
  notCompletedFteDataMap.clear();
  completedFteDataMap.clear();
  // Running tutorials are parked rather than destroyed, because Free may be reached from inside
  // one of their calls. The next Update lets them go.
  for (auto& fte : doingFteList) endedFtes.push_back(std::move(fte));
  doingFteList.clear();
  fakeDataTransmitList.clear();
  onDragDropBeginDels.clear();
  onDragDropDoneDels.clear();
  ReleaseHeldLists();
}

void NewFteMgr::LoomNetReqGetFteDatas() {
  // Taken at sending and compared on arrival: an answer asked for in run 1 that comes in during
  // run 2 does not fill the new game's maps.
  const int thisRun = run;
  LoomNet::ReqNewFteData({{"act", "list"}}, guard([this, thisRun](const Hash& result) {
                           if (thisRun == run) ReqGetFteDatasOk(result);
                         }),
                         // A list lost or refused leaves every feature tutorial off until the next game: they
                         // all stand as done from the start of the game run.
                         hearingLostAnswers(guard([this, thisRun](const std::string& msg, const std::string& code) {
                           if (thisRun == run) ReqGetFteDatasError(msg, code);
                         })));
}

// Without a "steps" entry the flag stays as it was, true from the start of the run, and nothing is
// loaded. An empty "steps" makes it false, so the list is loaded with nothing marked as done.
void NewFteMgr::ReqGetFteDatasOk(const Hash& result) {
  if (const Hash steps = result.child("steps")) {
    isAllFteCompleted = steps.size() >= 1;
    for (const auto& [key, count] : steps) {
      const int id = tutorialIdOf(key);
      const int done = Global::INT32(count);
      if (done > 0) {
        // Two different keys can give one id: "t10002" and "10002" both become 10002. Only
        // finished entries are checked for this.
        if (completedFteDataMap.contains(id)) throw std::runtime_error("The list of tutorials repeats " + key);
        // The data is not loaded yet, so the entry holds null. Code that reads this map must go by
        // the key alone, as IsFteCompleted does.
        completedFteDataMap.emplace(id, nullptr);
        Global::Log("Completed fteId: " + std::to_string(id));
      }
      // One unfinished entry is enough to keep the flag false for the rest of the loop. With
      // counts 1, 0, 1 it goes true, false, false, and the list file is loaded.
      isAllFteCompleted = done > 0 && isAllFteCompleted;
    }
  }
  if (isAllFteCompleted) return;
  LoadFromLocalFile();
}

void NewFteMgr::ReqGetFteDatasError(const std::string& /*msg*/, const std::string& errorCode) {
  if (errorCode == "UNKNOWN" || isAllFteCompleted) return;
  LoadFromLocalFile();
}

void NewFteMgr::LoomNetReqFteStepFinish(int fteId, int stepId, bool lastStep) {
  // Shared by the success and the error answer, so a refused last step is still followed by the
  // finish request.
  const auto then = [this, fteId, lastStep] {
    if (lastStep) LoomNetReqFteFinish(fteId);
  };
  // The ids are packed in decimal: tutorial 10002 with step 3 sends system 100, branch 2 and step
  // 1000203. The product is widened to 64 bits first, so a large tutorial id does not overflow an
  // int.
  LoomNet::ReqNewFteData({{"system", fteId / 100},
                          {"branch", fteId % 100},
                          {"step", static_cast<std::int64_t>(fteId) * 100 + stepId},
                          {"act", "progress"}},
                         guard([then](const Hash& result) {
                           static_cast<void>(result.child("succ"));
                           then();
                         }),
                         // The tutorial goes on whatever became of its step: nothing is spent.
                         hearingLostAnswers(guard([then](const std::string&, const std::string&) { then(); })));
}

void NewFteMgr::LoomNetReqFteFinish(int fteId) {
  // A failed finish is dropped without a retry. The tutorial counts as done on this side anyway,
  // since OnFteDone does not wait for the answer, but no rewards are added here.
  LoomNet::ReqNewFteData({{"system", fteId / 100}, {"branch", fteId % 100}, {"act", "finish"}},
                         guard([this](const Hash& result) { ReqFteFinishOk(result); }),
                         hearingLostAnswers([](const std::string&, const std::string&) {}));
}

void NewFteMgr::ReqFteFinishOk(const Hash& result) {
  bool handedOut = false;
  for (const auto& [key, count] : result.child("items")) {
    const int itemId = UtilityTools::GetNumberInt(key);
    // Skips keys that give no positive item id; the remaining entries are still handed out.
    if (itemId <= 0) continue;
    MyItems::instance().AddItem(itemId, Global::INT32(count));
    handedOut = true;
  }
  for (const Hash& record : Global::GetObjectValues(result.child("gearItems"))) {
    auto arm = makeShared<Arm>();
    arm->Parse(record);
    GearManager::Instance().GearWeaponry().AddArm(arm);
    handedOut = true;
  }
  // The arm screen that the tutorial ended on shows the materials and stones just handed out.
  if (handedOut) NewFteFakeDatasMgr::ShowCurrentArmOnGearScreens();
}

void NewFteMgr::LoadFromLocalFile() {
  const auto text = TextureMgr::instance().LoadText("NewFtes", NewFteData::kFolder);
  // A missing file leaves the lists empty, so no tutorial starts, whereas a file that does not
  // parse throws.
  if (!text) return;
  const Hash tree = JSONParse::defaultInst().Parse(*text);
  if (!tree) throw std::runtime_error("Cann't parse the file from NewFtes");
  LoadFromJson(tree);
}

void NewFteMgr::LoadFromJson(const Hash& tree) {
  allFteDataMap.clear();
  notCompletedFteDataMap.clear();
  for (const Hash& entry : Global::GetObjectValues(tree.child("Datas"))) {
    auto data = makeShared<NewFteData>();
    data->ParseJson(entry);
    // Ids must be unique, because the completed map, the running list and the made-up data are
    // looked up by id alone.
    for (const auto& known : allFteDataMap)
      if (known->id == data->id) throw std::runtime_error("The list of tutorials repeats " + std::to_string(data->id));
    allFteDataMap.push_back(std::move(data));
  }
  // The completed map must be filled by now, which is why ReqGetFteDatasOk reads the progress
  // before it loads the file.
  FilterNotCompleteDatas();
}

void NewFteMgr::FilterNotCompleteDatas() {
  notCompletedFteDataMap.clear();
  if (isAllFteCompleted) return;
  // File order is kept, and it matters: Candidate takes the first match, so an earlier entry wins
  // over a later one.
  for (const auto& data : allFteDataMap)
    if (!completedFteDataMap.contains(data->id)) notCompletedFteDataMap.push_back(data);
}

void NewFteMgr::RegisterMenuEvents() {
  MenuMgr& menus = MenuMgr::Instance();
  // This function takes no old handlers off. A second InitDatas registers another set, and the run
  // number decides which set acts: handlers of run 1 compare 1 with 2 and do nothing.
  const int thisRun = run;
  // Each handler does nothing once a restart or a new game run has come between.
  const auto forMenu = [this, thisRun](void (NewFteMgr::*handler)(NuvexMenu*)) {
    return guard([this, thisRun, handler](NuvexMenu* menu) {
      if (thisRun == run) (this->*handler)(menu);
    });
  };
  const auto forPane = [this, thisRun](void (NewFteMgr::*handler)(Views::Common::VistaMenuPane*)) {
    return guard([this, thisRun, handler](Views::Common::VistaMenuPane* pane) {
      if (thisRun == run) (this->*handler)(pane);
    });
  };
  menus.RegisterMenuOnPushPrev(forMenu(&NewFteMgr::OnMenuOnPushPrev));
  menus.RegisterMenuOnPush(forMenu(&NewFteMgr::OnMenuOnPush));
  menus.RegisterMenuOnPushOver(forMenu(&NewFteMgr::OnMenuOnPushOver));
  menus.RegisterMenuOnPopPrev(forMenu(&NewFteMgr::OnMenuOnPopPrev));
  menus.RegisterMenuOnPop(forMenu(&NewFteMgr::OnMenuOnPop));
  menus.RegisterMenuOnPopOver(forMenu(&NewFteMgr::OnMenuOnPopOver));
  menus.RegisterVistaMenuOnPushPrev(forPane(&NewFteMgr::OnVistaMenuOnPushPrev));
  menus.RegisterVistaMenuOnPush(forPane(&NewFteMgr::OnVistaMenuOnPush));
  menus.RegisterVistaMenuOnPushOver(forPane(&NewFteMgr::OnVistaMenuOnPushOver));
  menus.RegisterVistaMenuOnPopPrev(forPane(&NewFteMgr::OnVistaMenuOnPopPrev));
  menus.RegisterVistaMenuOnPop(forPane(&NewFteMgr::OnVistaMenuOnPop));
  menus.RegisterVistaMenuOnPopOver(forPane(&NewFteMgr::OnVistaMenuOnPopOver));
}

void NewFteMgr::OnMenuOnPushPrev(NuvexMenu* menu) {
  if (menu) CheckDataTransmitByMenu(*menu);
}

void NewFteMgr::OnMenuOnPush(NuvexMenu* /*menu*/) { ReevaluatePass(Kind::OpenMenu); }

void NewFteMgr::OnMenuOnPushOver(NuvexMenu* menu) {
  if (menu) Global::Log("The menu : " + menu->GetMenuName() + " is OnPushOver");
  StartCandidate(CheckNewFteDataByMenu(false));
}

void NewFteMgr::OnMenuOnPop(NuvexMenu* menu) {
  if (menu) Global::Log("The menu : " + menu->GetMenuName() + " is visible");
  // The order of the two passes matters. Each sets the active state of the running tutorials anew,
  // so with a pane on top the pane conditions have the last word.
  ReevaluatePass(Kind::OpenMenu);
  // A pane on top is uncovered as if it had just been pushed.
  if (MenuMgr::exists() && MenuMgr::Instance().GetCurVistaMenu()) ReevaluatePass(Kind::OpenVistaMenu);
}

void NewFteMgr::OnMenuOnPopOver(NuvexMenu* menu) {
  if (!menu) return;
  Global::Log("The menu : " + menu->GetMenuName() + " is OnMenuOnPopOver");
  TrimByPoppedName(menu->GetMenuName());
}

void NewFteMgr::OnVistaMenuOnPush(Views::Common::VistaMenuPane* /*pane*/) { ReevaluatePass(Kind::OpenVistaMenu); }

void NewFteMgr::OnVistaMenuOnPushOver(Views::Common::VistaMenuPane* pane) {
  if (pane) Global::Log("The menu : " + pane->MenuName + " is OnPushOver");
  StartCandidate(CheckNewFteDataByMenu(true));
}

void NewFteMgr::OnVistaMenuOnPop(Views::Common::VistaMenuPane* pane) {
  if (pane) Global::Log("The menu : " + pane->MenuName + " is visible");
  ReevaluatePass(Kind::OpenVistaMenu);
}

void NewFteMgr::OnVistaMenuOnPopOver(Views::Common::VistaMenuPane* pane) {
  if (!pane) return;
  Global::Log("The menu : " + pane->MenuName + " is OnMenuOnPopOver");
  TrimByPoppedName(pane->MenuName);
}

void NewFteMgr::TrimByPoppedName(const std::string& name) {
  // Goes through finished tutorials as well as open ones. The copy keeps the loop valid should a
  // call change the list.
  const auto all = allFteDataMap;
  for (const auto& data : all)
    if (data->IsEqualCondition(name)) NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(data->id);
}

void NewFteMgr::ReevaluatePass(std::string_view kind) {
  if (isAllFteCompleted) return;
  NewFte* last = nullptr;
  // The copy also shares ownership, so `last` stays valid even if a tutorial ends during the loop
  // and leaves doingFteList.
  const auto running = doingFteList;
  for (const auto& fte : running) {
    const bool active = fte->FteData()->IsReachConditions(kind);
    fte->ForceActive(active);
    if (active) last = fte.get();
  }
  if (last) {
    // Activated a second time so that its call comes last. If A meets its conditions and B does
    // not, the loop switches A on and then B off; this call puts A back in front.
    last->ForceActive(true);
    NewFteDisplayMgrVista::Instance().Active(true);
  } else {
    NewFteDisplayMgr::Instance().ShowBGMask(false);
    NewFteDisplayMgrVista::Instance().Active(false);
  }
}

// Unlike ReevaluatePass, this leaves the displays alone when no tutorial is running, because they
// are set only inside the loop.
void NewFteMgr::OnTabChangedIndex(ToolBar& toolbar, int index) {
  if (isAllFteCompleted) return;
  NewFte* last = nullptr;
  const auto running = doingFteList;
  for (const auto& fte : running) {
    // The conditions are read before the tutorial hears of the new tab, so the result does not
    // depend on what it does in response.
    const bool active = fte->FteData()->IsReachConditions(toolbar);
    fte->OnTabChangedIndex(toolbar, index);
    if (active) {
      last = fte.get();
      NewFteDisplayMgrVista::Instance().Active(true);
    } else {
      NewFteDisplayMgr::Instance().ShowBGMask(false);
      NewFteDisplayMgrVista::Instance().Active(false);
    }
  }
  if (last) last->ForceActive(true);
  StartCandidate(CheckNewFteDataBySwitchTab());
}

void NewFteMgr::OnClickWorldMap(const Hash& /*slotInfo*/) {
  if (isAllFteCompleted) return;
  NewFte* last = nullptr;
  const auto running = doingFteList;
  for (const auto& fte : running) {
    const bool active = fte->FteData()->IsReachConditions(Kind::ClickWorldMap);
    fte->ForceActive(active);
    if (active) last = fte.get();
  }
  if (last) last->ForceActive(true);
  StartCandidate(CheckNewFteDataByClickMap());
}

// A running tutorial stays in the uncompleted list, so it can be the match. CreateFte then refuses
// it and the event starts nothing, even if a later entry would also have qualified.
Shared<NewFteData> NewFteMgr::Candidate(std::string_view presence, std::string_view reach) const {
  for (const auto& data : notCompletedFteDataMap)
    if (data->HasConditionType(presence) && data->IsReachConditions(reach)) return data;
  return nullptr;
}

Shared<NewFteData> NewFteMgr::CheckNewFteDataByMenu(bool pane) const {
  return pane ? Candidate(Kind::OpenVistaMenu, Kind::OpenVistaMenu) : Candidate(Kind::OpenMenu, Kind::OpenMenu);
}

Shared<NewFteData> NewFteMgr::CheckNewFteDataBySwitchTab() const {
  return Candidate(Kind::TabControlIndex, Kind::TabControlIndex);
}

Shared<NewFteData> NewFteMgr::CheckNewFteDataByClickMap() const {
  return Candidate(Kind::ClickWorldMap, Kind::ClickWorldMap);
}

// The two kinds differ here: a follow-up must have a menu condition, but what is tested is its
// condition on the previous tutorial.
Shared<NewFteData> NewFteMgr::CheckNewFteDataByDoneFte() const { return Candidate(Kind::OpenMenu, Kind::PrevFteId); }

void NewFteMgr::StartCandidate(const Shared<NewFteData>& candidate) {
  if (!candidate) return;
  // Begin runs only after CreateFte has listed the tutorial and set its done delegate, so one that
  // finishes at once is still found by OnFteDone. The pointer outlives that too, since endedFtes
  // keeps the object until the next Update.
  if (NewFte* fte = CreateFte(candidate)) fte->Begin();
}

NewFte* NewFteMgr::CreateFte(const Shared<NewFteData>& data) {
  if (!data || IsInDoingList(data->id)) return nullptr;
  auto fte = std::make_shared<NewFte>(data);
  fte->SetDoneDelegate(guard([this](NewFte& done) { OnFteDone(done); }));
  doingFteList.push_back(fte);
  return fte.get();
}

void NewFteMgr::OnFteDone(NewFte& fte) {
  const int id = fte.Id();
  Global::Log("The current fte is done, id is " + std::to_string(id));
  // The displays are cleared before the follow-up starts at the end of this function; clearing
  // them later would wipe what the follow-up has just put up.
  NewFteDisplayMgr::Instance().Clear();
  NewFteDisplayMgrVista::Free();
  // An entry already there is kept as it is, even one holding null from the server's list.
  completedFteDataMap.try_emplace(id, fte.FteData());
  // Has to happen before the search for a follow-up, or the tutorial that just ended could be
  // picked again.
  std::erase_if(notCompletedFteDataMap, [id](const auto& data) { return data->id == id; });
  // The tutorial's own calls may still be on the stack: it lives until the next frame.
  for (auto it = doingFteList.begin(); it != doingFteList.end(); ++it)
    if (it->get() == &fte) {
      endedFtes.push_back(*it);
      doingFteList.erase(it);
      break;
    }
  NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(id);
  // A list that held still under one of its rows scrolls and refreshes again once the tutorial is over.
  ReleaseHeldLists();
  StartCandidate(CheckNewFteDataByDoneFte());
}

void NewFteMgr::Update() {
  // Stands before the early return so that tutorials parked by Free are released too, although
  // Free has set isAllFteCompleted.
  endedFtes.clear();
  if (isAllFteCompleted) return;
  NewFteDisplayMgr::Instance().Update();
  // A tutorial that ends in its update changes doingFteList through OnFteDone, which would break a
  // loop over the list itself. A follow-up started that way gets its first Update in the next
  // frame.
  const auto running = doingFteList;
  for (const auto& fte : running) fte->Update();
}

void NewFteMgr::Draw() {
  if (isAllFteCompleted) return;
  NewFteDisplayMgr::Instance().Draw();
  NewFteDisplayMgrVista::Instance().Draw();
}

bool NewFteMgr::IsDoingFte() const {
  if (isAllFteCompleted) return false;
  return NewFteDisplayMgr::Instance().IsUIObjsVisible() || NewFteDisplayMgrVista::Instance().IsVisable();
}

// A step may put its question to the player in a dialog of its own, which the displays know nothing of and which takes
// the player's taps as any menu does.
bool NewFteMgr::IsAskingInDialog() const {
  if (isAllFteCompleted) return false;
  return std::ranges::any_of(doingFteList, [](const auto& fte) {
    // A tutorial may have no current step, and a step no action; neither counts as asking.
    const NewFteStep* step = fte->CurrStep();
    return step && step->Action() && step->Action()->ShowsOwnDialog();
  });
}

bool NewFteMgr::IsForbidMenuEvent() const {
  return !isAllFteCompleted && NewFteDisplayMgr::Instance().IsBGMaskVisible();
}

// Not the opposite of IsFteCompleted: until the list is loaded, both return false for an
// unfinished tutorial.
bool NewFteMgr::IsNotFTEComplete(int fteId) const {
  return std::ranges::any_of(notCompletedFteDataMap, [fteId](const auto& data) { return data->id == fteId; });
}

bool NewFteMgr::IsInDoingList(int fteId) const {
  return std::ranges::any_of(doingFteList, [fteId](const auto& fte) { return fte->Id() == fteId; });
}

NewFte* NewFteMgr::GetCurrentFte() const {
  for (const auto& fte : doingFteList)
    if (fte->IsActive()) return fte.get();
  return nullptr;
}

}  // namespace vellgard
