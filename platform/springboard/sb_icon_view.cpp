#include "platform/springboard/sb_icon_view.h"

#include "platform/uikit/touch_selectors.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"

namespace {

objc::Ref<objc::Object> IconView_icon(objc::id self, objc::SEL) {
  return static_cast<SBIconView*>(self)->icon;
}
int IconView_location(objc::id self, objc::SEL) { return static_cast<SBIconView*>(self)->location; }

void IconView_touchesBegan(objc::id, objc::SEL, objc::id, objc::id) {}

void IconView_touchesEnded(objc::id self, objc::SEL, objc::id touch, objc::id) {
  const CGPoint at = objc::send(touch, sel_locationInView, self);
  if (!objc::send(self, sel_pointInside_withEvent, at, nullptr)) return;
  objc::send(static_cast<SBIconView*>(self)->delegate.lock(), sel_iconTapped, self);
}

// What the icon's picture is called: a folder's, or the application's or web clip's.
std::string pictureName(SBIcon* icon) {
  if (objc::send(icon, sel_isFolderIcon)) return "folder icon";
  return "icon of " + objc::send(icon, sel_leafIdentifier);
}

}  // namespace

objc::Ref<SBIconView> SBIconView::create(SBIcon* icon, int location) {
  auto view = objc::make<SBIconView>();
  objc::send(view, sel_initWithFrame, CGRect{0, 0, kSize.width, kSize.height});
  view->icon = icon;
  view->location = location;
  auto picture = objc::make<UIImageView>();
  objc::send(picture, sel_initWithFrame, CGRect{0, 0, kImageSize, kImageSize});
  objc::send(picture, sel_setImage, UIImage::named(pictureName(icon)).get());
  objc::send(view, sel_addSubview, picture.get());
  auto name = objc::make<UILabel>();
  objc::send(name, sel_initWithFrame, CGRect{0, kImageSize, kImageSize, kLabelHeight});
  objc::send(name, sel_setText, objc::send(icon, sel_displayName));
  objc::send(name, sel_setFont, UIFont::systemFont(12, false).get());
  objc::send(name, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(view, sel_addSubview, name.get());
  return view;
}

objc::Class* SBIconView::cls() {
  static objc::Class* c =
      objc::defineClass<SBIconView>("SBIconView", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_icon, &IconView_icon);
        k->addMethod(sel_location, &IconView_location);
        k->addMethod(sel_touchesBegan_withEvent, &IconView_touchesBegan);
        k->addMethod(sel_touchesEnded_withEvent, &IconView_touchesEnded);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBIconViewRegistered = SBIconView::cls();
