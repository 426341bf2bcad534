/*
 * Turns tables into bytes and back, and keeps them in files under the data folder. The writer goes
 * through a table breadth first: a nested table gets its id where its parent refers to it, and its
 * own record follows later. The reader therefore works in two steps, first gathering tables,
 * arrays and texts by id up to the end record, then building the tree from the root's id. Record
 * codes and the order of fields must stay the same on both sides, or stored files no longer open.
 * The remaining functions count and delete files and folders.
 */
#include "mail/SerializationUtils.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace vellgard {
namespace {

namespace fs = std::filesystem;

// The stored form of a table: the binary object format whose records the platform's hash table serialiser writes. A
// table is a hash table record with a key array and a value array; texts are string records, numbers and truth
// values typed primitives, nothing a null record, and a nested table a reference to a further hash table record.
// Only what a table of texts, numbers and tables needs is read: any other class, or a record cut short, is damage.
class StoredWriter {
 public:
  // A writer serves one table: its ids run on and its output is moved out at the end. The root
  // takes id 1, the one that the header names.
  std::string write(const Hash& table) {
    out_.push_back(0x00);  // header: root 1, header -1, version 1.0
    int32(1), int32(-1), int32(1), int32(0);
    const int root = nextId_++;
    pending_.push_back({root, table});
    while (!pending_.empty()) {
      // Copied out before the erase, as writeTable adds to the same queue while it works on this
      // entry.
      const auto [id, next] = pending_.front();
      pending_.erase(pending_.begin());
      writeTable(id, next);
    }
    out_.push_back(0x0B);  // message end
    return std::move(out_);
  }

