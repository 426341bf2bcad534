// The panes of the alliance war screen: each hears the war's events exactly while it is shown or waits for the
// answer that will show it, and asks the server for its content at most once every ten seconds.
#pragma once

#include <functional>
#include <vector>

#include "Views/Common/TabViewController.h"
#include "Views/Common/VistaMenuPane.h"
#include "alliance_war/AllianceWarUIEvtManager.h"

namespace vellgard {

using namespace Views::Common;

class AllianceWarPaneBase : public VistaPaneBase, public AllianceWarUIEvtManager::IObserver {
  VG_CLASS(AllianceWarPaneBase, VistaPaneBase)

 public:
  static constexpr std::int64_t kRequestPause = 10;

  bool IsEvtRegisted = false;

  void Show() override;
  /// Whichever way it goes, it stops hearing the war's events.
  void OnLeaveScreen() override { UnRegisterUIHandler(); }
  bool RegisterUIHandler() override;
  bool UnRegisterUIHandler() override;
  /// The back key closes what the pane has opened over itself, and is then taken; false when nothing is open.
  virtual bool OnBackButton() { return false; }
  virtual void SetInitNetReqFunc(std::function<void()> request) { mInitNetRequestDelegate = std::move(request); }
  virtual void UnSetInitNetReqFunc() { mInitNetRequestDelegate = {}; }
  /// The answer has come: it shows the pane, and the next request waits ten seconds.
  virtual void InitNetRequestEnd();
  /// The siege count as the war's screens show it: one digit's picture on the left, or two; nothing above 99.
  static void DrawSiegeCount(PaneImage& tens, PaneImage& units, int count);
  /// The time until the alliance's next siege chance, as the panes beside the count write it.
  static std::string nextChanceText(std::int64_t secondsLeft);

 protected:
  static AllianceWarUIEvtManager& events();
  /// What holds the war's events.
  static engine::Tracked& warEvents();
  /// Hears `event` under `name` from now until the pane stops hearing the war's events, which takes it away again.
  template <class Event, class Callback>
  void hear(Event& event, const char* name, Callback callback) {
    event.add({this, name, guard(std::move(callback))});
    // A pane destroyed as the session ends may outlast the war's events.
    hearings_.push_back([&event, this, name, events = engine::Lifeline(&warEvents())] {
      if (events) event.remove(this, name);
    });
  }
  /// Hears the realm's news that the alliance's castle has changed, with its figures, as `hear` hears an event.
  void hearCastleNews(std::function<void(const Hash&)> callback);
  /// A pane of the siege hears the siege's answer, its changes of state and the war's clock.
  template <class Pane>
  void hearSiege(Pane& pane) {
    hear(events().onReqSiegeInfo, "siege", [&pane](const auto& data) { pane.OnReqSiegeInfo(data); });
    hear(events().onSiegeStateChange, "state",
         [&pane](AlliWarDataClass::SiegeState state) { pane.NotifySiegeStateChange(state); });
    hear(events().onUpdateSecond, "second", [&pane](std::int64_t time) { pane.OnUpdateSecond(time); });
  }

  std::int64_t nextInitNetReqTime = 0;
  std::function<void()> mInitNetRequestDelegate;

 private:
  /// What takes each handler that `hear` added away again.
  std::vector<std::function<void()>> hearings_;
};

/// The alliance war screen, with the state of the alliance's castle on its first tab.
class AllianceWarInfoPane : public VistaMenuPane {
  VG_CLASS(AllianceWarInfoPane, VistaMenuPane)

 public:
  void Init() override;
  void InitTab();
  void Show() override;
  void Hide() override;
  void CleanImmediately() override;
  /// A card or a detail open over a tab closes first; the screen stays.
  bool OnBackButton() override;

 private:
  Ref<TabViewController> topTapController;
  Ref<TabViewBtnCtrl> baseStatusBtn, guildHonorRankBtn, myHonorInfoBtn;
  Ref<AllianceWarPaneBase> baseStatusPane, guildHonorRankPane, myHonorInfoPane;
};

}  // namespace vellgard
