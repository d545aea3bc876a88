#include "platform/springboard/sb_icon_view.h"

namespace {

objc::Ref<objc::Object> IconView_icon(objc::id self, objc::SEL) {
  return static_cast<SBIconView*>(self)->icon;
}
int IconView_location(objc::id self, objc::SEL) { return static_cast<SBIconView*>(self)->location; }

}  // namespace

objc::Ref<SBIconView> SBIconView::create(SBIcon* icon, int location) {
  auto view = objc::make<SBIconView>();
  objc::send(view, sel_initWithFrame, CGRect{0, 0, 76, 76});
  view->icon = icon;
  view->location = location;
  return view;
}

objc::Class* SBIconView::cls() {
  static objc::Class* c =
      objc::defineClass<SBIconView>("SBIconView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_icon, &IconView_icon);
        k->addMethod(sel_location, &IconView_location);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconViewRegistered = SBIconView::cls();
