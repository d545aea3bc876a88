/*
 * Runtime methods and helpers of the home-screen controller, whose single shared instance is made
 * on first use. Taps on icon views are passed on to SBUIController. Opening folders, editing and
 * grabbing change fields here and then lay the home screen out again. A tap on a delete box stores
 * the icon in `iconToDelete` and shows an alert whose delegate is this controller. The alert's
 * answer either deletes the icon through the model and the application controller or drops the
 * pending icon. Icon views are cached per icon and location.
 */
#include "platform/springboard/sb_icon_controller.h"

#include <algorithm>
#include <utility>

#include "platform/springboard/home_screen_view.h"
#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_application_icon.h"
#include "platform/uikit/ui_alert_view.h"

namespace {

SBIconController* asController(objc::id self) { return static_cast<SBIconController*>(self); }

objc::Ref<objc::Object> Icons_sharedInstance(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBIconController::shared());
}
objc::Ref<objc::Object> Icons_model(objc::id self, objc::SEL) { return asController(self)->model; }

void Icons_iconTapped(objc::id, objc::SEL, objc::id iconView) {
  auto icon = objc::send(iconView, sel_icon);
  // A view with no icon ignores the tap; otherwise the view's own location is passed on with the
  // icon.
  if (!icon) return;
  auto ui = objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
  objc::send(ui, sel_launchIcon_fromLocation, icon.get(), objc::send(iconView, sel_location));
}

void Icons_openFolder_animated(objc::id self, objc::SEL, objc::id folder, bool) {
  // The animated flag is ignored; `setOpenFolder` makes the change and lays the home screen out.
  asController(self)->setOpenFolder(objc::cast<SBFolder>(folder));
}
void Icons_closeFolderAnimated(objc::id self, objc::SEL, bool) {
  asController(self)->setOpenFolder(nullptr);
}
objc::Ref<objc::Object> Icons_openFolder(objc::id self, objc::SEL) {
  return asController(self)->openFolder;
}
bool Icons_hasOpenFolder(objc::id self, objc::SEL) {
  return asController(self)->openFolder != nullptr;
}
void Icons_relayout(objc::id self, objc::SEL) {
  ++asController(self)->relayouts;
  // The Newsstand check runs before layout, so the layout already sees the icon taken off when
  // Newsstand is disabled.
  asController(self)->model->checkNewsstand();
  sb::layOutHomeScreen();
}

bool Icons_isEditing(objc::id self, objc::SEL) { return asController(self)->editing; }
void Icons_setIsEditing(objc::id self, objc::SEL, bool editing) {
  // An unchanged value returns early, so switching editing on twice lays the screen out only once.
  if (asController(self)->editing == editing) return;
  asController(self)->editing = editing;
  objc::send(self, sel_relayout);
}

void Icons_setGrabbedIcon(objc::id self, objc::SEL, objc::id icon) {
  asController(self)->grabbedIcon = objc::cast<SBIcon>(icon);
}
objc::Ref<objc::Object> Icons_grabbedIcon(objc::id self, objc::SEL) {
  return asController(self)->grabbedIcon;
}

void Icons_iconCloseBoxTapped(objc::id self, objc::SEL, objc::id iconView) {
  auto icon = objc::send(iconView, sel_icon);
  // Folder icons get no confirmation; nothing is stored and no alert appears for them.
  if (!icon || objc::send(icon, sel_isFolderIcon)) return;
  // The icon is held until the alert answers; a second tap before then replaces the pending icon.
  asController(self)->iconToDelete = objc::cast<SBIcon>(icon.get());
  const bool application = icon->isKindOfClass(SBApplicationIcon::cls());
  auto alert = objc::make<UIAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             "Delete \u201c" + objc::send(icon, sel_displayName) + "\u201d",
             std::string(application ? "Deleting this app will also delete all of its data."
                                     : "Deleting this web clip removes it from the home screen."),
             self, std::string("Cancel"), std::vector<std::string>{"Delete"});
  objc::send(alert, sel_show);
}

void Icons_alertView_clickedButtonAtIndex(objc::id self, objc::SEL, objc::id, long index) {
  // The pending icon is cleared whichever button was pressed; only index 1 goes on to delete it.
  objc::Ref<SBIcon> icon = std::exchange(asController(self)->iconToDelete, nullptr);
  if (index == 1 && icon) asController(self)->deleteIcon(icon.get());
}

