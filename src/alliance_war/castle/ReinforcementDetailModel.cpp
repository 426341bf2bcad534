#include "alliance_war/castle/ReinforcementDetailModel.h"

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "march/March.h"
#include "net/http/LoomNet.h"

namespace vellgard {

VG_DESCRIBE(ReinforcementDetailModel) {}
VG_DESCRIBE(ReinforcementDetailModelGame) {}

void ReinforcementDetailModel::Initialize() {
  initialized = true;
  OnInitOK(JSONParse::Parse(MARCH_RESULT));
}

void ReinforcementDetailModel::RegisterOnInitOK(InitOK::Handler handler, bool add) {
  add ? onInitOK.add(std::move(handler)) : onInitOK.remove(handler);
}

void ReinforcementDetailModel::RegisterOnInitFailed(InitFailed::Handler handler, bool add) {
  add ? onInitFailed.add(std::move(handler)) : onInitFailed.remove(handler);
}

// A refusal shows the standard dialog and is then told, so that the list that waits for it does not stand empty; a
// lost answer is retried as before.
void ReinforcementDetailModelGame::Initialize() {
  const int city = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  LoomNet::reqWWW("allianceWar.php",
                  {{"_ac", "getReinforceList"}, {"cid", city}, {"aid", Alliance::getInstance().MyAllianceId()}},
                  guard([this](const Hash& answer) { OnInitOK(answer); }),
                  afterRefusalDialog(guard([this](const std::string&, const std::string&) { OnInitFailed(); })));
}

int ReinforcementDetailModelGame::GetUserId() const { return Datas::Instance().tvuid(); }

std::string ReinforcementDetailModelGame::GetMarchStatus(int status) const {
  return March::getMarchStatusString(status);
}

std::string ReinforcementDetailModelGame::GetMarchType(int type) const { return March::getMarchTypeString(type); }

}  // namespace vellgard
