#include "game/data/handle_local_data_services.h"

namespace Data {

void HandleLocalDataServices::KeepUnreadable(const std::string& key, const std::string& text,
                                             const engine::json::ReadProblems& problems) {
  const std::string keptAt = key + UnreadableSuffix;
  engine::Settings::SetString(keptAt, text);
  engine::Log::Warning("Load " + key + ": the stored text is unreadable (" +
                       (problems.empty() ? std::string("not a JSON object") : problems.front().message) +
                       "); it is kept under " + keptAt + " and a new one is started");
}

void HandleLocalDataServices::WarnProblems(const std::string& key, const engine::json::ReadProblems& problems) {
  for (const auto& problem : problems) {
    engine::Log::Warning("Load " + key + ": " + problem.path + " " + problem.message + "; its default is kept");
  }
}

}  // namespace Data
