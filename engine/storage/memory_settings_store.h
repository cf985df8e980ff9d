#pragma once

#include <memory>

#include "engine/storage/buffered_settings_store.h"
#include "engine/storage/settings_values.h"

namespace engine {

// What a memory store has saved, shared by the stores made over it: a store made later over the
// same disk (a simulated restart of the process) sees only what was saved.
struct MemorySettingsDisk {
  SettingsValues saved;
  int saveCount = 0;
};

// A settings store for tests.
class MemorySettingsStore final : public BufferedSettingsStore {
 public:
  explicit MemorySettingsStore(std::shared_ptr<MemorySettingsDisk> disk = std::make_shared<MemorySettingsDisk>())
      : BufferedSettingsStore(disk->saved), disk_(std::move(disk)) {}

  const std::shared_ptr<MemorySettingsDisk>& disk() const { return disk_; }

 protected:
  bool Persist(const SettingsValues& values) override {
    disk_->saved = values;
    ++disk_->saveCount;
    return true;
  }

 private:
  std::shared_ptr<MemorySettingsDisk> disk_;
};

}  // namespace engine
