/*
 * Prints each line to the console while that is enabled, then hands it to the registered sinks in
 * the order of their ids. The level helpers all end in Write, and the switch, the sinks and the id
 * counter live in one process-wide state used without a lock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  bool enabled = true;
  int nextSinkId = 1;
  std::map<int, Log::Sink> sinks;
};

// Built on the first call, so code running during static initialisation can already log.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  LogLine line{level, std::string(text)};
  if (state.enabled) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "[%s] %s\n", ToString(level), line.text.c_str());
  }
  // A sink may remove itself while being called: walk a copy.
  auto sinks = state.sinks;
  // A sink removed by an earlier one still gets this line; one added meanwhile does not.
  for (auto& [id, sink] : sinks) sink(line);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }

int Log::AddSink(Sink sink) {
  LogState& state = State();
  int id = state.nextSinkId++;
  state.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

}  // namespace engine
