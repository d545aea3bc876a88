/*
 * Gives UINavigationItem getter and setter messages for its title and its two bar button items.
 * They read and write the public fields directly, and the navigation bar reads those fields when
 * it lays out.
 */
#include "platform/uikit/ui_navigation_item.h"

#include "platform/uikit/ui_bar_button_item.h"

namespace {

UINavigationItem* asItem(objc::id self) { return static_cast<UINavigationItem*>(self); }

std::string NavItem_title(objc::id self, objc::SEL) { return asItem(self)->title; }
void NavItem_setTitle(objc::id self, objc::SEL, std::string title) {
  asItem(self)->title = std::move(title);
}
objc::Ref<objc::Object> NavItem_left(objc::id self, objc::SEL) {
  return asItem(self)->leftBarButtonItem;
}
void NavItem_setLeft(objc::id self, objc::SEL, objc::id item) {
  // Only a UIBarButtonItem is stored; any other object stores null and so clears that side. The
  // same holds for the right side.
  asItem(self)->leftBarButtonItem = objc::cast<UIBarButtonItem>(item);
}
objc::Ref<objc::Object> NavItem_right(objc::id self, objc::SEL) {
  return asItem(self)->rightBarButtonItem;
}
void NavItem_setRight(objc::id self, objc::SEL, objc::id item) {
  asItem(self)->rightBarButtonItem = objc::cast<UIBarButtonItem>(item);
}

}  // namespace

// Defines the class once and registers the six accessor messages.
objc::Class* UINavigationItem::cls() {
  static objc::Class* c =
      objc::defineClass<UINavigationItem>("UINavigationItem", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_title, &NavItem_title);
        k->addMethod(sel_setTitle, &NavItem_setTitle);
        k->addMethod(sel_leftBarButtonItem, &NavItem_left);
        k->addMethod(sel_setLeftBarButtonItem, &NavItem_setLeft);
        k->addMethod(sel_rightBarButtonItem, &NavItem_right);
        k->addMethod(sel_setRightBarButtonItem, &NavItem_setRight);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUINavigationItemRegistered = UINavigationItem::cls();
