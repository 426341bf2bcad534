// Watches every server answer for bans, maintenance, updates and broadcasts, and shows them one at a time.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/PopupInfor.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class BaseTemplate;

class PopupMgr : public SingletonComponent<PopupMgr> {
  VG_CLASS(PopupMgr, engine::Component)

 public:
  static constexpr char BAN_USER[] = "banuser";
  static constexpr char MAINTENCE[] = "maintenance";
  static constexpr char HARD_UPDATE[] = "hardupdate";
  static constexpr char NORMAL_UPDATE[] = "normalupdate";
  static constexpr char MESSAGE[] = "1";

  /// True when the answer ends the session, and so must not be acted on.
  bool checkPointOfSeed(const std::string& url, const Hash& answer);
  /// Opens the next waiting notice when none is on screen.
  void update();

  /// No request is sent while the screen is locked.
  bool isLockScreen() const { return locked; }
  void SetisLockScreen(bool lock) { locked = lock; }
  void SetCanPopWindow(bool allowed) { canPopWindow = allowed; }
  void forceCloseCurWindow();
  void clearCurPopInfor() { curWindowInfor.reset(); }

 protected:
  void Init() override;

 private:
  std::optional<PopupInfor> parseDataFromServer(const Hash& data);
  void dropNotices();
  void enqueue(const Hash& data);
  void show(const PopupInfor& notice);
  engine::Task openWindow(PopupInfor notice);
  void fetchBroadcast();

  std::map<std::string, std::shared_ptr<BaseTemplate>> windowHash;
  std::deque<PopupInfor> popupStack;
  std::optional<PopupInfor> curWindowInfor;
  bool offeredUpdate = false;
  int localMessageID = 0;
  bool locked = false;
  bool canPopWindow = false;
};

}  // namespace vellgard
