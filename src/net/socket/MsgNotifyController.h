#pragma once

#include "core/HashObject.h"
#include "net/socket/Packet.h"
#include "net/socket/Subscribers.h"

namespace vellgard {

/// The red-dot flags that the server pushes; 1 means unread. A restart clears them. Notices of other kinds go to
/// the screens that hear them.
class MsgNotifyController {
 public:
  /// The alliance's castle has changed; its data holds the castle's "level", "exp" and "hp" as the realm has them.
  static constexpr int kAllianceCastleNotice = 4;

  static MsgNotifyController& instance();

  /// The store is ready as soon as it exists.
  void Init() {}

  /// Takes in one notice; throws if it is malformed, and leaves the flags as they were.
  void OkMsgNotifyList(const Payload& result);

  int GetNewRed_RallyTeamNotify() const { return newRed_RallyTeamNotify; }
  int GetNewRed_SpecialNotify() const { return newRed_SpecialNotify; }
  int GetNewRed_WebShopNotify() const { return newRed_WebShopNotify; }
  void SetNewRed_RallyTeamNotify(int num) { newRed_RallyTeamNotify = num; }
  void SetNewRed_SpecialNotify(int num) { newRed_SpecialNotify = num; }
  void SetNewRed_WebShopNotify(int num) { newRed_WebShopNotify = num; }

  /// Each notice of a kind that keeps no flag, with its type and the object under its data's "data".
  Subscribers<int, const Hash&> onNotice;

 private:
  int newRed_RallyTeamNotify = 0;
  int newRed_SpecialNotify = 0;
  int newRed_WebShopNotify = 0;
};

}  // namespace vellgard