bool Icons_iconViewDisplaysBadges(objc::id, objc::SEL, objc::id iconView) {
  return objc::send(iconView, sel_location) != kSBIconLocationSwitcher;
}

}  // namespace

SBIconController* SBIconController::shared() {
  static objc::Ref<SBIconController> controller = objc::make<SBIconController>();
  return controller.get();
}

SBIconView* SBIconController::iconViewFor(SBIcon* icon, int location) {
  // Views are keyed by icon and location, so one icon gets separate views on the home screen and
  // in the switcher. `operator[]` inserts an empty slot, which is filled on first use.
  auto& view = iconViews_[{icon, location}];
  if (!view) {
    view = SBIconView::create(icon, location);
    view->delegate = this;
  }
  return view.get();
}

bool SBIconController::moveIcon(SBIcon* icon, std::size_t index) {
  if (!editing || !icon) return false;
  // The grab goes through `setGrabbedIcon:` as a message, and the move happens only if
  // `grabbedIcon` then equals the icon.
  objc::send(this, sel_setGrabbedIcon, icon);
  const bool grabbed = grabbedIcon.get() == icon;
  if (grabbed) {
    // The icon moves within whichever of the two lists holds it. For example, with [A,B,C,D] and D
    // moving to index 1, erasing gives [A,B,C] and inserting at 1 gives [A,D,B,C]. An index past
    // the end becomes the end.
    for (auto* list : {&model->rootFolder->icons, &model->dock}) {
      auto at = std::find(list->begin(), list->end(), icon);
      if (at == list->end()) continue;
      objc::Ref<SBIcon> moving = *at;
      list->erase(at);
      list->insert(list->begin() + static_cast<long>(std::min(index, list->size())), moving);
    }
  }
  objc::send(this, sel_setGrabbedIcon, nullptr);
  if (grabbed) objc::send(this, sel_relayout);
  return grabbed;
}

void SBIconController::deleteIcon(SBIcon* icon) {
  // Keeps a reference because removing the icon from the model may drop its last one while the
  // steps below still use it.
  objc::Ref<SBIcon> keep(icon);
  model->removeIcon(icon);
  if (auto* app = objc::cast<SBApplicationIcon>(icon))
    SBApplicationController::shared()->uninstall(app->application->bundleIdentifier);
  // Drops the cached views of this icon at every location.
  std::erase_if(iconViews_, [icon](const auto& entry) { return entry.first.first == icon; });
  objc::send(this, sel_relayout);
}

void SBIconController::setOpenFolder(SBFolder* folder) {
  // Asking for the folder that is already open, or for null when none is open, returns without a
  // relayout.
  if (openFolder.get() == folder) return;
  openFolder = folder;
  sb::layOutHomeScreen();
  objc::send(this, sel_hasOpenFolder);  // as SpringBoard asks while a folder opens or closes
}

objc::Class* SBIconController::cls() {
  static objc::Class* c =
      objc::defineClass<SBIconController>("SBIconController", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_sharedInstance, &Icons_sharedInstance);
        k->addMethod(sel_iconModel, &Icons_model);
        k->addMethod(sel_iconTapped, &Icons_iconTapped);
        k->addMethod(sel_openFolder_animated, &Icons_openFolder_animated);
        k->addMethod(sel_closeFolderAnimated, &Icons_closeFolderAnimated);
        k->addMethod(sel_openFolder, &Icons_openFolder);
        k->addMethod(sel_hasOpenFolder, &Icons_hasOpenFolder);
        k->addMethod(sel_relayout, &Icons_relayout);
        k->addMethod(sel_isEditing, &Icons_isEditing);
        k->addMethod(sel_setIsEditing, &Icons_setIsEditing);
        k->addMethod(sel_setGrabbedIcon, &Icons_setGrabbedIcon);
        k->addMethod(sel_grabbedIcon, &Icons_grabbedIcon);
        k->addMethod(sel_iconCloseBoxTapped, &Icons_iconCloseBoxTapped);
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Icons_alertView_clickedButtonAtIndex);
        k->addMethod(sel_iconViewDisplaysBadges, &Icons_iconViewDisplaysBadges);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconControllerRegistered = SBIconController::cls();
