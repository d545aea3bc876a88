/*
 * Gives the Foundation version number of the newest listed release at or below a system version,
 * and the number for the current device. Only the leading major and minor numbers are read, and an
 * unreadable number counts as 0.
 */
#include "platform/foundation/foundation_version.h"

#include <charconv>
#include <utility>

#include "platform/device/device_identity.h"

namespace ns {
namespace {

struct Release {
  int major, minor;
  double foundation;
};
// Must stay in ascending order, because the scan keeps the last release not above the request.
constexpr Release kReleases[] = {
    {6, 0, 992.00},  {6, 1, 993.00}, {7, 0, 1047.20}, {7, 1, 1047.25},
    {8, 0, 1140.11}, {8, 1, 1141.1}, {8, 2, 1142.14}, {8, 3, 1144.17},
};

// Leading decimal number of `text`, and the rest after one dot.
std::pair<int, std::string_view> number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A failed parse also gives an empty rest, so the minor of "x" is 0.
  if (ec != std::errc()) return {0, {}};
  std::string_view rest = text.substr(end - text.data());
  if (!rest.empty() && rest.front() == '.') rest.remove_prefix(1);
  return {value, rest};
}

}  // namespace

double foundationVersionFor(std::string_view systemVersion) {
  auto [major, rest] = number(systemVersion);
  const int minor = number(rest).first;
  // Versions below the first release, and unreadable ones, get its number. For example, "8.2.1"
  // gives 1142.14, "5.1" gives 992.00 and "9" gives 1144.17.
  double found = kReleases[0].foundation;
  for (const Release& r : kReleases)
    if (std::pair(r.major, r.minor) <= std::pair(major, minor)) found = r.foundation;
  return found;
}

double foundationVersionNumber() { return foundationVersionFor(device::identity().systemVersion); }

}  // namespace ns
