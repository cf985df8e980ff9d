#pragma once

#include <string>
#include <utility>

// One paid ad impression, as the ad back-end reports it to analytics and attribution.
struct RevalueInfor {
  RevalueInfor() = default;
  RevalueInfor(std::string sdkName, std::string networkName, std::string adUnitId, std::string placementName,
               double revenueValue, std::string currencyCode)
      : sdk(std::move(sdkName)),
        network(std::move(networkName)),
        id(std::move(adUnitId)),
        placement(std::move(placementName)),
        revenue(revenueValue),
        currency(std::move(currencyCode)) {}

  const std::string& SDK() const { return sdk; }
  const std::string& Network() const { return network; }
  const std::string& ID() const { return id; }
  const std::string& Placement() const { return placement; }
  double Revenue() const { return revenue; }
  const std::string& Currency() const { return currency; }

  std::string sdk;
  std::string network;  // the ad network that served the impression
  std::string id;       // the ad unit identifier
  std::string placement;
  double revenue = 0.0;
  std::string currency;
};
