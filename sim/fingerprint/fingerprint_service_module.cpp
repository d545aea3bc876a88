// The outside fingerprint service, as the panel sees it: a module loaded into
// SpringBoard that answers "vexa.vellgardpro.biocheck" with
// "vexa.vellgardpro.biocheck.success" when the device has a finger enrolled
// and "vexa.vellgardpro.biocheck.failed" when not, and that reads the sensor
// from "vexa.vellgardpro.bio.activate" until "vexa.vellgardpro.bio.deactivate":
// a touch with the enrolled finger then posts
// "vexa.vellgardpro.biofingerprint.success"; any other touch answers nothing.
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "sim/fingerprint/fingerprint_device.h"
#include "store/signals.h"

namespace {

namespace darwin = store::darwin;
namespace sensor = sim::fingerprint;

bool& reading() {
  static bool on = false;
  return on;
}

bool fingerEnrolled() { return ns::fs::fileExists(sensor::kEnrolledMarker); }

void answerCheck(void*, const std::string&) {
  ns::darwin::post(fingerEnrolled() ? darwin::kBioCheckSuccess : darwin::kBioCheckFailed);
}

void activate(void*, const std::string&) { reading() = true; }
void deactivate(void*, const std::string&) { reading() = false; }

void touched(void*, const std::string& name) {
  const bool matching = name == sensor::kTouchMatching && fingerEnrolled();
  if (!reading()) {
    ns::log("FingerprintService: sensor touched while not reading");
    return;
  }
  if (!matching) {
    ns::log("FingerprintService: finger not recognised");
    return;
  }
  ns::log("FingerprintService: finger recognised");
  ns::darwin::post(darwin::kBioFingerprintSuccess);
}

__attribute__((constructor)) void loadFingerprintService() {
  ns::darwin::addObserver(nullptr, &answerCheck, darwin::kBioCheck);
  ns::darwin::addObserver(nullptr, &activate, darwin::kBioActivate);
  ns::darwin::addObserver(nullptr, &deactivate, darwin::kBioDeactivate);
  ns::darwin::addObserver(nullptr, &touched, sensor::kTouchMatching);
  ns::darwin::addObserver(nullptr, &touched, sensor::kTouchOther);
}

}  // namespace
