// A simulated SpringBoard with the module loaded into it: settings seeded in
// the device's settings file, then the module's entry point run as at load.
#pragma once

#include <string>

#include "platform/uikit/user_actions.h"
#include "springboard/initializer.h"
#include "springboard/vellgard_delete_alert.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"
#include "tests/platform/springboard/springboard_world.h"

namespace sb_test {

using Settings = VellgardProAppDelegate6;
namespace key = store::key;

inline constexpr char kMail[] = "com.apple.mobilemail";
inline constexpr char kMaps[] = "com.apple.Maps";
inline constexpr char kPassword[] = "1234";

inline ns::Value lockEntry(const std::string& id, const std::string& password = kPassword,
                           bool folder = false) {
  return ns::Dictionary{{key::kBundleID, id}, {key::kPassword, password}, {key::kIsFolder, folder}};
}

class ModuleWorld : public SpringBoardWorld {
 protected:
  // Seeds the settings (none: no settings file) and the enable marker, then
  // loads the module as SpringBoard does.
  static void start(const ns::Dictionary& settings, bool enabled = true) {
    if (!settings.empty()) Settings::writeDictToSave(settings);
    Settings::toEnableVellgardPro(enabled);
    VellgardProiPad8_initializer();
  }
  // The usual set-up: password "1234", Mail locked, more settings on top.
  static void startWithMailLocked(ns::Dictionary more = {}) {
    ns::Dictionary settings{{key::kUniversalPassword, kPassword},
                            {key::kIdentifiers, ns::Array{lockEntry(kMail)}}};
    for (auto& [k, v] : more) settings[k] = v;
    start(settings);
  }
  static void type(const std::string& text) {
    for (char c : text) ui::user::typeIntoAlert(std::string(1, c));
  }
  static VellgardDeleteAlert* prompt() { return objc::cast<VellgardDeleteAlert>(visibleAlert()); }
  static bool grace() { return Settings::getDontShowPass(); }
  static ns::Value stored(const char* name) { return Settings::getObjectWithKey(name, false); }
};

}  // namespace sb_test
