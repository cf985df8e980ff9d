/*
 * Holds one key and its value as owned strings, which HandleAppsflyer::LogEventWithParam sends as
 * an event's single pair.
 */
#pragma once

#include <string>
#include <utility>

// One key/value pair of an attribution event.
struct AppsflyerParams {
  AppsflyerParams() = default;
  AppsflyerParams(std::string paramKey, std::string paramValue)
      : key(std::move(paramKey)), value(std::move(paramValue)) {}

  const std::string& Key() const { return key; }
  const std::string& Value() const { return value; }

  std::string key;
  std::string value;
};
