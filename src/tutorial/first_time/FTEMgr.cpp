/*
 * Drives a scripted chain of numbered steps, from the choice of where to resume to the request
 * that commits the end. PreInit sets the status that Init needs; Init reads the script and settles
 * curStep, and only then can firstInitStep bring the city to that step and startFTE show it. After
 * that checkNextFTE judges whether a wanted step may follow curStep, and loadStep saves it,
 * prepares the screen and loads its view. Status gates most of this by order comparisons, so the
 * sequence of the State values matters.
 */
#include "tutorial/first_time/FTEMgr.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "quests/LevelUp.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEDialog.h"
#include "tutorial/first_time/FTELocalServer.h"
#include "tutorial/first_time/StepVO.h"

namespace vellgard {
namespace {

namespace Step = FTEConstant::Step;

/// Past this level a player has outgrown the tutorial.
constexpr int lastTutorialLevel = 2;
constexpr int kTutorialTracking = 100, kFirstStartTracking = 100;

// The world comes first: user 10 in world 2 gives FTE_2_10. Progress is kept per world, while the
// done key names the user alone.
std::string stepKey(int userId, int worldId) { return fmt::format("FTE_{}_{}", worldId, userId); }
std::string doneKey(int userId) { return fmt::format("FTE_DONE_{}", userId); }

}  // namespace

FTEMgr::FTEMgr() = default;
FTEMgr::~FTEMgr() = default;

std::string FTEMgr::stepKey() { return vellgard::stepKey(Datas::Instance().tvuid(), Datas::Instance().worldid()); }

FTEMgr* FTEMgr::GetInstance() { return ServiceLocator::GetFteMgr(); }

bool FTEMgr::isFTERuning() { return GetInstance() && GetInstance()->isForbiddenMenuMgrEvent(); }

bool FTEMgr::isUserStartFTE(int userId, int worldId) {
  return engine::preferences::has(vellgard::stepKey(userId, worldId));
}

bool FTEMgr::isUserDidSecondFTE(int userId) { return engine::preferences::has(doneKey(userId)); }

bool FTEMgr::isUserDidSecondFTE() { return isUserDidSecondFTE(Datas::Instance().tvuid()); }

void FTEMgr::carryDoneFTE(int fromUserId, int toUserId) {
  if (fromUserId != toUserId && isUserDidSecondFTE(fromUserId)) engine::preferences::setInt(doneKey(toUserId), 1);
}

bool FTEMgr::isCurrentCompleteFTE() const { return GameMain::getSeed().at("fte.completed").toBool(); }

// With debugStep set, checkFTECallBack takes its start from FTE_INIT_STEP instead of the saved
// step. The earlier debugStep stays in its cache field for restartSetFTE to put back.
void FTEMgr::skipFTE() {
  cache_debugStep = std::exchange(debugStep, true);
  cache_FTE_INIT_STEP = std::exchange(FTE_INIT_STEP, int(Step::END_NPC_3));
}

void FTEMgr::PreInit() {
  GameMain::resgisterRestartFunc([] {
    ServiceLocator::RegisterFteMgr(nullptr);
    ServiceLocator::EnableFteMgr(false);
  });
  status = ST_INIT;
}

void FTEMgr::Init() {
  ParseFteSteps();
  // Only ST_INIT starts the check, so a repeated call reads the script again but does not choose
  // the step anew.
  if (status == ST_INIT) checkFTE();
}

void FTEMgr::ParseFteSteps() {
  if (Global::isIphoneX()) FTE_PATH = "Data/fteSteps_iphoneX";
  const auto text = engine::resources::read(FTE_PATH);
  // A file that cannot be read counts as an empty script; no step is found in it, and
  // checkFTECallBack then begins at the first step.
  fteSteps = JSONParse::Parse(text.value_or("{}"));
}

void FTEMgr::checkFTE() {
  status = ST_CHECKING;
  Hash result = GameMain::getSeed();
  // With the tutorial off, this substitute answer sends the callback down its finished branch,
  // whatever the seed says.
  if (!fteEnabled) {
    curStep = LAST_STEP;
    result = Hash{{"fte", Hash{{"completed", true}, {"step", 0}}}};
  }
  checkFTECallBack(result);
}

void FTEMgr::checkFTECallBack(const Hash& result) {
  status = ST_INITED;
  didFTE = false;
  const bool completed = result.at("fte.completed").toBool();
  const int level = result.at("xp.lvl").toInt();
  // Level 2 can still be in the tutorial; level 3 ends it even when the seed has no completed
  // mark.
  if (level > lastTutorialLevel || completed) {
    curStep = LAST_STEP;
    status = ST_LASTEND;
    engine::preferences::setInt(stepKey(), LAST_STEP);
  } else {
    int step = debugStep ? FTE_INIT_STEP : engine::preferences::getInt(stepKey(), 0);
    // Without a saved step on this device, the seed's step decides.
    if (step < 1) step = result.at("fte.step").toInt();
    const Hash node = fteSteps.child(fmt::format("step{}", step));
    // A step that cannot be resumed by itself names an earlier one in rollStep: a saved 305 with
    // rollStep 301 resumes at 301, and with 0 or none at 305. A step unknown to the script gives
    // the first step.
    const int roll = node ? node["rollStep"].toInt() : 0;
    curStep = !node ? int(Step::FTE_FIRST_STEP) : roll >= 1 ? roll : step;
    fteLS = &FTELocalServer::getInstance();
    fteLS->setMgr(this);
    fteLS->HackDataConfig();
    fteDlg = std::make_unique<FTEDialog>();
    fteDlg->Init([this](const std::string& action, const Value& param) { HandleItemAction(action, param); });
    fteDlg->SetFTEData(fteSteps);
  }
  GameMain::instance().OnFTEInited();
  if (!isFinished()) didFTE = true;
}

void FTEMgr::firstInitStep() {
  if (isFinished() || !fteLS) return;
  Datas::Instance().setScenceLevelWithOutSave(fteLS->firstInitSeed(Step::FTE_FIRST_STEP));
}

void FTEMgr::startFTE() {
  // Only the first call after the check starts the steps. If the check found the tutorial over,
  // status is already ST_LASTEND and the other branch reports the end, with didFTE still false.
  if (status == ST_INITED) {
    status = ST_STARTED;
    if (const auto hud = GameMain::hud()) {
      hud->lockButtonStrip(true);
      // The HUD showed its sale before the tutorial began; no sale calls while it runs.
      hud->updateSalesIcon();
    }
    loadStep(curStep);
  } else if (isFinished()) {
    retiredDlg = std::move(fteDlg);
    checkFinished();
  }
}

void FTEMgr::Update() {
  retiredDlg.reset();
  // ST_COMPLETED lies within this range, so the dialog stays alive while the commit is under way,
  // until the "end" action sets ST_LASTEND.
  if (fteDlg && status >= ST_STARTED && status < ST_LASTEND) fteDlg->Update();
}

void FTEMgr::FixedUpdate() {
  if (fteDlg && status >= ST_STARTED && status < ST_LASTEND) fteDlg->FixedUpdate();
}

void FTEMgr::Draw() {
  if (!fteDlg || status < ST_STARTED || status >= ST_LASTEND) return;
  Global::setGUIMatrix();
  fteDlg->Draw();
}

Hash FTEMgr::doRequest(const std::string& url, const engine::WebForm& form) {
  // The local server is set only when the check finds a tutorial to run; otherwise the answer is
  // an empty Hash.
  return fteLS ? fteLS->doRequest(url, form) : Hash();
}

int FTEMgr::getNextStepBy(int step) const {
  const Hash node = fteSteps.child(fmt::format("step{}", step));
  if (!node) return -1;
  const int next = node["nextStep"].toInt();
  // A nextStep of 0 or none means the following number: 201 leads to 202.
  return next == 0 ? step + 1 : next;
}

// The loaded view's own ways on are tried first, and only they can give 2. The script's next step
// and the plain following number then both count as 1: if 205 names 301, both 301 and 206 are
// accepted.
int FTEMgr::isNextStep(int cur, int next) const {
  if (curSVO && curSVO->curStep == cur) {
    if (next == curSVO->nextStep) return 1;
    if (std::ranges::find(curSVO->nextSteps, next) != curSVO->nextSteps.end()) return 2;
  }
  return next == getNextStepBy(cur) || next == cur + 1 ? 1 : 0;
}

bool FTEMgr::checkNextFTE(int step) {
  const int kind = isNextStep(curStep, step);
  // A jump runs the target's action without loading its view; that action then advances to the
  // step after it.
  if (kind == 2) {
    lastNT = 2;
    curStep = step;
    handlerStepAction(step);
    return true;
  }
  if (kind == 1) {
    // After a jump curSVO still describes the step jumped from, so nothing is tracked for it here.
    if (lastNT != 2) sendCurBI();
    curStep = step;
    loadStep(step);
  }
  lastNT = kind;
  // After a normal advance curStep equals step, so this is 0 unless the step follows itself, and
  // the result is true. A refused step left curStep alone and gives false.
  if (isNextStep(curStep, step) == 0) return kind == 1;
  curStep = step;
  loadStep(step);
  return true;
}

bool FTEMgr::checkNextFTE(std::initializer_list<int> steps) {
  for (const int step : steps)
    if (checkNextFTE(step)) return true;
  return false;
}

void FTEMgr::hideFTE(int step) {
  if (step == curStep && fteDlg) fteDlg->hideStep();
}

void FTEMgr::skipFTE(int step) {
  if (step == curStep) checkNextFTE(getNextStepBy(step));
}

void FTEMgr::waitOver(int step) {
  // A late call for a step already left does nothing, so its action cannot run twice.
  if (step == curStep && !isFinished()) handlerStepAction(step);
}

void FTEMgr::showFTENext(int step) {
  if (step == curStep && fteDlg) fteDlg->showNext();
}

void FTEMgr::showFTENext(std::initializer_list<int> steps) {
  if (std::ranges::find(steps, curStep) != steps.end() && fteDlg) fteDlg->showNext();
}

void FTEMgr::loadStep(int step) {
  if (step == LAST_STEP) {
    // Commits once, however often the last step is loaded; a retry calls commitFTE directly.
    if (status != ST_COMPLETED) {
      status = ST_COMPLETED;
      commitFTE();
    }
    return;
  }
  // The missing key marks a first start, so this test must come before the step is saved below.
  if (curStep == Step::FTE_FIRST_STEP && !engine::preferences::has(stepKey()))
    LoomNet::SendBI(kTutorialTracking, kFirstStartTracking, 0);
  engine::preferences::setInt(stepKey(), curStep);
  // The screen is prepared before the view is laid over it. Callers set curStep to the step
  // beforehand, since the saving and loading here go by curStep.
  readyForNextStep(curStep);
  curSVO = fteDlg ? fteDlg->loadStep(curStep) : Shared<StepVO>();
  LoomNet::reqWWW("fte.php", {{"cid", GameMain::instance().getCurCityId()}, {"step", step}, {"act", ""}});
}

void FTEMgr::readyForNextStep(int step) {
  if (step == Step::LEVEL_UP_CLAIM) {
    if (const auto hud = GameMain::hud()) hud->UpdateData();
    if (fteLS) fteLS->readyForNextFTEModule(FTEConstant::Module::LEVEL_UP);
    LevelUp::instance().check();
  } else if (step == Step::SPEED_UP_2_OPEN_LEVELUP) {
    // The words of this step stand over the new level. The research's end leads here past the speed-up's last step,
    // whose action opens that level, and so does a tutorial taken up again here: the level opens now.
    if (fteLS) fteLS->readyForNextFTEModule(FTEConstant::Module::LEVEL_UP);
    LevelUp::instance().check();
  } else if (step == Step::MAP_1) {
    showGlobalMask(true);
  }
}

void FTEMgr::sendCurBI() const {
  if (curSVO && curSVO->biVO) LoomNet::SendBI(kTutorialTracking, curSVO->biVO->step, curSVO->biVO->slice);
}

void FTEMgr::showGlobalMask(const Value& param) {
  // Anything but a boolean true, an empty parameter included, takes the mask away.
  if (fteDlg) fteDlg->globalMask = param.isBool() && param.toBool();
}

void FTEMgr::Debug_SkipTo(int step) {
  int walk = curStep;
  // Fills in the steps passed, not the target itself. The walk also ends at -1 where the script
  // breaks off, and the target is loaded all the same.
  while (walk >= 0 && walk != step) {
    if (fteLS) fteLS->fillSeedByStep(walk);
    walk = getNextStepBy(walk);
  }
  curStep = step;
  loadStep(step);
}

void FTEMgr::checkFinished() {
  if (!isFinished()) return;
  setUserDoneFTE(Datas::Instance().tvuid());
  if (const auto hud = GameMain::hud()) {
    hud->lockButtonStrip(false);
    hud->updateSalesIcon();
  }
  GameMain::instance().OnFTEComplete(didFTE);
}

// The seed is marked only for the current player, the preference for whichever user is given; the
// result tells whether the seed was marked.
bool FTEMgr::setUserDoneFTE(int userId) {
  bool written = false;
  if (userId == Datas::Instance().tvuid()) {
    if (const Hash seed = GameMain::getSeed(); seed && seed["fte"]) {
      seed["fte"].setLeaf("completed", true);
      written = true;
    }
  }
  engine::preferences::setInt(doneKey(userId), 1);
  return written;
}

}  // namespace vellgard
