// The report kinds of the campaign, the mines, the ladder war and the bosses.
#include "mail/screens/ReportObj.h"

namespace vellgard {

void ReportObj::mineReport() { VG_UNBUILT(); }
void ReportObj::initPveCampaignData() { VG_UNBUILT(); }
void ReportObj::initLadderWarData() { VG_UNBUILT(); }
void ReportObj::initWorldBossData() { VG_UNBUILT(); }
void ReportObj::initDragonBossData() { VG_UNBUILT(); }
void ReportObj::initPersonalBossData() { VG_UNBUILT(); }
void ReportObj::initRallyBossData() { VG_UNBUILT(); }

}  // namespace vellgard
