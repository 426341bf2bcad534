/*
 * Shows one alliance to a player and lets him ask to join it. Opening writes bare captions,
 * settles by membership and embassy whether the join button shows, and requests the alliance's
 * details; the answer then adds the values and measures the player against the alliance's limits.
 * The id kept at opening ties these steps together: answers that arrive late are compared with it
 * before they change what is shown. The button's colour and its disabled state are set together in
 * one place, which also counts a request already made.
 */
#include "alliance/screens/AllianceInfoPopup.h"

#include "alliance/Alliance.h"
#include "alliance/Embassy.h"
#include "app/Datas.h"
#include "app/LoadingLabel.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "city/Building.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

constexpr int kEmbassy = 8;
const auto kCream = Global::RGB(253, 255, 206);
const auto kShort = Global::RGB(255, 48, 48);

// Ends in a space, so that a value can be appended straight after the colon.
std::string caption(std::string_view key) { return withColon(Datas::getArString(key)) + " "; }

}  // namespace

VG_DESCRIBE(AllianceInfoPopup) {
  VG_FIELDS(l_name, l_founder, l_members, l_level, l_ranking, l_might, l_des, l_notice, l_reqs, l_reqMight, l_reqLevel,
            divide, btnJoin, waiting);
}

void AllianceInfoPopup::Init() {
  Super::Init();
  waiting->Init();
  // The two requirement lines are left out here, because their colour depends on the player and is
  // set with each answer.
  for (Label* label :
       {l_des.get(), l_founder.get(), l_members.get(), l_might.get(), l_name.get(), l_ranking.get(), l_level.get()})
    label->SetTextColor(kCream);
  btnJoin->OnClick = guard([this] { HandlerRequestToJoin(); });
}

void AllianceInfoPopup::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash table = param.as<Hash>();
  // An id of 0 stands for no alliance: HandlerRequestToJoin sends nothing for it.
  currentAllianceId = table ? table.child("allianceId").toInt() : 0;
  // The bare captions also wipe the values of the alliance shown before, so none of them can be
  // read as the new one's while the answer is on its way.
  l_des->txt = caption("Common.Description") + "\n";
  l_founder->txt = caption("allianceTitle.title1");
  l_members->txt = caption("Alliance.Members");
  l_might->txt = caption("Common.Might");
  l_name->txt = caption("ShowCreateAlliance.AllianceName");
  l_ranking->txt = caption("Common.Ranking");
  l_level->txt = caption("Common.Level");
  l_reqs->txt = Datas::getArString("Alliance.InfoJoinReqs");
  title->txt.clear();
  l_notice->txt = Datas::getArString("Alliance.BuildAnEmbassy");
  btnJoin->txt = Datas::getArString("Alliance.RequestJoin_Button");
  // The limits are unknown until the answer comes, so only a request already made can grey the
  // button here. currentAllianceId must be set before this call, which looks the request up by it.
  showJoinable(true);
  l_reqMight->txt.clear();
  l_reqLevel->txt.clear();
  waiting->SetVisible(true);

  // One already in an alliance asks nothing; one without an embassy must build one first.
  if (Embassy::instance().isInAlliance()) {
    btnJoin->SetVisible(false);
    l_notice->SetVisible(false);
  } else {
    // An embassy of level 1 is enough; 0 means that there is none.
    const bool embassy = Building::instance().getMaxLevelForType(kEmbassy) > 0;
    btnJoin->SetVisible(embassy);
    l_notice->SetVisible(!embassy);
  }
  // The frame ends under what it shows last: the request to join, the call for an embassy, or the requirements.
  const UIObject& last = btnJoin->visible    ? static_cast<const UIObject&>(*btnJoin)
                         : l_notice->visible ? static_cast<const UIObject&>(*l_notice)
                                             : *l_reqLevel;
  // Comes after the visibility is settled above, since the choice of the last element reads those
  // flags.
  endUnder(last);
  LoomNet::GetAllianceInfo(
      currentAllianceId, guard([this, asked = currentAllianceId](const Hash& answer) {
        // The popup may have been closed, or opened on another alliance, since the request went
        // out. An answer asked for alliance 12 is dropped when the popup now shows 15.
        if (visible && asked == currentAllianceId) showInfo(answer);
      }),
      // A read for a popup that may be closed by then: it stays waiting, and asks again when opened again.
      hearingLostAnswers([](const std::string&, const std::string&) {}), true);
}

