// Where local files live, and the stored form of a record.
#pragma once

#include <string>

#include "core/HashObject.h"

namespace vellgard {

class SerializationUtils {
 public:
  static SerializationUtils& getInstance();
  /// The application's persistent data folder.
  static std::string GetiPhoneDocumentsPath();

  /// A node that has children keeps only them; an empty node becomes nothing; arrays become tables of "a0", "a1"...
  static Hash HashObjectToHashtable(const Hash& tree);
  /// Empty for nothing.
  static std::string HashtableToBytes(const Hash& table);
  /// Nothing when the bytes hold no table; damaged bytes throw.
  static Hash BytesToHashtable(const std::string& bytes);

  /// Under the documents folder.
  void writeData(const Hash& object, const std::string& fileName);
  Hash readData(const std::string& fileName);
  void deleteData(const std::string& fileName);
  /// Files directly in the folder whose names end so; 0 for a missing folder.
  static int getFileNumBySuffix(const std::string& folder, const std::string& suffix);
  /// The folder with everything in it.
  static void deleteAll(const std::string& folder);
  void CreateFolder(const std::string& folderName);
};

}  // namespace vellgard
