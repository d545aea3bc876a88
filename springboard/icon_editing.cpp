// The home-screen icon hooks: hidden applications are invisible, icons cannot
// be moved or deleted while the owner forbids it, and every icon view carries
// a lock button that shows while icons are edited, except on icons dimmed
// behind an open folder.
#include "platform/springboard/selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_animation_block.h"
#include "springboard/hooks.h"
#include "springboard/lock_list.h"
#include "springboard/vellgard_pro_app_delegate6.h"
#include "springboard/vellgard_pro_button.h"
#include "store/keys.h"

using Settings = VellgardProAppDelegate6;

// Filled in by MSHookMessageEx when the initializer installs the hooks; each replacement below
// reaches the host's own behaviour only through its pointer, so none of them may run before
// installHooks.
bool (*origIsIconVisible)(objc::id, objc::SEL, objc::id) = nullptr;
void (*origSetTheGrabbedIcon)(objc::id, objc::SEL, objc::id) = nullptr;
void (*origIconCloseBoxWasTapped)(objc::id, objc::SEL, objc::id) = nullptr;
void (*origSetIsNowEditing)(objc::id, objc::SEL, bool) = nullptr;
bool (*origIconDisplaysBadges)(objc::id, objc::SEL, objc::id) = nullptr;
bool (*origDoHaveOpenFolder)(objc::id, objc::SEL) = nullptr;

namespace {

// Frames of the lock button on an icon view; a folder icon's frame sits one point further up and
// left than an application's.
const CGRect kApplicationButtonFrame{57, 55, 31, 31};
const CGRect kFolderButtonFrame{56, 54, 31, 31};
// Entering or leaving editing fades buttons over 0.25 s; opening or closing a folder fades them
// over 0.1 s.
constexpr double kEditingFadeSeconds = 0.25;
constexpr double kFolderFadeSeconds = 0.1;

// One block-less animation per button.
void fade(objc::id button, bool in, double seconds) {
  // Only the alpha change between the begin and commit calls is animated; the animation name is
  // just a label.
  objc::Class* view = objc::getClass("UIView");
  objc::send(view, sel_beginAnimations_context,
             std::string(in ? "AnimateIconIn" : "AnimateIconOut"), nullptr);
  objc::send(view, sel_setAnimationCurve,
             in ? UIViewAnimationCurveEaseIn : UIViewAnimationCurveEaseOut);
  objc::send(view, sel_setAnimationDuration, seconds);
  objc::send(button, sel_setAlpha, in ? 1.0 : 0.0);
  objc::send(view, sel_commitAnimations);
}

// Every lock button made so far, fading out over `seconds` and disabled.
void hideEveryButton(const ns::Array& buttons, double seconds) {
  for (const ns::Value& button : buttons) {
    // Disabled before the fade starts, so a button can't be tapped while it fades out.
    objc::send(button.object(), sel_setEnabled, false);
    fade(button.object(), false, seconds);
  }
}

// A lock option applies only while both the owner's setting and the whole feature are on; if
// either is off, the host acts normally.
bool lockedDown(bool setting) { return setting && Settings::isVellgardProEnabled(); }

}  // namespace

bool Vellgard_isIconVisible(objc::id self, objc::SEL cmd, objc::id icon) {
  // An icon the host already hides stays hidden; otherwise any hidden entry whose BundleID names
  // the icon's leaf identifier hides it.
  if (!origIsIconVisible(self, cmd, icon)) return false;
  const std::string identifier = objc::send(icon, sel_leafIdentifier);
  for (const ns::Value& hidden : Settings::getHiddenApplications())
    if (namesIdentifier(hidden[store::key::kBundleID], identifier)) return false;
  return true;
}

void Vellgard_setJittering(objc::id self, objc::SEL cmd, objc::id icon) {
  // Passing nullptr instead of the icon leaves nothing grabbed, so while wiggle lock applies no
  // icon can be picked up and moved.
  if (lockedDown(Settings::getLockWiggle())) return origSetTheGrabbedIcon(self, cmd, nullptr);
  origSetTheGrabbedIcon(self, cmd, icon);
}

void Vellgard_allowUninstall(objc::id self, objc::SEL cmd, objc::id iconView) {
  // Returning without calling the original drops the close-box tap, so the application is not
  // deleted.
  if (lockedDown(Settings::getLockAppDelete())) return;
  origIconCloseBoxWasTapped(self, cmd, iconView);
}