 private:
  void byte(int value) { out_.push_back(static_cast<char>(value)); }
  // Lowest byte first: 513 goes out as 01 02 00 00. The cast to unsigned gives a negative number
  // its two's complement bytes.
  void int32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) byte((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
  }
  void int64(std::int64_t value) {
    for (int i = 0; i < 8; ++i) byte((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
  }
  // The length goes ahead in groups of seven bits, lowest first, with the high bit set while more
  // follow: 200 bytes are told as C8 01. An empty text is the single byte 00.
  void text(std::string_view value) {
    auto length = static_cast<std::uint32_t>(value.size());
    do {
      const int low = static_cast<int>(length & 0x7f);
      length >>= 7;
      byte(length ? low | 0x80 : low);
    } while (length);
    out_.append(value);
  }

  // The first prime from count / 0.72 + 1 upwards, and at least 3: 10 entries give 14 and so 17.
  // StoredReader reads this number past without using it.
  static int bucketsFor(int count) {
    int size = std::max(3, static_cast<int>(count / 0.72f) + 1);
    const auto prime = [](int n) {
      for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
      return true;
    };
    while (!prime(size)) ++size;
    return size;
  }

  void writeTable(int id, const Hash& table) {
    std::vector<std::pair<std::string, Hash>> entries;
    for (const auto& [key, child] : table->Table()) entries.emplace_back(key, child);
    const auto count = static_cast<std::int32_t>(entries.size());
    // Only the first table spells out the class; later ones name that table's id. 0 can stand for
    // "not yet written" because ids begin at 1.
    if (metadataId_ == 0) {
      metadataId_ = id;
      byte(0x04);  // a system class with its members and their types
      int32(id);
      text("System.Collections.Hashtable");
      int32(7);
      for (const char* member : {"LoadFactor", "Version", "Comparer", "HashCodeProvider", "HashSize", "Keys", "Values"})
        text(member);
      for (const int kind : {0, 0, 3, 3, 0, 5, 5}) byte(kind);
      byte(11);  // Single
      byte(8);   // Int32
      text("System.Collections.IComparer");
      text("System.Collections.IHashCodeProvider");
      byte(8);
    } else {
      byte(0x01);  // the same class again
      int32(id);
      int32(metadataId_);
    }
    // The values follow in the order of the seven member names: load factor, version, two nulls
    // for the comparer and the hash code provider, bucket number, and the references to keys and
    // values.
    const float loadFactor = 0.72f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &loadFactor, sizeof bits);
    int32(static_cast<std::int32_t>(bits));
    int32(count);
    byte(0x0A);
    byte(0x0A);
    int32(bucketsFor(count));
    // Both ids are taken before those of the entries, as the references go out ahead of the
    // arrays. For a root with one number under "a", the table is 1, the keys 2, the values 3 and
    // the text "a" 4.
    const int keys = nextId_++, values = nextId_++;
    byte(0x09), int32(keys);
    byte(0x09), int32(values);
    byte(0x10), int32(keys), int32(count);
    for (const auto& entry : entries) byte(0x06), int32(nextId_++), text(entry.first);
    byte(0x10), int32(values), int32(count);
    // In the same order as the keys: the reader pairs the two arrays by position alone.
    for (const auto& entry : entries) writeValue(entry.second);
  }

  void writeValue(const Hash& node) {
    // A node without a leaf is a table, an empty one too: readers tell `{}` from nothing.
    if (node && (node.size() > 0 || !node.hasValue())) {
      // Only the reference goes here. The table's own record must wait until the array being
      // written is complete, so it joins the queue.
      const int id = nextId_++;
      byte(0x09), int32(id);
      pending_.push_back({id, node});
      return;
    }
    // Nothing at all becomes an empty value, which falls through to the null record below.
    const engine::Value leaf = node && node.hasValue() ? node.value() : engine::Value();
    if (leaf.isBool()) {
      byte(0x08), byte(1), byte(leaf.toBool() ? 1 : 0);
    } else if (leaf.isInteger()) {
      byte(0x08), byte(9), int64(leaf.toInt64());
    } else if (leaf.isReal()) {
      const double real = leaf.toDouble();
      std::uint64_t bits = 0;
      // The bits are copied as they are, so the number comes back exactly.
      std::memcpy(&bits, &real, sizeof bits);
      byte(0x08), byte(6), int64(static_cast<std::int64_t>(bits));
    } else if (leaf.isText()) {
      byte(0x06), int32(nextId_++), text(leaf.text());
    } else {
      byte(0x0A);
    }
  }

  std::string out_;
  int nextId_ = 1;
  int metadataId_ = 0;
  std::vector<std::pair<int, Hash>> pending_;
};

// Thrown for bytes that cannot be read as a table; callers may catch it as any std::exception.
struct StoredDamage : std::runtime_error {
  StoredDamage() : std::runtime_error("a stored record is damaged") {}
};

// Holds a view of the bytes, not a copy: they must outlive the reader. References may point
// forward to objects not yet read, so none is followed until the end record is reached.
class StoredReader {
 public:
  explicit StoredReader(std::string_view bytes) : in_(bytes) {}

  Hash read() {
    if (u8() != 0x00) throw StoredDamage();
    const std::int32_t root = i32();
    // The three numbers after the root's id, the header's id and the version, are passed over
    // unchecked.
    skip(12);
    for (;;) {
      const Item item = record();
      if (item.kind == Item::End) break;
    }
    const auto found = tables_.find(root);
    if (found == tables_.end()) return {};  // the object stored is no table
    std::vector<int> path;
    return build(root, path);
  }

 private:
  /// A value as a record gives it: a leaf, a reference to an object, or a run of nulls.
  struct Item {
    enum Kind { Leaf, Ref, Nulls, End } kind = Leaf;
    engine::Value leaf;
    // The id of the object for Ref, but the length of the run for Nulls.
    std::int32_t id = 0;
  };
  // The three lists run side by side, one entry for each member; primitives holds -1 where the
  // member has no primitive type.
  struct Class {
    std::vector<std::string> members;
    std::vector<int> kinds;
    std::vector<int> primitives;
  };
  struct Table {
    std::vector<Item> members;
  };

  std::uint8_t u8() {
    if (at_ >= in_.size()) throw StoredDamage();
    return static_cast<std::uint8_t>(in_[at_++]);
  }
  // at_ never passes the end, so the subtraction here and in the other checks cannot wrap round.
  void skip(std::size_t count) {
    if (in_.size() - at_ < count) throw StoredDamage();
    at_ += count;
  }
  std::uint64_t little(int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(u8()) << (8 * i);
    return value;
  }
  std::int32_t i32() { return static_cast<std::int32_t>(little(4)); }
  // A count that is negative or larger than the bytes that remain is refused before anything is
  // gathered for it.
  std::int32_t count() {
    const std::int32_t n = i32();
    if (n < 0 || static_cast<std::size_t>(n) > in_.size() - at_) throw StoredDamage();
    return n;
  }
  std::string text() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // A length takes at most five parts, at shifts 0, 7, 14, 21 and 28. C8 01 gives 72 + 128 =
      // 200.
      if (shift > 28) throw StoredDamage();
      const std::uint8_t part = u8();
      length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
      if (!(part & 0x80)) break;
    }
    if (length > in_.size() - at_) throw StoredDamage();
    std::string value(in_.substr(at_, length));
    at_ += length;
    return value;
  }

