#include "bosses/worldboss/WorldBossMarch.h"

#include "app/UpdateSeed.h"
#include "bosses/worldboss/WorldBossController.h"
#include "net/http/LoomNet.h"

namespace vellgard::WorldBoss {

void WorldBossMarch::send(const FieldTable& form, std::function<void()> sent) {
  // The pane that was in front when the march left hears of its score, if it is still open.
  WorldBossMenuPane* front = WorldBossMenuPane::Front();
  const Ref<WorldBossController> controller = front ? front->GetController() : Ref<WorldBossController>();
  LoomNet::RequestAttackWorldBoss(
      form,
      [controller, sent = std::move(sent)](const Hash& answer) {
        if (!answer.child("ok").toBool()) return;
        if (sent) sent();
        if (controller) {
          controller->OnReceivedMarchResult(answer.at("updateMarch.might").toText());
          controller->OnMarchWindowClose();
        }
        UpdateSeed::instance().update_seed_ajax(true);
      },
      // A strike refused, as when another ruler has felled the boss meanwhile, leaves the pane telling of a boss that
      // still stands: once the dialog has said why, the pane reads the event again and shows the boss as the realm has
      // it.
      afterRefusalDialog([controller](const std::string&, const std::string&) {
        if (controller) controller->RefreshWorldBossWindow();
      }));
}

}  // namespace vellgard::WorldBoss
