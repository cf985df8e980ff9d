/*
 * Stores each line the engine logs through a sink and answers queries over the stored lines. The
 * sink's lambda holds this, so the destructor must remove it before the object is gone.
 */
#include "tests/support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture() {
  sink_ = engine::Log::AddSink([this](const engine::LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { engine::Log::RemoveSink(sink_); }

std::vector<std::string> LogCapture::Texts(engine::LogLevel level) const {
  std::vector<std::string> texts;
  for (const auto& line : lines_) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line with the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
  int count = 0;
  for (const auto& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace testing_support
