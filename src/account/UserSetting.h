// The players that this one has turned away: those ignored in chat and the senders blocked in mail. Chat and mail ask
// this model; the user settings screen shows both lists and takes people off them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class UserSetting : public engine::Tracked {
 public:
  /// A row is {"uid": int, "name": text}.
  using List = std::vector<Hash>;
  using ListFunc = std::function<void(const List&)>;
  using AnswerFunc = std::function<void(const Hash&)>;
  using FailFunc = std::function<void(const std::string& code, const std::string& message)>;

  static UserSetting& getInstance() { return PerSession<UserSetting>::get(); }

  /// Takes the ignore table from the seed's "ignoreList", when it has one.
  void initIgnoredUsers(const Hash& seed);
  bool isIgnoredUser(int uid) const;

  /// Hands over the live list, loading it first when it is not loaded.
  void getIgnoreUserList(const ListFunc& resultFunc);
  void getBlockUserList(const ListFunc& resultFunc);

  void IgnoreUser(int userId, const std::string& userName, const AnswerFunc& resultFunc = {});
  void removeIgnoreUser(int userId, const AnswerFunc& resultFunc = {});
  /// Blocks the sender of that mail.
  void BlockUser(const std::string& messageId, int userId, const std::string& userName,
                 const AnswerFunc& successFunc = {}, const FailFunc& failFunc = {});
  void removeBlockUser(int userId, const AnswerFunc& resultFunc = {});

  const List& ignoreUserList() const { return ignoreUserList_; }
  const List& blockUserList() const { return blockUserList_; }
  bool isGetIgnoreUserList() const { return isGetIgnoreUserList_; }
  bool isGetBlockUserList() const { return isGetBlockUserList_; }

  /// The rows of a list answer, without the player's own.
  static List createArray(bool isBlock, const Hash& data);

 private:
  void deleteByUserId(bool isBlock, int id);
  List ignoreUserList_;
  std::map<std::string, int> ignoreUserHash_;
  bool isGetIgnoreUserList_ = false;
  List blockUserList_;
  bool isGetBlockUserList_ = false;
};

}  // namespace vellgard
