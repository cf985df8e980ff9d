/*
 * Keeps a copy of stored text that Load could not read whole and logs why, so a later Save under
 * the normal key cannot destroy it. Both reporting methods go through KeepAside, which picks a
 * free key.
 */
#include "game/data/handle_local_data_services.h"

namespace Data {

std::string HandleLocalDataServices::KeepAside(const std::string& key, const std::string& text) {
  std::string keptAt = key + UnreadableSuffix;
  // With "LD-X-Unreadable" and "LD-X-Unreadable-2" taken, n reaches 3 and the text goes under
  // "LD-X-Unreadable-3".
  for (int n = 2; engine::Settings::HasKey(keptAt); ++n) keptAt = key + UnreadableSuffix + "-" + std::to_string(n);
  engine::Settings::SetString(keptAt, text);
  return keptAt;
}

void HandleLocalDataServices::KeepUnreadable(const std::string& key, const std::string& text,
                                             const engine::json::ReadProblems& problems) {
  const std::string keptAt = KeepAside(key, text);
  engine::Log::Warning("Load " + key + ": the stored text is unreadable (" +
                       (problems.empty() ? std::string("not a JSON object") : problems.front().message) +
                       "); it is kept under " + keptAt + " and a new one is started");
}

void HandleLocalDataServices::KeepWithProblems(const std::string& key, const std::string& text,
                                               const engine::json::ReadProblems& problems) {
  for (const auto& problem : problems) {
    engine::Log::Warning("Load " + key + ": " + problem.path + " " + problem.message + "; its default is kept");
  }
  // One copy serves all the problems listed above.
  engine::Log::Warning("Load " + key + ": the stored text as it was is kept under " + KeepAside(key, text));
}

}  // namespace Data
