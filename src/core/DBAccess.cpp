/*
 * Runs SQL texts on one SQLite connection that is shared by reference count. A text is prepared by
 * SqlReader, given its values by name through bind and stepped with Read, and the query and update
 * methods of DBAccess are short paths over those three steps. Failed SQLite calls become
 * DatabaseError with the primary result code, which callers use to tell a damaged file from a
 * storage that refuses writes. OpenDB has to succeed before any statement is made, as a reader
 * without a connection throws.
 */
#include "core/DBAccess.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "core/Text.h"
#include "core/Util.h"
#include "engine/runtime/Log.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

int bindValue(sqlite3_stmt* statement, int index, const engine::Value& value) {
  if (value.isNull()) return sqlite3_bind_null(statement, index);
  if (value.isInteger() || value.isBool()) return sqlite3_bind_int64(statement, index, value.toInt64());
  if (value.isReal()) return sqlite3_bind_double(statement, index, value.toDouble());
  const std::string text = Global::GetString(value);
  // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because the local text is gone
  // when this function returns.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// A record of a batch that could not be stored is told of, and the batch ends there.
void reportRecord(const std::exception& failure) {
  engine::log::error("{}", failure.what());
  LoomNet::reportErrorToServer("ExecuteNonQueryV.Exception", {}, {}, failure.what(), false);
}

}  // namespace

bool DatabaseError::isCorrupt() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

bool DatabaseError::isRefusedByStorage() const {
  // A storage that cannot be written fails to open a journal (or a new file) where it is read-only.
  return code_ == SQLITE_FULL || code_ == SQLITE_READONLY || code_ == SQLITE_CANTOPEN || code_ == SQLITE_PERM ||
         code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED;
}

// Carries SQLITE_CORRUPT, so isCorrupt() answers true for it just as for damage that SQLite itself
// found.
DatabaseError DatabaseError::damaged(const std::string& message) { return DatabaseError(message, SQLITE_CORRUPT); }

SqlReader::SqlReader(SqlConnection connection, const std::string& sql)
    : connection_(std::move(connection)), statement_(nullptr, sqlite3_finalize) {
  if (!connection_) throw DatabaseError("The database is not open");
  sqlite3_stmt* prepared = nullptr;
  const char* rest = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, &rest));
  // An empty text, or one of comments alone, prepares without an error but yields no statement.
  if (!prepared) throw DatabaseError("The SQL text holds no statement");
  // Owned from here on, so the throw below still finalizes it.
  statement_.reset(prepared);
  // Only the first statement of a text would run, and the rest would be lost without a word.
  sqlite3_stmt* next = nullptr;
  const int status = sqlite3_prepare_v2(connection_.get(), rest, -1, &next, nullptr);
  sqlite3_finalize(next);
  // "SELECT 1; " passes, because the blank rest yields neither an error nor a statement; "SELECT
  // 1; SELECT 2" is refused.
  if (status != SQLITE_OK || next) throw DatabaseError("The SQL text holds more than one statement: " + sql);
}

void SqlReader::check(int status) const {
  // The low byte of an extended code is its primary code: 517, a form of SQLITE_BUSY, becomes 5.
  // isCorrupt and isRefusedByStorage compare primary codes only.
  if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
    throw DatabaseError(sqlite3_errmsg(connection_.get()), status & 0xff);
}

// Readies the statement for another run. A name that the SQL does not use is skipped, and a
// parameter left out here keeps its value from the earlier run, since a reset does not clear
// bindings.
void SqlReader::bind(const SqlParameters& parameters) {
  sqlite3_reset(statement_.get());
  finished_ = false;
  for (const auto& [name, value] : parameters)
    if (const int index = sqlite3_bind_parameter_index(statement_.get(), name.c_str()); index > 0)
      check(bindValue(statement_.get(), index, value));
}

bool SqlReader::Read() {
  if (finished_) return false;  // Another step would run the statement again.
  const int status = sqlite3_step(statement_.get());
  // Set before the check, so that a failed step also ends the reading and is not repeated by the
  // next call.
  finished_ = status != SQLITE_ROW;
  check(status);
  return !finished_;
}

int SqlReader::FieldCount() const { return sqlite3_column_count(statement_.get()); }

engine::Value SqlReader::operator[](int column) const {
  sqlite3_stmt* row = statement_.get();
  // The data count is 0 while no row is current, so reading a column before the first Read or
  // after the last row throws as well.
  if (column < 0 || column >= sqlite3_data_count(row)) throw DatabaseError(fmt::format("No column {}", column));
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_NULL) return nullptr;
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(row, column);
  if (type == SQLITE_FLOAT) return sqlite3_column_double(row, column);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  // The length comes from SQLite and not from a terminator, so zero bytes inside a text or blob do
  // not cut it short.
  return std::string_view(bytes, sqlite3_column_bytes(row, column));
}

