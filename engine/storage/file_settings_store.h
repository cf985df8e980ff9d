#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/storage/buffered_settings_store.h"

namespace engine {

// Something other than a regular file sits where the settings file belongs (a folder, a pipe, a
// device): it is neither read nor replaced.
class SettingsFileError : public std::runtime_error {
 public:
  explicit SettingsFileError(const std::string& what) : std::runtime_error(what) {}
};

// The settings store of a real run: one JSON file (the format of SettingsValues) in the user's
// data folder. Save writes a temporary file of its own beside it (a unique name, so that two
// processes sharing the folder never write into one temporary file), syncs it to the disk,
// renames it over the file and syncs the folder: a crash at any point leaves the previous file or
// the new one whole, never a mix. A temporary file left behind by a crash is never read; the next
// store made on the folder removes it, while one that another process is still writing stays.
class FileSettingsStore final : public BufferedSettingsStore {
 public:
  static constexpr const char* kFileName = "settings.json";
  // A file that cannot be read is renamed to <file>.unreadable-N, N from 1, never replacing one.
  static constexpr const char* kUnreadableSuffix = ".unreadable-";

  // $XDG_DATA_HOME/<appName> when XDG_DATA_HOME holds an absolute path, else
  // $HOME/.local/share/<appName>, else <appName> under the working directory.
  static std::filesystem::path DefaultDirectory(std::string_view appName);

  // Reads <directory>/settings.json when there is one. A file that cannot be read (no
  // permission, not a settings file) is first kept aside under the unreadable name, with one
  // warning, and the store starts empty; when even that fails, the error is logged and this store
  // never saves over the file. Values that do not fit their kind are left out, with one warning.
  // Throws SettingsFileError when the name is taken by something that is not a regular file. The
  // folder is made on first save.
  explicit FileSettingsStore(const std::filesystem::path& directory);

  const std::filesystem::path& path() const { return path_; }

  // Tests: runs after the temporary file is written and synced, just before it replaces the
  // file. A hook that throws stands for the process dying there; the exception passes through.
  using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
  void SetBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

 protected:
  bool Persist(const SettingsValues& values) override;

 private:
  struct Loaded;
  static Loaded Load(const std::filesystem::path& file);
  FileSettingsStore(const std::filesystem::path& file, Loaded loaded);

  std::filesystem::path path_;
  bool mayReplaceFile_;
  BeforeRenameHook beforeRename_;
};

}  // namespace engine
