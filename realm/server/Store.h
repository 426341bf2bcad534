#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "realm/Json.h"

struct sqlite3;

namespace realm {

/// The realm's SQLite database: named JSON documents, and the answers to recent actions.
class Store {
 public:
  /// An action's answer, kept so that the same request sent again is not applied twice.
  struct Receipt {
    std::string device;
    std::string request;
    std::string answer;
  };

  /// An empty folder keeps everything in memory. Throws when another realm has the database open.
  explicit Store(const std::filesystem::path& folder);

  /// Null when there is none.
  const Json& document(const std::string& name);
  /// Writes the documents that differ and the receipt, all or nothing.
  void commit(std::map<std::string, Json> documents, const std::optional<Receipt>& receipt);

  /// The heap that the database connection and the parsed documents hold, by their own count.
  std::size_t heldBytes();

  std::optional<std::string> answerTo(const std::string& device, const std::string& request);
  void forgetAnswers(const std::string& device);

 private:
  /// Runs one statement and returns the first column of its first row.
  std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> values = {});

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::map<std::string, Json> cache_;
};

}  // namespace realm
