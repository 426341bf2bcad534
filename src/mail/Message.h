// The mail model: downloads mail and reports into the cache, lists them page by page, and acts on them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "mail/MessageDAO.h"
#include "mail/OwedMail.h"

namespace vellgard {

class Message : public engine::Tracked {
 public:
  using Callback = std::function<void()>;
  using ContentFunc = std::function<void(const Hash& content)>;
  using AnswerFunc = std::function<void(const Hash& answer)>;
  using ListFunc = std::function<void(const Hash& answer, const std::vector<Hash>& headers)>;
  using HeadersFunc = std::function<void(const std::vector<Hash>& headers)>;
  using Ids = std::vector<std::string>;

  static Message& getInstance() { return PerSession<Message>::get(); }
  Message();

  /// The storage may take the cache's writes again, as when the game comes back to the front, where the player may
  /// have made room or closed what held the file: the next read of the cache tries the changes still owed.
  void StorageMayHaveChanged() { owedRetryAt_ = 0; }

  // Downloads. One at a time: a request made while one is out is dropped, callback and all.
  void DownLoadInboxs(bool isSys, const Callback& callback);
  void DownLoadOutboxs(const Callback& callback);
  void DownLoadReports(const Callback& callback) { DownLoadReports(false, callback); }
  void DownLoadReports(bool isLadderWar, const Callback& callback);
  bool isDownloading() const { return downloadMessageDoing; }

  /// Hands over the content of a mail of the page last listed, and marks an inbox mail read.
  void view(const std::string& boxType, int messageId, const ContentFunc& resultFunc, bool isSys);
  /// The same for a report; no request goes out.
  void viewMarchReport(int rid, int side, const ContentFunc& resultFunc);
  /// resultFunc only for an answer that is ok; the mail comes back with the next outbox download. Failures are the
  /// request layer's: a refusal shows its message, and a lost answer offers to send the very same request again, which
  /// the server takes once however often it arrives.
  void SendMessage(const std::string& to, const std::string& subject, const std::string& message,
                   const AnswerFunc& resultFunc);

  void SetInboxsRead(const Ids& ids, const Callback& callback);
  void SetSysboxsRead(const Ids& ids, const Callback& callback);
  void SetReportsRead(const std::vector<int>& ids, const Callback& callback);
  void DeleteInboxMessages(const Ids& ids, const Callback& callback);
  void DeleteSysMessages(const Ids& ids, const Callback& callback);
  void DeleteOutboxMessages(const Ids& ids, const Callback& callback);
  void DeleteReportMessages(const Ids& ids, const Callback& callback);
  void DeleteMessageInbox(int messageId, bool isSys, const Callback& callback);
  void DeleteMessageOutbox(int messageId, const Callback& callback);
  void DeleteReport(int reportId, const Callback& callback);
  void EmptyInboxMessages(const Callback& callback);
  void EmptyOutboxMessages(const Callback& callback);
  void EmptyReportMessages(const Callback& callback);
  /// Empties the whole cache, as a sign-up asks; guarded as every other change of it.
  void ClearCache();

  /// What another device of the ruler's read or deleted, as a refresh tells it: box, then "m" or "r" and the id, then
  /// "read" or "deleted". This device's cache follows.
  void TakeFlagsFromElsewhere(const Hash& flags);

  vellgard::MessageStatistics MessageStatistics();
  /// True when the failure was a damaged cache file, which is then deleted and a restart offered, or one of a storage
  /// that refuses the cache for now, which leaves the cache as it is.
  bool priv_onDBSQLiteException(const std::exception& failure);
  /// The failure is one of a storage that refuses the cache for now: it has no room left, can only be read, or another
  /// program holds the file locked.
  static bool refusedByStorage(const std::exception& failure);

  // Lists. Each page comes from the cache, newest first, and replaces the model's list of its box.
  /// "inbox" lists inbox and system mail; any other box the outbox.
  void ShowList(const std::string& boxType, int pageNo, const ListFunc& resultFunc, bool isRefresh = false,
                const Callback& exceptionCallback = {});
  void ShowReportList(int pageNo, const HeadersFunc& resultFunc, const Callback& exceptionCallback = {});
  void ShowAllianceMarchReportsList(int pageNo, const std::string& group, int filterType, const ListFunc& resultFunc,
                                    bool isRefresh = false);

