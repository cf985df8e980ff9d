/*
 * Keeps the app's identifier and the list of URLs it was asked to open in one process-wide State,
 * which the static methods read and change.
 */
#include "platform/url/application.h"

#include <utility>

namespace platform {

namespace {

struct State {
  std::string identifier = Application::DefaultIdentifier;
  std::vector<std::string> openedUrls;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

const std::string& Application::Identifier() { return Current().identifier; }

void Application::SetIdentifier(std::string identifier) { Current().identifier = std::move(identifier); }

void Application::OpenURL(const std::string& url) { Current().openedUrls.push_back(url); }

const std::vector<std::string>& Application::OpenedUrls() { return Current().openedUrls; }

// Assigning a new State brings back the field initialisers; references handed out earlier stay
// valid and show the reset contents.
void Application::Reset() { Current() = State{}; }

}  // namespace platform
