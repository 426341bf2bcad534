// Gzip for table downloads.
#pragma once

#include <string>
#include <string_view>

namespace vellgard {

class FileZip {
 public:
  /// The bytes themselves when they are not a whole, sound gzip stream of a table's size.
  static std::string UnZipStream(std::string_view bytes);
  static std::string ZipFile(std::string_view bytes);
};

}  // namespace vellgard