  // Whole numbers of each width widen to 64 bits. The narrow signed casts keep the sign: a byte FF
  // is 255 under type 2 but -1 under type 10. The writer itself uses only types 1, 6 and 9.
  engine::Value primitive(int type) {
    switch (type) {
      case 1:
        return u8() != 0;
      case 2:
        return static_cast<std::int64_t>(u8());
      case 10:
        return static_cast<std::int64_t>(static_cast<std::int8_t>(u8()));
      case 7:
        return static_cast<std::int64_t>(static_cast<std::int16_t>(little(2)));
      case 14:
        return static_cast<std::int64_t>(little(2));
      case 8:
        return static_cast<std::int64_t>(i32());
      case 15:
        return static_cast<std::int64_t>(little(4));
      case 9:
      case 12:
      case 13:
      case 16:
        return static_cast<std::int64_t>(little(8));
      case 6: {
        const std::uint64_t bits = little(8);
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        return real;
      }
      case 11: {
        const auto bits = static_cast<std::uint32_t>(little(4));
        float real = 0;
        std::memcpy(&real, &bits, sizeof real);
        return static_cast<double>(real);
      }
      case 5:
      case 18:
        return text();
      default:
        throw StoredDamage();
    }
  }

  Item record() {
    // Objects written inside objects nest no deeper than a table of tables does.
    if (depth_ > 64) throw StoredDamage();
    // What StoredWriter makes goes two deep at most, a record and its members or elements. A throw
    // leaves the depth raised, which does no harm as it ends the reading.
    ++depth_;
    const Item item = recordBody();
    --depth_;
    return item;
  }

  Item recordBody() {
    switch (u8()) {
      case 0x01: {  // the class of an earlier record again
        const std::int32_t id = i32();
        // The class must have been told in full earlier, under the id given here.
        const auto known = classes_.find(i32());
        if (known == classes_.end()) throw StoredDamage();
        return object(id, known->second);
      }
      case 0x04: {  // a system class with its members and their types
        const std::int32_t id = i32();
        if (text() != "System.Collections.Hashtable") throw StoredDamage();
        Class kind;
        const std::int32_t members = count();
        for (int i = 0; i < members; ++i) kind.members.push_back(text());
        for (int i = 0; i < members; ++i) kind.kinds.push_back(u8());
        // The details come after all the kinds, not beside each one, and their length depends on
        // the kind: each must be read in full or the members' values start at the wrong byte.
        for (const int k : kind.kinds) {
          if (k == 0 || k == 7)
            kind.primitives.push_back(u8());
          else if (k == 3)
            kind.primitives.push_back(-1), text();
          else if (k == 4)
            kind.primitives.push_back(-1), text(), i32();
          else
            kind.primitives.push_back(-1);
        }
        classes_[id] = kind;
        return object(id, kind);
      }
      case 0x06: {  // a text
        const std::int32_t id = i32();
        Item item{Item::Leaf, text(), 0};
        // Kept by id as well, since a later record may refer to this text instead of repeating it.
        // StoredWriter writes each text anew.
        strings_[id] = item.leaf;
        return item;
      }
      case 0x08: {  // a typed primitive
        const int type = u8();
        return {Item::Leaf, primitive(type), 0};
      }
      case 0x09:
        return {Item::Ref, {}, i32()};
      case 0x0A:
        return {Item::Leaf, {}, 0};
      case 0x0B:
        return {Item::End, {}, 0};
      case 0x0C:  // a library's name
        // Names no value, so the record that follows stands in its place.
        i32(), text();
        return record();
      case 0x0D:
        return {Item::Nulls, {}, u8()};
      case 0x0E:
        return {Item::Nulls, {}, count()};
      case 0x10: {  // an array of objects
        const std::int32_t id = i32();
        const std::int32_t length = count();
        std::vector<Item> elements;
        // Counts elements, not records, because one run of nulls fills several places: a text and
        // a run of 4 make up a length of 5.
        while (static_cast<std::int32_t>(elements.size()) < length) {
          const Item item = record();
          if (item.kind == Item::End) throw StoredDamage();
          if (item.kind == Item::Nulls)
            elements.insert(elements.end(), static_cast<std::size_t>(item.id), Item{});
          else
            elements.push_back(item);
        }
        // A run of nulls that reaches past the array's length is damage.
        if (static_cast<std::int32_t>(elements.size()) != length) throw StoredDamage();
        arrays_[id] = std::move(elements);
        return {Item::Ref, {}, id};
      }
      default:
        throw StoredDamage();
    }
  }

