/*
 * Keeps named JSON documents and the answers given to devices in one SQLite database, with a cache
 * of each document read or written. Every statement passes through one helper that binds text and
 * returns at most one value. A commit compares the given documents with the cache, writes those
 * that differ together with the receipt in one transaction, and updates the cache only after that
 * succeeds. Nothing here takes a lock, so calls must not overlap.
 */
#include "realm/server/Store.h"

#include <sqlite3.h>

namespace realm {
namespace {

// Text, because `run` binds nothing else; SQLite turns it into a number for OFFSET.
constexpr std::string_view kAnswersPerDevice = "256";

}  // namespace

Store::Store(const std::filesystem::path& folder) : database_(nullptr, sqlite3_close) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(folder.empty() ? ":memory:" : (folder / "realm.db").c_str(), &opened);
  // Owned before the status is checked, since a failed open usually leaves a handle that must
  // still be closed.
  database_.reset(opened);
  if (status != SQLITE_OK) throw std::runtime_error("cannot open the realm's database in " + folder.string());

  // Documents are cached, so nobody else may write them.
  run("PRAGMA locking_mode = EXCLUSIVE");
  run("PRAGMA journal_mode = WAL");
  run("PRAGMA synchronous = NORMAL");
  run("CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, body TEXT NOT NULL)");
  run("CREATE TABLE IF NOT EXISTS answers (id INTEGER PRIMARY KEY, device TEXT, request TEXT, body TEXT)");
}

// Steps once: gives the first column of the first row, an empty string if that is NULL, or nothing
// when there is no row.
std::optional<std::string> Store::run(const char* sql, std::initializer_list<std::string_view> values) {
  const auto failure = [this] {
    return std::runtime_error(std::string("the realm's database: ") + sqlite3_errmsg(database_.get()));
  };
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) throw failure();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  int index = 0;
  // Parameters count from 1. SQLITE_STATIC makes no copy, so the values must outlive the
  // statement, as the caller's arguments do.
  for (const auto value : values)
    sqlite3_bind_text(prepared, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);

  const int status = sqlite3_step(prepared);
  if (status == SQLITE_DONE) return std::nullopt;
  if (status != SQLITE_ROW) throw failure();
  const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
  return std::string(column ? column : "");
}

// An unknown name gives null, which is cached too, so it is looked up only once.
const Json& Store::document(const std::string& name) {
  if (const auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  const auto body = run("SELECT body FROM documents WHERE name = ?", {name});
  return cache_[name] = body ? Json::parse(*body) : Json();
}

void Store::commit(std::map<std::string, Json> documents, const std::optional<Receipt>& receipt) {
  std::vector<std::pair<const std::string, Json>*> changed;
  for (auto& entry : documents)
    if (entry.second != document(entry.first)) changed.push_back(&entry);
  // With nothing changed the receipt is not stored either. A null document under an unknown name
  // counts as unchanged.
  if (changed.empty()) return;

  run("BEGIN");
  try {
    for (const auto* entry : changed) {
      const auto body = entry->second.dump(-1, ' ', false, Json::error_handler_t::replace);
      run("REPLACE INTO documents VALUES (?, ?)", {entry->first, body});
    }
    if (receipt) {
      run("INSERT INTO answers (device, request, body) VALUES (?, ?, ?)",
          {receipt->device, receipt->request, receipt->answer});
      // LIMIT -1 means no limit: past the newest 256 rows all go, so a 257th answer drops the
      // device's oldest.
      run("DELETE FROM answers WHERE id IN (SELECT id FROM answers WHERE device = ? ORDER BY id DESC LIMIT -1 OFFSET "
          "?)",
          {receipt->device, kAnswersPerDevice});
    }
    run("COMMIT");
  } catch (...) {
    // Some errors make SQLite roll back by itself; a second ROLLBACK would then throw and hide the
    // first error.
    if (!sqlite3_get_autocommit(database_.get())) run("ROLLBACK");
    throw;
  }
  // The documents are the caller's no more, so the cache takes them as they are.
  for (auto* entry : changed) cache_[entry->first] = std::move(entry->second);
}

std::size_t Store::heldBytes() {
  std::size_t total = 0;
  for (const int kind : {SQLITE_DBSTATUS_CACHE_USED, SQLITE_DBSTATUS_SCHEMA_USED, SQLITE_DBSTATUS_STMT_USED}) {
    int current = 0;
    int highest = 0;
    if (sqlite3_db_status(database_.get(), kind, &current, &highest, 0) == SQLITE_OK) total += std::size_t(current);
  }
  // A node of the ordered map: its links and colour, then the name and the document.
  constexpr std::size_t node = 32 + sizeof(std::pair<const std::string, Json>);
  for (const auto& [name, body] : cache_) total += node + footprint(name) + footprint(body);
  return total;
}

std::optional<std::string> Store::answerTo(const std::string& device, const std::string& request) {
  return run("SELECT body FROM answers WHERE device = ? AND request = ?", {device, request});
}

void Store::forgetAnswers(const std::string& device) { run("DELETE FROM answers WHERE device = ?", {device}); }

}  // namespace realm
