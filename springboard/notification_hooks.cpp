// Notifications of locked applications are withheld, and Newsstand leaves the
// home screen while the owner hides it.
#include "platform/springboard/selectors.h"
#include "springboard/hooks.h"
#include "springboard/lock_list.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "store/keys.h"

using Settings = VellgardProAppDelegate6;

// Filled in by MSHookMessageEx from the initializer and called through by the replacements below.
void (*origPublishBBB)(objc::id, objc::SEL, objc::id, unsigned long, bool) = nullptr;
bool (*origSetNewsstandIcon)(objc::id, objc::SEL) = nullptr;

namespace {
constexpr char kNewsstand[] = "com.apple.newsstand";
}  // namespace

void Vellgard_newPublishBB(objc::id self, objc::SEL cmd, objc::id bulletin,
                           unsigned long destinations, bool alwaysToLockScreen) {
  // When the feature is off, during the delay-lock grace, when hiding notifications is off, or for
  // anything that is not a BBBulletin, the bulletin is published normally.
  if (!Settings::isVellgardProEnabled() || Settings::getDontShowPass() ||
      !Settings::getHideNotifications() || !bulletin ||
      !bulletin->isKindOfClass(objc::getClass("BBBulletin")))
    return origPublishBBB(self, cmd, bulletin, destinations, alwaysToLockScreen);
  // The bulletin's section is compared with each lock entry's BundleID as exact text.
  const std::string section = objc::send(bulletin, sel_section);
  // A withheld bulletin is dropped, not kept for later.
  if (findLockEntry(Settings::getAllIDS(), section)) return;
  origPublishBBB(self, cmd, bulletin, destinations, alwaysToLockScreen);
}

bool Vellgard_setTheNewsIcon(objc::id self, objc::SEL cmd) {
  // If the host already reports Newsstand off, it stays off.
  if (!origSetNewsstandIcon(self, cmd)) return false;
  for (const ns::Value& hidden : Settings::getHiddenApplications()) {
    const ns::Array* members = hidden["BundleIDs"].array();
    // A hidden entry counts only when the first item of its BundleIDs is exactly the Newsstand
    // identifier; later items are not checked.
    if (members && !members->empty() && members->front().description() == kNewsstand) return false;
  }
  return true;
}
