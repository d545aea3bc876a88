#include "platform/springboard/sb_icon_controller.h"

#include "platform/springboard/home_screen_view.h"

namespace {

SBIconController* asController(objc::id self) { return static_cast<SBIconController*>(self); }

objc::Ref<objc::Object> Icons_sharedInstance(objc::id, objc::SEL) {
  return objc::Ref<objc::Object>(SBIconController::shared());
}
objc::Ref<objc::Object> Icons_model(objc::id self, objc::SEL) { return asController(self)->model; }

void Icons_iconTapped(objc::id, objc::SEL, objc::id iconView) {
  auto icon = objc::send(iconView, sel_icon);
  if (!icon) return;
  auto ui = objc::send(objc::getClass("SBUIController"), sel_sharedInstance);
  objc::send(ui, sel_launchIcon_fromLocation, icon.get(), objc::send(iconView, sel_location));
}

void Icons_openFolder_animated(objc::id self, objc::SEL, objc::id folder, bool) {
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
  sb::layOutHomeScreen();
}

}  // namespace

SBIconController* SBIconController::shared() {
  static objc::Ref<SBIconController> controller = objc::make<SBIconController>();
  return controller.get();
}

SBIconView* SBIconController::iconViewFor(SBIcon* icon, int location) {
  auto& view = iconViews_[{icon, location}];
  if (!view) {
    view = SBIconView::create(icon, location);
    view->delegate = this;
  }
  return view.get();
}

void SBIconController::setOpenFolder(SBFolder* folder) {
  openFolder = folder;
  sb::layOutHomeScreen();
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
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconControllerRegistered = SBIconController::cls();