void AllianceInfoPopup::showInfo(const Hash& answer) {
  // Without "ok" nothing changes: the captions stay bare and the waiting sign stays up.
  if (!answer.child("ok").toBool()) return;
  const Hash info = answer.child("allianceInfo");
  waiting->SetVisible(false);
  const std::string name = info.child("allianceName").toText();
  // Each line is built anew from its caption rather than added to, so a second answer does not
  // repeat the values.
  l_name->txt = caption("ShowCreateAlliance.AllianceName") + engine::Markup::escape(name);
  l_founder->txt = caption("allianceTitle.title1") + engine::Markup::escape(info.child("leaderName").toText());
  l_members->txt = caption("Alliance.Members") + info.child("number").toText();
  l_ranking->txt = caption("Common.Ranking") + info.child("ranking").toText();
  l_might->txt = caption("Common.Might") + Global::NumFormat(Global::INT64(info.child("might")));
  // The chancellor's own words: any tags in them show as he typed them.
  l_des->mystyle.text.markup = false;
  l_des->txt = caption("Common.Description") + "\n" + info.child("descript").toText();
  // An answer without a level leaves the caption alone.
  l_level->txt = caption("Common.Level") + (info.child("level") ? info.child("level").toText() : std::string());
  title->txt = name;

  const std::int64_t mightLimit = Global::INT64(info.child("mightLimit"));
  const std::int64_t levelLimit = Global::INT64(info.child("levelLimit"));
  const QVRPlayer& player = QVRPlayer::CurrentPlayer();
  // Reaching a limit exactly meets it: 5,000,000 might satisfies a limit of 5,000,000. The level
  // limit is compared with the player's Title.
  const bool mightMet = player.Might >= mightLimit;
  const bool levelMet = player.Title >= levelLimit;
  l_reqMight->txt = captioned("Alliance.JoinRequireMight", Global::NumFormat(mightLimit));
  l_reqLevel->txt = captioned("Alliance.JoinRequireLevel", std::to_string(levelLimit));
  l_reqMight->SetTextColor(mightMet ? kCream : kShort);
  l_reqLevel->SetTextColor(levelMet ? kCream : kShort);
  showJoinable(mightMet && levelMet);
}

void AllianceInfoPopup::showJoinable(bool canJoin) {
  // A request already made outweighs the limits: the button goes grey even for a player who meets
  // both. Greying alone would not stop a tap, so the disabled state is set along with the colour.
  canJoin = canJoin && !Alliance::getInstance().JoinAsked(currentAllianceId);
  canJoin ? btnJoin->changeToBlue() : btnJoin->changeToGrey();
  btnJoin->SetDisabled(!canJoin);
}

void AllianceInfoPopup::HandlerRequestToJoin() {
  if (currentAllianceId <= 0) return;
  // The request stands until the officers answer it: the popup stays open, with nothing more to ask.
  const auto standing = [this, alliance = currentAllianceId] {
    // The id is the one held at the tap, so a reply about that alliance cannot grey the button of
    // another opened since.
    if (alliance == currentAllianceId) showJoinable(false);
  };
  // Both callbacks grey the button, but only the first shows the message that the request was
  // sent.
  Alliance::getInstance().reqJoinAlliance(
      Datas::getArString("HtmlAllianceRequest.SendRequest"), currentAllianceId,
      Datas::getArString("HtmlAllianceRequest.InterestInJoining"), guard([standing] {
        MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.Alliance_RequestJoin"));
        standing();
      }),
      guard(standing));
}

void AllianceInfoPopup::Update() {
  Super::Update();
  if (waiting->visible) waiting->Update();
  btnJoin->Update();
}

}  // namespace vellgard
