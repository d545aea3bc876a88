// A kill request as an application's Photos and Camera prompt makes it: the
// identifier (any JSON value, so a damaged request can be tried too) goes into
// the temporary kill file, "vexa.vgp.kill.application" is posted to every
// process, and once the device has settled the command says whether the file
// was taken.
//
//   kill-request "com.example.journal"   ->  kill file taken
//   kill-request 42                      ->  kill file taken (and nothing ended)
#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"
#include "sim/simulator/command.h"
#include "sim/simulator/errors.h"
#include "sim/simulator/simulator.h"
#include "store/keys.h"
#include "store/paths.h"
#include "store/signals.h"
#include "tools/settings_inspector/json.h"

namespace sim {
namespace {

void killRequest(Simulator& device, const CommandLine& line) {
  ns::Result identifier = tools::parseJson(line.textAfterArgs(0));
  if (!identifier.ok()) throw UsageError("kill-request JSON: " + identifier.error);
  ns::Result bytes = ns::serializePropertyList(
      ns::Value(ns::Dictionary{{store::key::kKillApplicationBundleID, identifier.value}}),
      ns::PlistFormat::Xml);
  if (!bytes.ok() || !ns::fs::writeAtomically(store::path::kTempKillFile, *bytes.value.data()))
    throw SimError(std::string("cannot write ") + store::path::kTempKillFile);
  device.post(store::darwin::kKillApplication);
  device.settle();
  device.say(ns::fs::fileExists(store::path::kTempKillFile) ? "kill file left" : "kill file taken");
}

const CommandRegistrar kCommands[] = {
    CommandRegistrar({"kill-request", "kill-request JSON",
                      "writes JSON as the kill file's identifier, posts "
                      "vexa.vgp.kill.application and says whether the file was taken",
                      1, kAnyCount, false, &killRequest}),
};

}  // namespace
}  // namespace sim
