/*
 * Fills and draws the support pop-up: two buttons that each ask for a help page of their own kind,
 * and a description in a scroll view. `Init` sets the texts and sizes, `OnPush` then lays the
 * scroll view out, and `Update` and `DrawItem` pass each frame on to the widgets.
 */
#include "account/BugsAndIssues.h"

#include <utility>

#include "account/CommunityController.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

constexpr int kKnowledgeBase = 1;
constexpr int kReportBugs = 2;

}  // namespace

VG_DESCRIBE(BugsAndIssues) { VG_FIELDS(btnBug, btnKnowledge, divideLine1, divideLine2, scrollView, description); }

void BugsAndIssues::openHelp(int kind) { openHelpPage(kind); }

void BugsAndIssues::Init() {
  Super::Init();
  scrollView->Init();
  instance = this;
  // Made again at each opening; one restart action a session is enough to forget whichever is open.
  static bool forgetsAtRestart = false;
  // `exchange` sets the flag and returns its old value, so only the first opening registers the
  // action.
  if (!std::exchange(forgetsAtRestart, true))
    GameMain::resgisterRestartFunc([] {
      instance = {};
      // Lets the first opening after the restart register again.
      forgetsAtRestart = false;
    });
  if (title) title->txt = Datas::getArString("BugsAndIssues.Title");
  btnBug->txt = Datas::getArString("BugsAndIssues.ButtonReportBugs");
  btnBug->OnClick = [] { openHelp(kReportBugs); };
  btnKnowledge->txt = Datas::getArString("BugsAndIssues.ButtonKnowledgeBase");
  btnKnowledge->OnClick = [] { openHelp(kKnowledgeBase); };
  description->txt = Datas::getArString("BugsAndIssues.Description");
  // Counted in bytes, which is never fewer than the characters, so the limit cannot cut the text.
  description->maxChar = int(description->txt.size());
  // Measured from the final text at the laid-out width, before the scroll view takes the label in.
  description->rect.height = description->mystyle.heightOf(description->txt, description->rect.width);
  scrollView->Clear();
  scrollView->addUIObject(description);
}

void BugsAndIssues::OnPush(const Value& param) {
  Super::OnPush(param);
  scrollView->AutoLayout();
}

void BugsAndIssues::DrawItem() {
  btnBug->Draw();
  btnKnowledge->Draw();
  divideLine1->Draw();
  divideLine2->Draw();
  scrollView->Draw();
}

void BugsAndIssues::Update() {
  Super::Update();
  scrollView->Update();
}

}  // namespace vellgard
