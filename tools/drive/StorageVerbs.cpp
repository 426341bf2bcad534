// A device whose storage runs full: the databases that the game keeps there cannot grow, as on a phone with no room
// left, while what they already hold can still be read and written over. Or one whose storage can only be read, or
// whose database another program holds locked.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Datas.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// The folder or file, as SQLite names it, under which no database may grow; empty while there is room. A relaunch
/// finds the storage as full as it was, as the new process inherits it.
constexpr char kNoRoom[] = "VELLGARD_DRIVE_NO_ROOM_UNDER";
std::string noRoomUnder = std::getenv(kNoRoom) ? std::getenv(kNoRoom) : "";
/// Likewise, the folder or file under which every database opens only to be read, as on a storage that is read-only.
constexpr char kReadOnly[] = "VELLGARD_DRIVE_READ_ONLY_UNDER";
std::string readOnlyUnder = std::getenv(kReadOnly) ? std::getenv(kReadOnly) : "";
/// The database that another program holds locked, reads and writes alike, and that program's hold on it. A relaunch
/// finds it locked still.
constexpr char kLocked[] = "VELLGARD_DRIVE_LOCKED";
std::string lockedFile = std::getenv(kLocked) ? std::getenv(kLocked) : "";
std::unique_ptr<sqlite3, int (*)(sqlite3*)> holder(nullptr, sqlite3_close_v2);
sqlite3_vfs* real = nullptr;
sqlite3_vfs storage;
sqlite3_io_methods methods;

/// A file of the real storage behind one that knows whether it may grow.
struct File {
  sqlite3_file base;
  bool guarded;
  sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* inner(sqlite3_file* file) { return of(file).inner(); }
const sqlite3_io_methods& innerMethods(sqlite3_file* file) { return *inner(file)->pMethods; }

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (of(file).guarded && !noRoomUnder.empty()) {
    sqlite3_int64 size = 0;
    if (const int status = innerMethods(file).xFileSize(inner(file), &size); status != SQLITE_OK) return status;
    if (offset + amount > size) return SQLITE_FULL;
  }
  return innerMethods(file).xWrite(inner(file), data, amount, offset);
}

bool under(sqlite3_filename name, const std::string& folder) {
  return name && !folder.empty() && std::string(name).starts_with(folder);
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File& wrapped = of(file);
  wrapped.base.pMethods = nullptr;
  wrapped.guarded = under(name, noRoomUnder);
  // As SQLite opens a file that it may not write: to be read only, and a file that is not there yet not at all.
  if (under(name, readOnlyUnder) && (flags & SQLITE_OPEN_READWRITE))
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  const int status = real->xOpen(real, name, wrapped.inner(), flags, outFlags);
  if (wrapped.inner()->pMethods) {
    methods.iVersion = wrapped.inner()->pMethods->iVersion;
    wrapped.base.pMethods = &methods;
  }
  return status;
}

/// Every call but a write goes to the real storage as it is.
void prepare() {
  if (real) return;
  real = sqlite3_vfs_find(nullptr);
  storage = *real;
  storage.zName = "full-storage";
  storage.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  storage.xOpen = open;
  methods.xClose = [](sqlite3_file* file) { return innerMethods(file).xClose(inner(file)); };
  methods.xRead = [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return innerMethods(file).xRead(inner(file), data, amount, offset);
  };
  methods.xWrite = write;
  methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
    return innerMethods(file).xTruncate(inner(file), size);
  };
  methods.xSync = [](sqlite3_file* file, int flags) { return innerMethods(file).xSync(inner(file), flags); };
  methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
    return innerMethods(file).xFileSize(inner(file), size);
  };
  methods.xLock = [](sqlite3_file* file, int lock) { return innerMethods(file).xLock(inner(file), lock); };
  methods.xUnlock = [](sqlite3_file* file, int lock) { return innerMethods(file).xUnlock(inner(file), lock); };
  methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
    return innerMethods(file).xCheckReservedLock(inner(file), out);
  };
  methods.xFileControl = [](sqlite3_file* file, int op, void* arg) {
    return innerMethods(file).xFileControl(inner(file), op, arg);
  };
  methods.xSectorSize = [](sqlite3_file* file) { return innerMethods(file).xSectorSize(inner(file)); };
  methods.xDeviceCharacteristics = [](sqlite3_file* file) {
    return innerMethods(file).xDeviceCharacteristics(inner(file));
  };
  methods.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return innerMethods(file).xShmMap(inner(file), region, size, extend, out);
  };
  methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
    return innerMethods(file).xShmLock(inner(file), offset, count, flags);
  };
  methods.xShmBarrier = [](sqlite3_file* file) { innerMethods(file).xShmBarrier(inner(file)); };
  methods.xShmUnmap = [](sqlite3_file* file, int remove) { return innerMethods(file).xShmUnmap(inner(file), remove); };
  methods.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return innerMethods(file).xFetch(inner(file), offset, amount, out);
  };
  methods.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return innerMethods(file).xUnfetch(inner(file), offset, page);
  };
  sqlite3_vfs_register(&storage, 1);
}

/// Another program's hold on the file: an exclusive lock, as a writer holds it while it commits, which keeps every
/// other connection from reading as from writing.
void holdLock() {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(lockedFile.c_str(), &opened, SQLITE_OPEN_READWRITE, "unix");
  holder.reset(opened);
  if (status != SQLITE_OK) throw Failure(fmt::format("{} cannot be opened to be locked", lockedFile));
  if (sqlite3_exec(opened, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw Failure(fmt::format("{} cannot be locked: {}", lockedFile, sqlite3_errmsg(opened)));
}

/// Stands under every database the game opens from its start, so that the storage can fill up at any step.
class FullStorage : public Extension {
 public:
  void beforeLaunch(Driver&) override {
    prepare();
    if (!lockedFile.empty()) holdLock();
  }
  void shutDown() override { holder.reset(); }
};
VG_EXTENSION(FullStorage);

}  // namespace

VG_VERB(storage,
        "storage full PATH | storage readonly PATH | storage locked FILE | storage room: no database under that "
        "folder or file of the game's data, its journals with it, can grow any more, as on a device whose storage is "
        "full; or can be written at all, as on a read-only storage; or the database is held locked by another "
        "program, which keeps the game from reading it as from writing it; or all is as it was again") {
  if (step.word(0) == "room") {
    for (const char* name : {kNoRoom, kReadOnly, kLocked}) unsetenv(name);
    noRoomUnder.clear();
    readOnlyUnder.clear();
    lockedFile.clear();
    holder.reset();
    return;
  }
  const auto named = [&] {
    return fs::weakly_canonical(vellgard::Datas::Instance().applicationTxtDir() + '/' + step.word(1)).string();
  };
  const std::string& kind = step.word(0);
  if (kind == "full") {
    noRoomUnder = named();
    setenv(kNoRoom, noRoomUnder.c_str(), true);
  } else if (kind == "readonly") {
    readOnlyUnder = named();
    setenv(kReadOnly, readOnlyUnder.c_str(), true);
  } else if (kind == "locked") {
    lockedFile = named();
    holdLock();
    setenv(kLocked, lockedFile.c_str(), true);
  } else {
    throw UsageFailure("full, readonly, locked or room?");
  }
}

}  // namespace drive
