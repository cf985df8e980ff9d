#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/storage/buffered_settings_store.h"

namespace engine {

// The settings store of a real run: one JSON file (the format of SettingsValues) in the user's
// data folder. Save writes <file>.tmp, syncs it to the disk, renames it over the file and syncs
// the folder: a crash at any point leaves the previous file or the new one whole, never a mix.
// A temporary file left behind by a crash is never read, and the next save replaces it.
class FileSettingsStore final : public BufferedSettingsStore {
 public:
  static constexpr const char* kFileName = "settings.json";

  // $XDG_DATA_HOME/<appName> when XDG_DATA_HOME holds an absolute path, else
  // $HOME/.local/share/<appName>, else <appName> under the working directory.
  static std::filesystem::path DefaultDirectory(std::string_view appName);

  // Reads <directory>/settings.json when there is one; a file that cannot be read or is not a
  // settings file logs a warning and the store starts empty. The folder is made on first save.
  explicit FileSettingsStore(const std::filesystem::path& directory);

  const std::filesystem::path& path() const { return path_; }

  // Tests: runs after the temporary file is written and synced, just before it replaces the
  // file. A hook that throws stands for the process dying there; the exception passes through.
  using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
  void SetBeforeRenameHook(BeforeRenameHook hook) { beforeRename_ = std::move(hook); }

 protected:
  bool Persist(const SettingsValues& values) override;

 private:
  std::filesystem::path path_;
  BeforeRenameHook beforeRename_;
};

}  // namespace engine