engine::Value SqlReader::operator[](std::string_view column) const {
  for (int index = 0; index < FieldCount(); ++index)
    if (Text::equalsIgnoreCase(sqlite3_column_name(statement_.get(), index), column)) return (*this)[index];
  throw DatabaseError(fmt::format("No column {}", column));
}

SqlTransaction::SqlTransaction(SqlConnection connection) : connection_(std::move(connection)) {
  SqlReader(connection_, "BEGIN").Read();
}

void SqlTransaction::Commit() {
  SqlReader(connection_, "COMMIT").Read();
  // Reached only when COMMIT succeeded. If it throws, the connection is still held and the
  // destructor rolls back.
  connection_.reset();
}

void SqlTransaction::Rollback() noexcept {
  // Emptying the member first makes a second call, or one after Commit, do nothing.
  if (const SqlConnection open = std::exchange(connection_, nullptr))
    sqlite3_exec(open.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

namespace {

std::optional<std::pair<std::uint64_t, std::uint64_t>> fileAt(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

}  // namespace

void DBAccess::OpenDB(const std::string& path) {
  // Opening reads the whole schema again and starts an empty cache of pages, which costs more than a page of mail.
  if (connection_ && path == path_ && file_ && fileAt(path) == file_) return;
  Global::Log("DB路径：Data Source=" + path);
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(path.c_str(), &opened);
  // Takes the handle before the status is looked at, because SQLite usually gives one even when
  // opening fails, and it must be closed too.
  SqlConnection connection(opened, sqlite3_close_v2);
  if (status != SQLITE_OK) {
    Global::Log(fmt::format("DB异常：{}", sqlite3_errstr(status)));
    throw DatabaseError(sqlite3_errstr(status), status & 0xff);
  }
  connection_ = std::move(connection);
  path_ = path;
  file_ = fileAt(path);
}

SqlReader DBAccess::ExcuteReader(const std::string& cmdText, const SqlParameters& parameters) {
  SqlReader reader(connection_, cmdText);
  reader.bind(parameters);
  return reader;
}

int DBAccess::ExecuteNonQuery(const std::string& cmdText, const SqlParameters& parameters) {
  SqlReader statement = ExcuteReader(cmdText, parameters);
  // The difference of totals is right for statements that change no rows, where sqlite3_changes
  // would still give the count of an earlier one. Totals of 40 before and 43 after give 3.
  const int before = sqlite3_total_changes(connection_.get());
  while (statement.Read()) continue;
  return sqlite3_total_changes(connection_.get()) - before;
}

int DBAccess::ExecuteScalar(const std::string& cmdText, const SqlParameters& parameters) {
  SqlReader reader = ExcuteReader(cmdText, parameters);
  if (!reader.Read()) return 0;
  // An aggregate such as MAX over an empty table does give a row, but with NULL in it, so it ends
  // here and not in the 0 above.
  if (reader[0].isNull()) throw DatabaseError("The query gave NULL where a number was expected");
  return Util::ToInt32(reader[0]);
}

// Prepares once and binds anew for each record. If the third of five records fails, the first two
// are not undone here and the last two are not tried.
void DBAccess::runBatch(const std::string& cmdText, std::size_t rows, const std::vector<std::string>& names,
                        const std::function<engine::Value(std::size_t, int)>& valueAt) {
  if (rows == 0) return;
  try {
    SqlReader statement(connection_, cmdText);
    for (std::size_t row = 0; row < rows; ++row) {
      SqlParameters parameters;
      for (int index = 0; index < std::ssize(names); ++index) parameters.push_back({names[index], valueAt(row, index)});
      statement.bind(parameters);
      statement.Read();
    }
  } catch (const DatabaseError& failure) {
    // A storage that refuses the file fails every record alike: that is no fault of the record's, and goes to the
    // caller.
    if (failure.isRefusedByStorage()) throw;
    reportRecord(failure);
  } catch (const std::exception& failure) {
    reportRecord(failure);
  }
}

void DBAccess::CreateTable(const std::string& name, const std::vector<std::string>& columns,
                           const std::vector<std::string>& columnTypes, bool isPrimary) {
  // Columns "id" and "body" of types "INTEGER" and "TEXT" give "CREATE TABLE mail(id INTEGER
  // PRIMARY KEY, body TEXT)" for a primary table "mail". An empty column list or too few types
  // throws std::out_of_range before any SQL runs.
  std::string sql =
      fmt::format("CREATE TABLE {}({} {}{}", name, columns.at(0), columnTypes.at(0), isPrimary ? " PRIMARY KEY" : "");
  for (std::size_t i = 1; i < columns.size(); ++i) sql += fmt::format(", {} {}", columns[i], columnTypes.at(i));
  ExecuteNonQuery(sql + ")");
}

}  // namespace vellgard
