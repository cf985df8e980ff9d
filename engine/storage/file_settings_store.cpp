#include "engine/storage/file_settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

SettingsValues LoadFile(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    Log::Warning("Settings: could not read " + path.string() + "; starting empty");
    return {};
  }
  auto values = SettingsValues::FromJson(text.str());
  if (!values) {
    Log::Warning("Settings: " + path.string() + " is not a settings file; starting empty");
    return {};
  }
  return *values;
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

// Best effort: makes the rename itself durable. Some file systems refuse to sync a folder; the
// file's contents are already on the disk by then.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Fail(const std::string& what) {
  Log::Error("Settings: " + what + ": " + std::strerror(errno));
  return false;
}
}  // namespace

fs::path FileSettingsStore::DefaultDirectory(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / appName;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / appName;
  return fs::path(appName);
}

FileSettingsStore::FileSettingsStore(const fs::path& directory)
    : BufferedSettingsStore(LoadFile(directory / kFileName)), path_(directory / kFileName) {}

bool FileSettingsStore::Persist(const SettingsValues& values) {
  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  if (error) {
    Log::Error("Settings: could not make " + path_.parent_path().string() + ": " + error.message());
    return false;
  }
  const std::string text = values.ToJson();
  const fs::path temporary = fs::path(path_).concat(".tmp");
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail("could not open " + temporary.string());
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    const int writeError = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = writeError;
    return Fail("could not write " + temporary.string());
  }
  if (::close(fd) != 0) return Fail("could not write " + temporary.string());
  if (beforeRename_) beforeRename_(temporary);
  if (::rename(temporary.c_str(), path_.c_str()) != 0) return Fail("could not replace " + path_.string());
  SyncFolder(path_.parent_path());
  return true;
}

}  // namespace engine