// Uses the host's per-view badge query to create or refresh that view's lock button, and always
// returns the host's answer unchanged; nil arguments or a view that is not an SBIconView skip the
// button work.
bool Vellgard_getAppIcon(objc::id self, objc::SEL cmd, objc::id iconView) {
  if (!self || !iconView || !iconView->isKindOfClass(objc::getClass("SBIconView")))
    return origIconDisplaysBadges(self, cmd, iconView);
  const bool editing = objc::send(self, sel_isEditing);
  const bool fastLock = Settings::getFastLock();
  // The tag lookup finds a button this hook already added, so this path gives each icon view at
  // most one button.
  auto button = objc::send(iconView, sel_viewWithTag, vgp::kLockButtonTag);
  if (!button) {
    auto icon = objc::send(iconView, sel_icon);
    if (icon && icon->isKindOfClass(objc::getClass("SBIcon"))) {
      const bool folder = objc::send(icon, sel_isFolderIcon);
      auto made = objc::make<VellgardProButton>();
      objc::send(made, sel_initWithFrame_isFolder_andClass,
                 folder ? kFolderButtonFrame : kApplicationButtonFrame, folder, iconView);
      objc::send(made, sel_setTag, vgp::kLockButtonTag);
      // A new button is visible and enabled only if it is created while editing with fast lock on;
      // otherwise it starts hidden and disabled until the editing hook shows it.
      const bool shown = editing && fastLock;
      objc::send(made, sel_setEnabled, shown);
      objc::send(made, sel_setAlpha, shown ? 1.0 : 0.0);
      objc::send(iconView, sel_addSubview, made.get());
      Settings::setIconButtonViews(made.get());
    }
  } else {
    // Editing with fast lock off leaves an existing button as it is; outside editing the button is
    // hidden and disabled at once, without a fade.
    if (fastLock && editing) objc::send(button, sel_reloadTheInfo);
    if (!editing) {
      objc::send(button, sel_setEnabled, false);
      objc::send(button, sel_setAlpha, 0.0);
    }
  }
  return origIconDisplaysBadges(self, cmd, iconView);
}

bool Vellgard_hasOpenFolder(objc::id self, objc::SEL cmd) {
  // The host's answer is returned unchanged; the rest only syncs buttons with the folder state,
  // and only while editing with fast lock on and some button registered.
  const bool open = origDoHaveOpenFolder(self, cmd);
  const ns::Array buttons = Settings::getIconButtonsArray();
  if (buttons.empty()) return open;
  if (!objc::send(self, sel_isEditing) || !Settings::getFastLock()) return open;
  for (const ns::Value& entry : buttons) {
    objc::Object* button = entry.object();
    const double alpha = objc::send(button, sel_alpha);
    // With a folder open, a fully shown button fades out when its icon image is dimmed below alpha
    // 1 or its icon is a folder; a button at alpha 0 or still fading is left alone. With no folder
    // open, any button below alpha 1 is refreshed and fades back in.
    if (open && alpha == 1.0) {
      auto iconView = objc::send(button, sel_getIconViewClass);
      const double image = objc::send(objc::send(iconView, sel__iconImageView), sel_alpha);
      auto icon = objc::send(iconView, sel_icon);
      if (image < 1.0 || (icon && icon->isKindOfClass(objc::getClass("SBFolderIcon"))))
        fade(button, false, kFolderFadeSeconds);
    } else if (!open && alpha < 1.0) {
      objc::send(button, sel_reloadTheInfo);
      fade(button, true, kFolderFadeSeconds);
    }
  }
  return open;
}

void Vellgard_hideOrShowButton(objc::id self, objc::SEL cmd, bool editing) {
  // Runs its button work before calling the original, so the host still reports the previous
  // editing state throughout.
  const bool fastLock = Settings::getFastLock();
  const ns::Array buttons = Settings::getIconButtonsArray();
  if (Settings::doesVGPPlistFileExist() && fastLock && !buttons.empty()) {
    if (editing) {
      Settings::setShowPasswordWhenEdit(true);
      // Buttons appear only when the universal password is at least two UTF-16 units long; a
      // shorter one leaves them hidden, though the show-password-when-editing flag is still set.
      if (ns::utf16Length(Settings::getUniversalPassword()) >= 2) {
        Settings::testAndShowQuickAlert();
        for (const ns::Value& button : buttons) {
          objc::send(button.object(), sel_reloadTheInfo);
          fade(button.object(), true, kEditingFadeSeconds);
          objc::send(button.object(), sel_setEnabled, true);
        }
      }
      // The host still reports the old editing state here, so this fades nothing.
      objc::send(self, sel_hasOpenFolder);
    } else {
      // Leaving editing hides every button and then calls killWordArray.
      hideEveryButton(buttons, kEditingFadeSeconds);
      Settings::killWordArray();
    }
  }
  // Buttons left showing after the feature was switched off while editing.
  if (!fastLock && !editing && !buttons.empty()) {
    hideEveryButton(buttons, kEditingFadeSeconds);
    Settings::killWordArray();
  }
  // The original is called last in every case, so the host's editing state always changes.
  origSetIsNowEditing(self, cmd, editing);
}
