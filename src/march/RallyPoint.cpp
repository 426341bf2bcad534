#include "march/RallyPoint.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "march/March.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

std::vector<Shared<MarchVO>> RallyPoint::getMoveMentList(int cityId) const {
  return March::instance().getMarchListByFilter(
      [cityId](const MarchVO& march) { return march.cityId == cityId && march.IsActive() && !march.isCampaign(); });
}

void RallyPoint::recall(int marchId, int /*marchType*/, int cityId, const std::function<void()>& callback) {
  LoomNet::reqUndefend({cityId, marchId}, guard([callback](const Hash& answer) {
                         UpdateSeed::instance().update_march(answer["updateMarch"]);
                         MenuMgr::Instance().PushMessage(Datas::getArString("March.Recalled"));
                         if (callback) callback();
                       }),
                       // Turned down, as when another device of the ruler's recalled the march first: the marches
                       // are read again, so that it shows on its way home.
                       afterRefusalDialog([](const std::string&, const std::string&) {
                         if (GameMain::exists()) GameMain::instance().marchForceSeedUpdate();
                       }));
}

void RallyPoint::viewMarch(int marchId, std::function<void(Shared<MarchVO>)> callback) {
  LoomNet::reqFetchMarch({marchId}, guard([callback = std::move(callback)](const Hash& answer) {
                           // A march that has come home meanwhile has no record.
                           if (!answer["march"]) return;
                           const auto march = makeShared<MarchVO>();
                           march->mergeDataFrom(answer["march"]);
                           callback(march);
                         }));
}

}  // namespace vellgard
