/*
 * Defines a runtime subclass of UIAlertView that adds no methods, registered when the module
 * loads.
 */
#include "springboard/custom_pass_alert_view.h"

objc::Class* CustomPassAlertView::cls() {
  static objc::Class* c =
      objc::defineClass<CustomPassAlertView>("CustomPassAlertView", UIAlertView::cls());
  return c;
}

[[maybe_unused]] static objc::Class* const kCustomPassAlertViewRegistered =
    CustomPassAlertView::cls();
