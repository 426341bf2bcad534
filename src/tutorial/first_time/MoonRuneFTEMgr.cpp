#include "tutorial/first_time/MoonRuneFTEMgr.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonRuneDataProvider.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/FTEDialog.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/StepVO.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kAcademy = 11;
constexpr int kMoonTracking = 2000;

std::string statusKey() { return fmt::format("FTE_MOONRUNE_{}", Datas::Instance().tvuid()); }

Hash rect(int x, int y, int width = 0, int height = 0) {
  return {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

Hash step(Hash elements) { return {{"desc", ""}, {"rollStep", ""}, {"nextStep", ""}, {"uiElements", elements}}; }

bool phaseOneOver() { return MoonDataPhase1::instance().InProc == MoonDataPhase1::Complete; }

bool hasAcademy() { return Building::instance().hasBuildingbyType(GameMain::instance().getCurCityId(), kAcademy); }

}  // namespace

MoonRuneFTEMgrImpl::MoonRuneFTEMgrImpl() = default;
MoonRuneFTEMgrImpl::~MoonRuneFTEMgrImpl() = default;

// The hint frames the HUD's moon button, at the right edge under the offers, and the hand points at it from the left.
Hash MoonRuneFTEMgrImpl::steps(bool notched) {
  const Hash hint = step(Hash::array({
      Hash{{"type", "light"}, {"rect", rect(548, 340, 96, notched ? 81 : 96)}},
      Hash{{"type", "hand"}, {"pos", 0}, {"rect", rect(344, notched ? 310 : 340, 200, 100)}},
  }));
  hint.set("mask", 0);
  // The text is in the ink of the character's panel, which is light. The panel's own arrow would do what the next
  // button does: the button alone stands in the panel's corner, clear of the HUD's queue and chat below.
  const Hash explanation = step(Hash::array({
      Hash{{"type", "npcview"}, {"npcPath", "character_Orvanel"}, {"bgh", 348}, {"bgy", 310}, {"noButton", true}},
      Hash{{"type", "typingtext"},
           {"textPath", "Academy.MoonRunesTutorial"},
           {"textAligh", "upperleft"},
           {"normal", Hash{{"textColor", "FF3A2410"}, {"background", ""}}},
           {"rect", rect(300, 495, 300, 240)}},
      Hash{{"type", "bluenext"}, {"rect", rect(470, 572)}},
  }));
  explanation.set("BI", Hash{{"step", kExplanation}, {"slice", kExplanation}});
  return {{"step0", hint}, {"step2001", explanation}};
}

void MoonRuneFTEMgrImpl::Init() {
  status = engine::preferences::getInt(statusKey(), kHint);
  if (status != kHint) return;
  if (!fteDlg) {
    fteDlg = std::make_unique<FTEDialog>();
    fteDlg->Init([this](const std::string& action, const Value& param) { HandleItemAction(action, param); });
    static const Hash table = steps(false), notchedTable = steps(true);
    fteDlg->SetFTEData(Global::isIphoneX() ? notchedTable : table);
  }
  curSVO = fteDlg->loadStep(kHint);
}

bool MoonRuneFTEMgrImpl::isVisible() {
  const FTEMgr* first = FTEMgr::GetInstance();
  if ((first && !first->isFinished()) || MoonDataPhase1::instance().SystemLock || !phaseOneOver()) return false;
  if (GameMain::exists() && !hasAcademy()) {
    // Without an academy there is nothing to explain: the tutorial ends for this run, and may come again later.
    retired = std::move(fteDlg);
    status = kDone;
    return false;
  }
  return !isFinished();
}

void MoonRuneFTEMgrImpl::Draw() {
  if (fteDlg && isVisible()) fteDlg->Draw();
}

void MoonRuneFTEMgrImpl::Update() {
  retired.reset();
  if (fteDlg && isVisible()) fteDlg->Update();
}

void MoonRuneFTEMgrImpl::FixedUpdate() {
  if (fteDlg && isVisible()) fteDlg->FixedUpdate();
}

void MoonRuneFTEMgrImpl::startFTE() {
  if (!fteDlg) return;
  status = kExplanation;
  curSVO = fteDlg->loadStep(kExplanation);
}

void MoonRuneFTEMgrImpl::HandleItemAction(const std::string&, const Value&) {
  if (status == kExplanation) {
    if (phaseOneOver()) {
      MoonRuneDataProvider::ClaimPhaseOneReward();
    } else {
      Building& buildings = Building::instance();
      const Value academy = buildings.buildingInfo(buildings.getPositionForType(kAcademy), kAcademy);
      MenuMgr::Instance().PushMenu("AcademyBuilding", Hash{{"ShowMoonRune", true}, {"infor", academy}}.toValue());
    }
  }
  if (curSVO && curSVO->biVO) LoomNet::SendBI(kMoonTracking, curSVO->biVO->step, curSVO->biVO->slice);
  finish();
}

void MoonRuneFTEMgrImpl::finish() {
  // The dialog that calls here goes once its call has returned.
  retired = std::move(fteDlg);
  curSVO = {};
  status = kDone;
  engine::preferences::setInt(statusKey(), kDone);
}

}  // namespace vellgard
