/*
 * Keeps two lists of people in memory, ignored and blocked, and changes them only on the server's
 * word. A list is fetched on first demand and then served from memory; its loaded flag decides
 * which. Ignored players also stand in a table keyed by id text, which isIgnoredUser consults
 * without a request and which can be filled before the list is. Adding and removing send a request
 * first and touch list and table only in an accepted answer, after which the caller's function
 * runs.
 */
#include "account/UserSetting.h"

#include <algorithm>

#include "app/Datas.h"
#include "net/http/LoomNet.h"

namespace vellgard {

namespace {

// Both lists share this shape: deleteByUserId and the settings screen's rows read "uid" back, so a
// renamed key breaks them.
Hash rowOf(int uid, const std::string& name) { return Hash{{"uid", uid}, {"name", name}}; }

bool isOk(const Hash& answer) { return answer.child("ok").toBool(); }

}  // namespace

void UserSetting::initIgnoredUsers(const Hash& seed) {
  const Hash ignored = seed.child("ignoreList");
  if (!ignored) {
    // With the flag down, the next getIgnoreUserList asks the server instead of serving from
    // memory.
    isGetIgnoreUserList_ = false;
    return;
  }
  // The seed holds the whole table: one taken again in the same game replaces it rather than adding rows twice.
  ignoreUserList_.clear();
  ignoreUserHash_.clear();
  for (const Hash& entry : ignored.values()) {
    const Hash id = entry.child("ignoreUserId");
    // The key must be the same text that std::to_string gives for the id, as isIgnoredUser looks
    // it up that way. The 1 is never read; only the presence of the key counts.
    ignoreUserHash_[id.toText()] = 1;
    ignoreUserList_.push_back(rowOf(id.toInt(), entry.child("displayName").toText()));
  }
  isGetIgnoreUserList_ = true;
}

bool UserSetting::isIgnoredUser(int uid) const { return ignoreUserHash_.contains(std::to_string(uid)); }

// The two answers differ only in the name of the id field, which isBlock picks. For a player with
// id 7, a list of 7 and 9 yields the single row 9; an answer without "list" yields no rows.
UserSetting::List UserSetting::createArray(bool isBlock, const Hash& data) {
  List rows;
  const Hash list = data.child("list");
  if (!list) return rows;
  const int own = Datas::Instance().tvuid();
  const int count = list.size();
  for (int i = 0; i < count; ++i) {
    const Hash child = list.child(Hash::arrayKey(i));
    const int id = child.child(isBlock ? "blockedUserId" : "ignoredUserId").toInt();
    if (id == own) continue;
    rows.push_back(rowOf(id, child.child("displayName").toText()));
  }
  return rows;
}

// A loaded list reaches resultFunc before this method returns, an unloaded one only with the
// answer. The reference is to the live member, so a caller that keeps the rows must copy them.
void UserSetting::getIgnoreUserList(const ListFunc& resultFunc) {
  if (isGetIgnoreUserList_) {
    if (resultFunc) resultFunc(ignoreUserList_);
    return;
  }
  LoomNet::reqIgnoreUserList(guard([this, resultFunc](const Hash& answer) {
    // The loaded flag stays down after a refusal, so the next call asks again.
    if (!isOk(answer)) return;
    isGetIgnoreUserList_ = true;
    if (answer.has("list")) {
      ignoreUserList_ = createArray(false, answer);
      for (const Hash& row : ignoreUserList_) ignoreUserHash_[row.child("uid").toText()] = 1;
    } else {
      ignoreUserList_.clear();
      ignoreUserHash_.clear();
    }
    if (resultFunc) resultFunc(ignoreUserList_);
  }));
}

void UserSetting::getBlockUserList(const ListFunc& resultFunc) {
  if (isGetBlockUserList_) {
    if (resultFunc) resultFunc(blockUserList_);
    return;
  }
  LoomNet::reqBlockUserList(guard([this, resultFunc](const Hash& answer) {
    if (!isOk(answer)) return;
    isGetBlockUserList_ = true;
    // An accepted answer without "list" means that nobody is blocked, and still counts as loaded.
    blockUserList_ = answer.has("list") ? createArray(true, answer) : List{};
    if (resultFunc) resultFunc(blockUserList_);
  }));
}

// The ignore table follows every confirmed change, loaded list or not, so that chat rows of a freshly ignored player
// stop at once; the rows of the list change only while it is loaded, as the next load brings it from the server.
void UserSetting::IgnoreUser(int userId, const std::string& userName, const AnswerFunc& resultFunc) {
  // The same request serves both ways: 1 ignores, 0 in removeIgnoreUser takes it back.
  LoomNet::reqIgnoreUser({userId, 1}, guard([this, userId, userName, resultFunc](const Hash& answer) {
                           if (!isOk(answer)) return;
                           const std::string key = std::to_string(userId);
                           // This test has to come before the key is written below, or no row
                           // would ever be added. Ignoring 42 twice thus leaves one row, at the
                           // front.
                           if (isGetIgnoreUserList_ && !ignoreUserHash_.contains(key))
                             ignoreUserList_.insert(ignoreUserList_.begin(), rowOf(userId, userName));
                           ignoreUserHash_[key] = 1;
                           if (resultFunc) resultFunc(answer);
                         }));
}

void UserSetting::removeIgnoreUser(int userId, const AnswerFunc& resultFunc) {
  LoomNet::reqIgnoreUser({userId, 0}, guard([this, userId, resultFunc](const Hash& answer) {
                           if (!isOk(answer)) return;
                           // The erase stands first in the condition so that it runs even while
                           // the list is not loaded; the other way round, the player would stay
                           // ignored in the table.
                           if (ignoreUserHash_.erase(std::to_string(userId)) > 0 && isGetIgnoreUserList_)
                             deleteByUserId(false, userId);
                           if (resultFunc) resultFunc(answer);
                         }));
}

// The network layer reports an error as message, then code, while failFunc takes code, then
// message; the wrapper swaps them. Both are strings, so the compiler would not notice a mix-up.
void UserSetting::BlockUser(const std::string& messageId, int userId, const std::string& userName,
                            const AnswerFunc& successFunc, const FailFunc& failFunc) {
  LoomNet::reqAction(
      {"blockUser", messageId, "inbox"}, guard([this, userId, userName, successFunc](const Hash& answer) {
        if (!isOk(answer)) return;
        // The realm keeps a blocked sender once, blocked from however many of his letters; so does the list, or a
        // removal would leave a row of someone no longer blocked.
        if (isGetBlockUserList_ && !std::ranges::any_of(blockUserList_, [userId](const Hash& row) {
              return row.child("uid").toInt() == userId;
            }))
          blockUserList_.insert(blockUserList_.begin(), rowOf(userId, userName));
        if (successFunc) successFunc(answer);
      }),
      failFunc ? ErrorFunc([failFunc](const std::string& message, const std::string& code) { failFunc(code, message); })
               : ErrorFunc{});
}

void UserSetting::removeBlockUser(int userId, const AnswerFunc& resultFunc) {
  LoomNet::reqUnblockUser({userId}, guard([this, userId, resultFunc](const Hash& answer) {
                            if (!isOk(answer)) return;
                            if (isGetBlockUserList_) deleteByUserId(true, userId);
                            if (resultFunc) resultFunc(answer);
                          }));
}

void UserSetting::deleteByUserId(bool isBlock, int id) {
  // Must be a reference: erasing from a copy would leave the member as it was.
  List& rows = isBlock ? blockUserList_ : ignoreUserList_;
  const auto found = std::ranges::find_if(rows, [id](const Hash& row) { return row.child("uid").toInt() == id; });
  // An id without a row is no error, and at most one row goes, which is enough as the adding
  // methods keep an id from entering twice.
  if (found != rows.end()) rows.erase(found);
}

}  // namespace vellgard