  // Reads one value for each member in the class's order: primitives of kind 0 lie bare in the
  // bytes, the others are records of their own. Only the ids of the two arrays are kept.
  Item object(std::int32_t id, const Class& kind) {
    Table table;
    for (std::size_t i = 0; i < kind.kinds.size(); ++i) {
      if (kind.kinds[i] == 0) {
        table.members.push_back({Item::Leaf, primitive(kind.primitives[i]), 0});
        continue;
      }
      const Item item = record();
      if (item.kind == Item::End || item.kind == Item::Nulls) throw StoredDamage();
      table.members.push_back(item);
    }
    // The arrays are found by member name, wherever they stand in the class; a table that lacks
    // either reference is damage.
    const auto named = [&](std::string_view name) -> std::int32_t {
      for (std::size_t i = 0; i < kind.members.size(); ++i)
        if (kind.members[i] == name && table.members[i].kind == Item::Ref) return table.members[i].id;
      throw StoredDamage();
    };
    tables_[id] = {named("Keys"), named("Values")};
    return {Item::Ref, {}, id};
  }

  // Follows the ids gathered by the first step. The id given must be in tables_: read and the
  // nested call below both check it first.
  Hash build(std::int32_t id, std::vector<int>& path) {
    // The path holds only the tables being built above this one. A table that contains itself is
    // refused instead of recursing without end, while one referred to from two places is built
    // twice.
    if (std::ranges::find(path, id) != path.end() || path.size() > 64) throw StoredDamage();
    path.push_back(id);
    const auto [keysId, valuesId] = tables_.at(id);
    const auto keys = arrays_.find(keysId), values = arrays_.find(valuesId);
    if (keys == arrays_.end() || values == arrays_.end() || keys->second.size() != values->second.size())
      throw StoredDamage();
    Hash table = Hash::make();
    for (std::size_t i = 0; i < keys->second.size(); ++i) {
      const engine::Value key = resolveLeaf(keys->second[i]);
      const Item& value = values->second[i];
      // Tables are tried first, since resolveLeaf knows only texts and would throw for them.
      if (value.kind == Item::Ref && tables_.contains(value.id)) {
        table.set(key.toString(), build(value.id, path));
        continue;
      }
      const engine::Value leaf = resolveLeaf(value);
      // A null keeps its key, with nothing under it.
      table.set(key.toString(), leaf.isNull() ? Hash() : Hash::leaf(leaf));
    }
    path.pop_back();
    return table;
  }

  // A leaf carries its value itself; a reference must lead to a text read somewhere in the bytes.
  // One to an array or to an unknown id is damage.
  engine::Value resolveLeaf(const Item& item) const {
    if (item.kind != Item::Ref) return item.leaf;
    const auto found = strings_.find(item.id);
    if (found == strings_.end()) throw StoredDamage();
    return found->second;
  }

  std::string_view in_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::map<std::int32_t, Class> classes_;
  std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> tables_;
  std::map<std::int32_t, std::vector<Item>> arrays_;
  std::map<std::int32_t, engine::Value> strings_;
};

