#pragma once

#include <string>

#include "engine/resources/resources.h"
#include "tests/support/temp_dir.h"

namespace game_data_testing {

// A scratch assets folder that the resources read from while the object lives.
class ScratchAssets {
 public:
  ScratchAssets() { engine::Resources::SetRoot(dir_.path()); }
  ~ScratchAssets() { engine::Resources::SetRoot({}); }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  // Writes the bytes exactly, as "<path>.csv" for a table ("Blueprint_JSON/FakeNameData").
  void WriteTable(const std::string& path, const std::string& bytes) const { dir_.Write(path + ".csv", bytes); }
  void Write(const std::string& relative, const std::string& bytes) const { dir_.Write(relative, bytes); }

 private:
  testing_support::TempDir dir_;
};

}  // namespace game_data_testing
