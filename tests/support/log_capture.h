#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

// Captures every engine log line for the lifetime of the object.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<engine::LogLine>& lines() const { return lines_; }
  std::vector<std::string> Texts(engine::LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int sink_;
  std::vector<engine::LogLine> lines_;
};

}  // namespace testing_support
