#pragma once

#include "game/services/revalue_infor.h"

// Turns a paid ad impression into its two reports: the analytics event "ad_impression" and the
// attribution ad-revenue report.
class AnalyticsRevenueAds {
 public:
  static void SendRevToAdjust(const RevalueInfor& impressionData);
  static void SendRevAOAToAdjust(const RevalueInfor& data);

  // "ad_impression" with the record's six parameters, straight to the analytics SDK without a
  // log line. The ad manager's revenue handlers send it too, before SendRevToAdjust.
  static void LogImpression(const RevalueInfor& impressionData);
};
