// NSFoundationVersionNumber: the Foundation release of the simulated system,
// from the device identity's system version ("8.4" gives 1144.17). Code that
// depends on a newer Foundation compares with the release it needs
// (993.00 is the last of iOS 6).
//
//   if (std::floor(ns::foundationVersionNumber()) > 993.0) { /* iOS 7 or later */ }
#pragma once

#include <string_view>

namespace ns {

double foundationVersionNumber();
// The release of a system version "MAJOR.MINOR[.PATCH]": that of the newest
// known system not newer than it (the oldest known for older systems).
double foundationVersionFor(std::string_view systemVersion);

}  // namespace ns
