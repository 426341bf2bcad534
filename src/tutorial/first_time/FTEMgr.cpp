#include "tutorial/first_time/FTEMgr.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/ServiceLocator.h"
#include "engine/device/Preferences.h"
#include "hud/MainChrom.h"
#include "tutorial/first_time/FTEConstant.h"

namespace vellgard {
namespace {

constexpr int lastTutorialLevel = 2;

std::string stepKey(int userId, int worldId) { return fmt::format("FTE_{}_{}", worldId, userId); }
std::string doneKey(int userId) { return fmt::format("FTE_DONE_{}", userId); }

}  // namespace

FTEMgr* FTEMgr::GetInstance() { return ServiceLocator::GetFteMgr(); }

bool FTEMgr::isFTERuning() { return GetInstance() && GetInstance()->isForbiddenMenuMgrEvent(); }

bool FTEMgr::isUserStartFTE(int userId, int worldId) { return engine::preferences::has(stepKey(userId, worldId)); }

bool FTEMgr::isUserDidSecondFTE(int userId) { return engine::preferences::has(doneKey(userId)); }

bool FTEMgr::isUserDidSecondFTE() { return isUserDidSecondFTE(Datas::Instance().tvuid()); }

bool FTEMgr::isCurrentCompleteFTE() const { return GameMain::getSeed().at("fte.completed").toBool(); }

void FTEMgr::skipFTE() {
  cache_debugStep = std::exchange(debugStep, true);
  FTE_INIT_STEP = FTEConstant::Step::END_NPC_3;
}

void FTEMgr::PreInit() {
  GameMain::resgisterRestartFunc([] {
    ServiceLocator::RegisterFteMgr(nullptr);
    ServiceLocator::EnableFteMgr(false);
  });
  status = ST_INIT;
}

void FTEMgr::Init() {
  if (status == ST_INIT) checkFTE();
}

void FTEMgr::checkFTE() {
  // There are no steps to play yet, so whoever has them ahead passes as finished too.
  if (!isCurrentCompleteFTE() && GameMain::getSeed().at("xp.lvl").toInt() <= lastTutorialLevel) VG_UNBUILT();
  didFTE = false;
  curStep = LAST_STEP;
  status = ST_LASTEND;
  engine::preferences::setInt(stepKey(Datas::Instance().tvuid(), Datas::Instance().worldid()), LAST_STEP);
  GameMain::instance().OnFTEInited();
}

void FTEMgr::firstInitStep() {
  if (!isFinished()) VG_UNBUILT();
}

void FTEMgr::startFTE() {
  if (status == ST_INITED) VG_UNBUILT();
  if (isFinished()) checkFinished();
}

void FTEMgr::checkFinished() {
  if (const Hash record = GameMain::getSeed()["fte"]) record.setLeaf("completed", true);
  engine::preferences::setInt(doneKey(Datas::Instance().tvuid()), 1);
  if (const auto hud = GameMain::hud()) hud->lockButtonStrip(false);
  GameMain::instance().OnFTEComplete(didFTE);
}

}  // namespace vellgard
