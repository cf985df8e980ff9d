#include "engine/storage/file_settings_store.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

[[noreturn]] void RefuseNonRegular(const fs::path& path) {
  throw SettingsFileError("Settings: " + path.string() +
                          " is not a regular file; move it away to let the game keep its settings there");
}

// The file's bytes; none when there is no file, with `error` set when there is one that cannot
// be read. Never blocks: a pipe put in the file's place is refused, not waited on.
std::optional<std::string> ReadSettingsFile(const fs::path& path, std::string& error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) error = ErrnoText();
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) RefuseNonRegular(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = ErrnoText();
    return std::nullopt;
  }
  // Checked again on what was opened, in case the name changed hands in between.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    RefuseNonRegular(path);
  }
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      error = ErrnoText();
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return bytes;
}

// Best effort: makes a rename itself durable. Some file systems refuse to sync a folder; the
// file's contents are already on the disk by then.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames the file to the first free <file>.unreadable-N; none (errno set) when it cannot.
std::optional<fs::path> KeepAside(const fs::path& path) {
  constexpr int kMostKeptAside = 1000;
  for (int n = 1; n <= kMostKeptAside; ++n) {
    const fs::path aside = fs::path(path).concat(FileSettingsStore::kUnreadableSuffix + std::to_string(n));
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EINVAL || errno == ENOSYS) {
      // The file system cannot rename without replacing: a second name, then the first one goes.
      if (::link(path.c_str(), aside.c_str()) == 0) {
        ::unlink(path.c_str());
        return aside;
      }
    }
    if (errno != EEXIST) return std::nullopt;
  }
  errno = EEXIST;
  return std::nullopt;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool Fail(const std::string& what) {
  Log::Error("Settings: " + what + ": " + ErrnoText());
  return false;
}

// A save's temporary file is <file>.tmp-XXXXXX, locked (flock) by its writer until it is renamed
// into place.
std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

// Closes the descriptor when it goes, however the save ends; a writer's lock goes with it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Removes the temporary files that saves beside `file` left when their process died: those with
// content whose lock nobody holds. One another process is writing is locked; an empty one may
// have just been made and not yet locked, so it stays too.
void RemoveAbandonedTemporaries(const fs::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  std::error_code error;
  for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error)) {
    const fs::path& candidate = it->path();
    if (candidate.filename().string().rfind(prefix, 0) != 0) continue;
    const Descriptor fd(::open(candidate.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size == 0) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // Only the file that was checked, should the name have changed hands meanwhile.
    struct stat named {};
    if (::lstat(candidate.c_str(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
      continue;
    }
    if (::unlink(candidate.c_str()) == 0) {
      Log::Info("Settings: removed " + candidate.string() + ", left by a save that did not finish");
    }
  }
}
}  // namespace

struct FileSettingsStore::Loaded {
  SettingsValues values;
  bool mayReplaceFile = true;
};

FileSettingsStore::Loaded FileSettingsStore::Load(const fs::path& path) {
  std::string error;
  const std::optional<std::string> bytes = ReadSettingsFile(path, error);
  SettingsValues::Read read;
  if (bytes) {
    read = SettingsValues::FromJson(*bytes);
    if (read.values) {
      if (!read.refused.empty()) {
        std::string names;
        for (const std::string& name : read.refused) names += (names.empty() ? "" : ", ") + name;
        Log::Warning("Settings: " + path.string() + ": values that do not fit their kind are left out: " + names);
      }
      return {std::move(*read.values), true};
    }
    error = read.error;
  } else if (error.empty()) {
    return {};
  }
  const std::optional<fs::path> aside = KeepAside(path);
  if (!aside) {
    Log::Error("Settings: " + path.string() + " cannot be read (" + error + ") nor kept aside (" + ErrnoText() +
               "); starting empty, and it will not be saved over");
    return {{}, false};
  }
  SyncFolder(path.parent_path());
  Log::Warning("Settings: " + path.string() + " cannot be read (" + error + "); kept aside as " + aside->string() +
               ", starting empty");
  return {};
}

fs::path FileSettingsStore::DefaultDirectory(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / appName;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / appName;
  return fs::path(appName);
}

FileSettingsStore::FileSettingsStore(const fs::path& directory)
    : FileSettingsStore(directory / kFileName, Load(directory / kFileName)) {
  RemoveAbandonedTemporaries(path_);
}

FileSettingsStore::FileSettingsStore(const fs::path& file, Loaded loaded)
    : BufferedSettingsStore(std::move(loaded.values)), path_(file), mayReplaceFile_(loaded.mayReplaceFile) {}

bool FileSettingsStore::Persist(const SettingsValues& values) {
  if (!mayReplaceFile_) {
    Log::Error("Settings: not saved, so as not to replace " + path_.string() + ", which could not be kept aside");
    return false;
  }
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  if (error) {
    Log::Error("Settings: could not make " + path_.parent_path().string() + ": " + error.message());
    return false;
  }
  const std::string text = values.ToJson();
  std::string temporary = (path_.parent_path() / (TemporaryPrefix(path_) + "XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail("could not make a temporary file beside " + path_.string());
  // Locked through a second descriptor that stays open until the rename: another process's start
  // leaves the file alone all that time (RemoveAbandonedTemporaries).
  const Descriptor lock(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
  if (lock.get() < 0 || ::flock(lock.get(), LOCK_EX) != 0) {
    const int lockError = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = lockError;
    return Fail("could not lock " + temporary);
  }
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    const int writeError = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = writeError;
    return Fail("could not write " + temporary);
  }
  if (::close(fd) != 0) {
    const int closeError = errno;
    ::unlink(temporary.c_str());
    errno = closeError;
    return Fail("could not write " + temporary);
  }
  if (beforeRename_) beforeRename_(temporary);
  if (::rename(temporary.c_str(), path_.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    errno = renameError;
    return Fail("could not replace " + path_.string());
  }
  SyncFolder(path_.parent_path());
  return true;
}

}  // namespace engine
