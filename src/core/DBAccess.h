#pragma once

// A thin layer over one SQLite file: SQL texts with named parameters, optionally inside a transaction.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vellgard {

class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
  /// SQLite's primary result code, or 0 for a failure of this layer.
  int code() const { return code_; }
  /// The file is damaged, or is no database at all.
  bool isCorrupt() const;
  /// The storage refuses the file for now: it has no room left for the file to grow, it can only be read, or another
  /// program holds the file locked. Nothing of the file's own is at fault, and a later try may pass.
  bool isRefusedByStorage() const;
  /// A damage that a reader finds in what the file holds, told as SQLite tells damage to its own structure.
  static DatabaseError damaged(const std::string& message);

 private:
  int code_;
};

struct SqlParameter {
  std::string name;  ///< As it stands in the SQL text, such as "@messageid".
  engine::Value value;
};
using SqlParameters = std::vector<SqlParameter>;
using SqlConnection = std::shared_ptr<sqlite3>;

/// One prepared statement and the rows that it yields. It keeps its connection open.
class SqlReader {
 public:
  SqlReader(SqlConnection connection, const std::string& sql);

  void bind(const SqlParameters& parameters);
  /// Steps to the next row; false after the last.
  bool Read();
  int FieldCount() const;
  engine::Value operator[](int column) const;
  engine::Value operator[](std::string_view column) const;

 private:
  void check(int status) const;

  SqlConnection connection_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  bool finished_ = false;
};

/// Every statement on the connection belongs to it until it is committed; otherwise it rolls back when it ends.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlConnection connection);
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction() { Rollback(); }

  void Commit();
  void Rollback() noexcept;

 private:
  SqlConnection connection_;
};

/// Main thread only. Failures are thrown as DatabaseError, except in a batch.
class DBAccess {
 public:
  /// Keeps the connection that is open on this file, unless another file has taken its place since, as when it was
  /// set aside or written anew. When opening fails, the earlier connection stays.
  void OpenDB(const std::string& path);
  void CloseDB() {
    connection_.reset();
    file_.reset();
  }
  const SqlConnection& getDbCon() const { return connection_; }

  /// Returns the number of rows changed.
  int ExecuteNonQuery(const std::string& cmdText, const SqlParameters& parameters = {});
  SqlReader ExcuteReader(const std::string& cmdText, const SqlParameters& parameters = {});
  /// The first column of the first row; 0 without a row.
  int ExecuteScalar(const std::string& cmdText, const SqlParameters& parameters = {});

  /// Runs the statement once per item, with `getData(item, parameterIndex, parameterName)` giving each value.
  /// A failure ends the batch and is reported to the server instead of being thrown.
  template <class Item, class GetData>
  void ExecuteNonQueryV(const std::string& cmdText, const std::vector<Item>& items,
                        const std::vector<std::string>& paramsName, GetData getData) {
    runBatch(cmdText, items.size(), paramsName,
             [&](std::size_t row, int index) { return getData(items[row], index, paramsName[index]); });
  }

  /// Names and types go into the SQL as they are, so they must be constants. Only the first column can be the key.
  void CreateTable(const std::string& name, const std::vector<std::string>& columns,
                   const std::vector<std::string>& columnTypes, bool isPrimary);

 private:
  void runBatch(const std::string& cmdText, std::size_t rows, const std::vector<std::string>& names,
                const std::function<engine::Value(std::size_t row, int index)>& valueAt);

  SqlConnection connection_;
  std::string path_;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> file_;  ///< The device and inode of the open file.
};

}  // namespace vellgard
