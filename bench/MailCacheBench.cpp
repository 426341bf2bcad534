// The mail cache at its limits: 10,000 mails and 10,000 reports stored, and what opening and paging them costs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "engine/device/Device.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"

namespace {

using vellgard::Hash;
using vellgard::MessageDAO;

// The id also sets the time, so a higher id is a later mail: 5 is sent at 1700000005. Doubled
// braces come out of the formatting as single ones.
vellgard::Hash mail(int id) {
  return vellgard::JSONParse::Parse(fmt::format(
      R"({{"messageId":{0},"message":"A letter of some length, as rulers write them: {0}","boxContent":{{
          "messageBody":"A letter of some length, as rulers write them: {0}","isInvitation":0,"destination":"",
          "displayTxt":""}},"isSysbox":0,"unixTime":{1},"messageRead":0,"messageType":0,"subject":"Subject {0}",
          "displayName":"Warden1002","fromUserId":1002,"toUserId":1001,"fromAllianceId":0,"lang":"default"}})",
      id, 1'700'000'000 + id));
}

vellgard::Hash report(int id) {
  return vellgard::JSONParse::Parse(fmt::format(
      R"({{"marchReportId":{0},"reportStatus":2,"marchType":4,"marchTypeState":1,"reportUnixTime":{1},
          "side1PlayerId":1001,"side0PlayerId":0,"side0TileType":51,"side0TileLevel":5,"side0XCoord":4,
          "side0YCoord":5,"s1Name":"Warden1001","boxContent":{{"winner":1,"loot":{{"a0":1200,"a1":800}},
          "fght":{{"s1":{{"r1":{{"u2":{{"a0":1200,"a1":1000,"a2":200}}}}}}}}}}}})",
      id, 1'700'000'000 + id));
}

// Makes the ids from `from` to `from + count - 1` in rising order; a count of zero gives an empty
// list.
std::vector<Hash> batch(int from, int count, Hash (*make)(int)) {
  std::vector<Hash> records;
  for (int id = from; id < from + count; ++id) records.push_back(make(id));
  return records;
}

/// A device whose cache holds the most that its boxes keep, as after 10,000 of each have come down, or fewer.
struct FullCache {
  // Every cache gets a new folder of its own, so no benchmark finds the mails that another has
  // stored.
  explicit FullCache(int count = 10'000) {
    std::string pattern = std::filesystem::temp_directory_path() / "vellgard-bench-XXXXXX";
    // mkdtemp writes the name it chose over the six X's in `pattern` itself, so the path is copied
    // to `folder` only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder = pattern;
    // The folder, the player and the world are all set before this constructor turns to
    // MessageDAO, so the records are stored with these in place.
    engine::device::setDataFolder(folder);
    vellgard::RestartEventTrigger::OnRestart();
    vellgard::Datas::Instance().setTvuid(1001);
    vellgard::Datas::Instance().setWorldid(1);
    MessageDAO::SetMessageReady();
    MessageDAO& dao = MessageDAO::getInstance();
    // Stores in batches of at most 1,000, the last one cut to what is left: a count of 20 makes
    // one batch of 20, and 10,000 makes ten, the last from 9,001. Mails and reports use the same
    // ids, each in a table of calls of their own.
    for (int from = 1; from <= count; from += 1'000) {
      dao.InsertInboxMessage(batch(from, std::min(1'000, count - from + 1), mail), false);
      dao.InsertReportMessage(batch(from, std::min(1'000, count - from + 1), report));
    }
  }
  ~FullCache() {
    // The restart comes first, while the folder still exists, and only then are its files removed.
    vellgard::RestartEventTrigger::OnRestart();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

void MailInboxFirstPage(benchmark::State& state) {
  const FullCache cache;
  vellgard::Message& model = vellgard::Message::getInstance();
  for (auto _ : state)
    model.ShowList("inbox", 1,
                   [](const Hash&, const std::vector<Hash>& rows) { benchmark::DoNotOptimize(rows.size()); });
}
BENCHMARK(MailInboxFirstPage)->Unit(benchmark::kMillisecond);

void MailReportPage(benchmark::State& state) {
  const FullCache cache;
  vellgard::Message& model = vellgard::Message::getInstance();
  int page = 1;
  for (auto _ : state) {
    model.ShowReportList(page, [](const std::vector<Hash>& rows) { benchmark::DoNotOptimize(rows.size()); });
    // Goes round the pages 1 to 100: after 99 comes 100, and 100 % 100 + 1 leads back to 1.
    page = page % 100 + 1;
  }
}
BENCHMARK(MailReportPage)->Unit(benchmark::kMillisecond);

/// Leafing through the whole inbox a page at a time: with 10,000 mails at most 1.2 times the cost of a page of 20.
void MailInboxPaging(benchmark::State& state) {
  const FullCache cache(static_cast<int>(state.range()));
  vellgard::Message& model = vellgard::Message::getInstance();
  // Counted once, ahead of the loop, so that the count is not part of the paging cost. The page
  // number then wraps at this count, whichever size of inbox is measured.
  const int pages = model.CountPage(vellgard::MessageCacheType::inbox);
  int page = 1;
  for (auto _ : state) {
    model.ShowList("inbox", page,
                   [](const Hash&, const std::vector<Hash>& rows) { benchmark::DoNotOptimize(rows.size()); });
    page = page % pages + 1;
  }
}
BENCHMARK(MailInboxPaging)->Arg(20)->Arg(10'000)->Unit(benchmark::kMillisecond);

void MailStoreThousandReports(benchmark::State& state) {
  const FullCache cache;
  // Starts above the ids 1 to 10,000 that the cache already holds and moves on by 1,000 each time,
  // so every batch is new to it: the fifth runs from 24,000 to 24,999.
  int from = 20'000;
  for (auto _ : state) {
    // Building the records parses JSON a thousand times, which would otherwise be counted as
    // storing. Freeing them at the end of the body is timed.
    state.PauseTiming();
    const auto records = batch(from, 1'000, report);
    from += 1'000;
    state.ResumeTiming();
    MessageDAO::getInstance().InsertReportMessage(records);
  }
}
BENCHMARK(MailStoreThousandReports)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