fs::path under(const std::string& name) { return fs::path(SerializationUtils::GetiPhoneDocumentsPath()) / name; }

}  // namespace

SerializationUtils& SerializationUtils::getInstance() {
  static SerializationUtils instance;
  return instance;
}

std::string SerializationUtils::GetiPhoneDocumentsPath() { return engine::device::dataFolder().string(); }

// Copies level by level. A child with children loses any value of its own, one with neither stays
// as an empty table, and a missing one keeps its key with nothing under it. A value on the root
// itself is not carried over.
Hash SerializationUtils::HashObjectToHashtable(const Hash& tree) {
  if (!tree) return {};
  Hash table = Hash::make();
  for (const auto& [key, child] : tree->Table()) {
    if (!child)
      table.set(key, Hash());
    else if (child.size() == 0)
      table.set(key, child.hasValue() ? Hash::leaf(child.value()) : Hash::make());
    else
      table.set(key, HashObjectToHashtable(child));
  }
  return table;
}

std::string SerializationUtils::HashtableToBytes(const Hash& table) {
  return table ? StoredWriter().write(table) : std::string();
}

Hash SerializationUtils::BytesToHashtable(const std::string& bytes) {
  // Even an empty table has a header and records, so no bytes at all is damage and not an empty
  // table.
  if (bytes.empty()) throw StoredDamage();
  // The first byte tells the forms apart: the records begin with a zero byte, which JSON text
  // never does.
  if (bytes.front() == '\0') return StoredReader(bytes).read();
  // Caches written before the records were kept in the serialiser's form hold their JSON text.
  const Hash table = JSONParse::Parse(bytes);
  // A bare JSON value, such as a number, is no table and gives nothing.
  return table && !table.hasValue() ? table : Hash();
}

void SerializationUtils::writeData(const Hash& object, const std::string& fileName) {
  // Binary, because the records hold bytes such as 0A that text mode may change on some platforms.
  std::ofstream out(under(fileName), std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + fileName);
  out << HashtableToBytes(object);
}

// A file that is not there gives nothing; one that cannot be opened or holds damage throws, so
// callers can tell the cases apart.
Hash SerializationUtils::readData(const std::string& fileName) {
  if (!fs::exists(under(fileName))) return {};
  std::ifstream in(under(fileName), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + fileName);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return BytesToHashtable(std::move(bytes).str());
}

void SerializationUtils::deleteData(const std::string& fileName) {
  // Taking the error code keeps a failed removal from throwing; the caller is not told of it.
  std::error_code ignored;
  fs::remove(under(fileName), ignored);
}

// Does not go into inner folders. The end of the whole name is compared, so "a.db.bak" does not
// count for ".db".
int SerializationUtils::getFileNumBySuffix(const std::string& folder, const std::string& suffix) {
  if (!fs::is_directory(folder)) return 0;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string().ends_with(suffix)) ++count;
  return count;
}

void SerializationUtils::deleteAll(const std::string& folder) {
  // A link is removed as the link it is: the folder or file that it leads to may lie anywhere, and is not the tree's.
  if (engine::files::isLink(folder)) {
    fs::remove(folder);
    return;
  }
  if (!fs::is_directory(folder)) return;
  // The entries are listed before any is removed, as a directory iterator need not cope with
  // changes made under it. A link to a folder goes among the files, so it is removed and not
  // entered.
  std::vector<fs::path> folders, files;
  for (const auto& entry : fs::directory_iterator(folder))
    (entry.is_directory() && !entry.is_symlink() ? folders : files).push_back(entry.path());
  for (const fs::path& inner : folders) {
    Global::Log("dir:==>" + inner.string());
    // The inner call removes the inner folder itself too, which lets this one end up empty.
    deleteAll(inner.string());
  }
  for (const fs::path& file : files) {
    Global::Log("dir:==>" + file.string());
    fs::remove(file);
  }
  // Removing a folder that still holds something would throw, so it is left standing if anything
  // remains or has been added meanwhile.
  if (fs::is_empty(folder)) fs::remove(folder);
}

// Makes missing parent folders as well, and a folder that exists already is no error.
void SerializationUtils::CreateFolder(const std::string& folderName) { fs::create_directories(under(folderName)); }

}  // namespace vellgard