  Hash _InitMarchReportInternal(const Hash& entry) const;
  std::string getMarchReportTitle(const Hash& entry, const Hash& names = {}) const;
  std::string getMarchReportTitleLocal(const Hash& entry) const { return getMarchReportTitle(entry); }
  static std::string getMineReportTitle(const Hash& entry);
  /// A cavern by its kind, which a report's body tells in `tileCate`: the rich one, or else the common one.
  static std::string cavernName(const Hash& body);
  static std::string parseTileType(int tileType);
  static bool isWin(const std::string& side1AllianceId, const std::string& marchState, const Hash& seed);
  static std::vector<Hash> orderArrayById(const Hash& answer);
  static std::vector<int> changeOrderByKey(const std::vector<std::string>& keys);

  int CountPage(MessageCacheType box);
  int getHeadersCount(MessageCacheType box) const;
  /// Nothing for an index outside the list.
  Hash getMessageHeader(MessageCacheType box, int index) const;
  const std::vector<Hash>& reportHeaders() const { return g_reportHeaders; }

  static constexpr int pageSize = 10;

 private:
  void _DownLoadMessages(MessageCacheType box, const Callback& callback);
  /// Tells the realm what was read or deleted here, so that the ruler's other devices hear of it.
  static void tellRealm(bool read, MessageCacheType box, const Ids& ids);
  /// Tells the realm that the box was emptied here, up to its newest id.
  void tellEmptied(MessageCacheType box);
  /// The counters that a download asks beyond. Nothing when the file was found damaged: that is dealt with by the
  /// restart it offers, and nothing is downloaded until then.
  std::optional<vellgard::MessageStatistics> countsToDownload();
  void storeReports(const Hash& answer, const Callback& callback);
  /// Runs a change or a read of the cache; a damaged file leads to the restart, a storage that refuses the cache
  /// leaves the change undone, and anything else is passed on. False when the file was found damaged: the cache then
  /// holds nothing.
  /// Changes still owed are made first, so that whatever the cache shows already agrees with them. A read goes on
  /// while the storage still refuses them, and what it reads is then shown as they make it (`owedShown_`).
  template <class Work>
  bool onCache(Work work, bool reading = false) {
    try {
      MessageDAO& dao = MessageDAO::getInstance();
      reading ? settleOrRead(dao) : settleOwed(dao);
      work(dao);
      return true;
    } catch (const std::exception& failure) {
      if (!priv_onDBSQLiteException(failure)) throw;
      return refusedByStorage(failure);
    }
  }
  template <class Work>
  bool readCache(Work work) {
    return onCache(std::move(work), true);
  }
  /// A change that the ruler made here, or that the realm tells of his other devices, which the realm holds whether
  /// or not the cache takes it: one that the storage refuses is owed, and made before anything else the next time the
  /// storage lets the cache be written, so that mail emptied or deleted here does not come back, nor read mail show
  /// as new. Meanwhile `shown` notes it in `owedShown_`, through which the lists and the counts show it. `work` keeps
  /// what it needs.
  void changeCache(std::function<void(MessageDAO&)> work, const std::function<void(OwedMail&)>& shown);
  /// Makes the owed changes, oldest first; one that the storage still refuses stays owed with those after it.
  void settleOwed(MessageDAO& dao);
  /// Makes the owed changes, unless the storage still refuses them; the cache can then only be read. Reads come often
  /// (the city's count of new mail is read every second), so they try again only once the wait after the last refusal
  /// is over, or after `StorageMayHaveChanged`; a change or an answer of the realm tries at once, as it writes anyway.
  void settleOrRead(MessageDAO& dao);
  /// Whether a row that the cache lists is gone by an owed change, and marks it read when one reads it.
  bool hiddenByOwed(MessageCacheType box, const Hash& row, const std::string& id) const;
  /// Page `pageNo` of a box as `select` reads the cache's pages. While changes are owed, the cache still holds the rows
  /// that they take away: the page is then cut from the rows that remain, so that every page but the last shows ten.
  Hash pageOf(MessageDAO& dao, int pageNo, const std::function<Hash(MessageDAO&, int)>& select,
              const std::function<bool(const Hash&)>& hidden) const;
  /// A stored record that cannot be listed is reported and deleted alone; the rest of the page is still shown.
  void dropUnlistable(const std::string& what, const std::exception& failure, const Callback& remove);

  std::vector<Hash> g_inboxHeaders, g_outboxHeaders, g_reportHeaders;
  int tvuid = 0;
  bool downloadMessageDoing = false;
  std::vector<std::function<void(MessageDAO&)>> owed_;
  OwedMail owedShown_;
  /// When a read of the cache next tries the owed changes, and how long it waits after that try is refused: longer
  /// after each refusal, up to the longest wait.
  static constexpr double kFirstRetryWait = 5, kLongestRetryWait = 60;
  double owedRetryAt_ = 0, owedRetryWait_ = kFirstRetryWait;
  void refusedAgain();
};

}  // namespace vellgard
