/*
 * Indexes the content folder once, at construction, and opens the files behind the index only when
 * they are asked for. Data files keep their bytes and their parsed table in their entry, so later
 * calls reuse them, while bundles are read from disk each time and leave only a digest behind.
 * Data names are lowered both when filed and when looked up; bundle names must match exactly.
 */
#include "realm/Content.h"

#include <fstream>
#include <sstream>

#include "realm/Form.h"
#include "realm/server/Crypto.h"

namespace realm {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  // An empty file gives an empty string: inserting nothing only sets a fail flag on the string
  // stream, which is not checked.
  return std::move(bytes).str();
}

}  // namespace

Content::Content(const std::filesystem::path& folder, const std::filesystem::path& keysFile) {
  const auto keysPath = keysFile.empty() ? folder / "keys.json" : keysFile;
  // Without exceptions, because the parser's message would quote the secrets.
  keys_ = Json::parse(readFile(keysPath), nullptr, false);
  // Broken JSON yields a discarded value, which is no object either, so both cases end here with
  // only the path in the message.
  if (!keys_.is_object()) throw std::runtime_error(keysPath.string() + " is not a JSON object");

  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto& path = entry.path();
    if (!entry.is_regular_file()) continue;
    if (path.extension() == ".loom3d") {
      bundles_[path.filename().string()].path = path;
    } else if (lowerCase(path.parent_path().filename().string()) == "data") {
      // Data/Building_1.json is filed as "building_1"; the extension plays no part in the key.
      data_[lowerCase(path.stem().string())].path = path;
    } else if (lowerCase(path.parent_path().parent_path().filename().string()) == "data") {
      // A folder of Data/ names its files with itself: "Ftes/NewFtes".
      data_[lowerCase(path.parent_path().filename().string() + "/" + path.stem().string())].path = path;
    }
  }
}

const std::string& Content::File::read() {
  if (!bytes) bytes = readFile(path);
  return *bytes;
}

Content::File& Content::file(const std::string& name) {
  const auto found = data_.find(lowerCase(name));
  if (found == data_.end()) throw std::runtime_error("the content has no Data/" + name);
  return found->second;
}

bool Content::has(const std::string& name) const { return data_.contains(lowerCase(name)); }

const std::string& Content::bytes(const std::string& name) { return file(name).read(); }

const Json& Content::table(const std::string& name) {
  File& source = file(name);
  // A null table marks one not parsed yet. If parsing throws, it stays null and the next call
  // tries again.
  if (source.table.is_null()) source.table = Json::parse(source.read());
  return at(source.table, "data");
}

std::size_t Content::heldBytes() const {
  std::size_t total = 0;
  for (const auto& [name, file] : data_) {
    if (file.bytes) total += footprint(*file.bytes);
    total += footprint(file.table);
  }
  return total;
}

void Content::replace(const std::string& name, std::string bytes) {
  // The whole entry is replaced, so its null table makes the next table call parse the new bytes.
  // The path can stay empty because read does not open it once bytes are set. References into the
  // old table must not be used afterwards.
  data_[lowerCase(name)] = File{{}, std::move(bytes), Json()};
}

std::vector<std::string> Content::bundleNames() const {
  std::vector<std::string> names;
  for (const auto& entry : bundles_) names.push_back(entry.first);
  return names;
}

std::optional<std::string> Content::bundle(const std::string& name) {
  const auto found = bundles_.find(name);
  return found == bundles_.end() ? std::nullopt : std::optional(readFile(found->second.path));
}

const std::string& Content::bundleDigest(const std::string& name) {
  const auto found = bundles_.find(name);
  if (found == bundles_.end()) throw std::runtime_error("the content has no bundle " + name);
  Bundle& bundle = found->second;
  // Size and time are taken before the bytes are read, so a file that changes in between is kept
  // with its old stamp and hashed again on the next call.
  const std::uintmax_t size = std::filesystem::file_size(bundle.path);
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(bundle.path);
  if (bundle.digest.empty() || size != bundle.size || written != bundle.written) {
    bundle.digest = crypto::md5Hex(readFile(bundle.path));
    bundle.size = size;
    bundle.written = written;
  }
  return bundle.digest;
}

}  // namespace realm
