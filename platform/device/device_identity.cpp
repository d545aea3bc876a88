/*
 * Holds the simulated device's identity: read once from the identity property list, or replaced
 * with setIdentity, and converted to and from a dictionary that uses the same keys. A missing or
 * unreadable file gives a default Identity.
 */
#include "platform/device/device_identity.h"

#include <optional>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"

namespace device {
namespace {

std::optional<Identity>& chosen() {
  // Empty until the first identity() or setIdentity call; never freed.
  static auto* identity = new std::optional<Identity>;
  return *identity;
}

// A missing key or a value of the wrong kind leaves the field at its default.
void take(const ns::Value& plist, const char* key, std::string& into) {
  if (const std::string* text = plist[key].string()) into = *text;
}
void take(const ns::Value& plist, const char* key, double& into) {
  if (plist[key].isNumber()) into = plist[key].doubleValue();
}
void take(const ns::Value& plist, const char* key, bool& into) {
  if (plist[key].isNumber()) into = plist[key].boolValue();
}

Identity readIdentityFile() {
  auto bytes = ns::fs::readFile(kIdentityFile);
  if (!bytes) return {};
  ns::Result parsed = ns::parsePropertyList(*bytes);
  return parsed.ok() ? identityFromPropertyList(parsed.value) : Identity{};
}

}  // namespace

const Identity& identity() {
  // The file is read only while nothing is chosen; a default from a missing file is cached as
  // well, so only setIdentity replaces it later.
  if (!chosen()) chosen() = readIdentityFile();
  return *chosen();
}

void setIdentity(Identity identity) { chosen() = std::move(identity); }

Identity identityFromPropertyList(const ns::Value& plist) {
  Identity identity;
  take(plist, "Model", identity.model);
  take(plist, "Name", identity.name);
  take(plist, "SystemVersion", identity.systemVersion);
  take(plist, "Machine", identity.machine);
  take(plist, "ScreenWidth", identity.screenWidth);
  take(plist, "ScreenHeight", identity.screenHeight);
  take(plist, "FingerprintSensor", identity.fingerprintSensor);
  return identity;
}

// The keys match identityFromPropertyList, so a round trip gives back the same fields.
ns::Dictionary toPropertyList(const Identity& identity) {
  return {{"Model", identity.model},
          {"Name", identity.name},
          {"SystemVersion", identity.systemVersion},
          {"Machine", identity.machine},
          {"ScreenWidth", identity.screenWidth},
          {"ScreenHeight", identity.screenHeight},
          {"FingerprintSensor", identity.fingerprintSensor}};
}

}  // namespace device
