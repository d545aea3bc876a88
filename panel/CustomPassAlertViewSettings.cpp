/*
 * Builds the panel's alerts as instances of a platform alert view subclass that is registered
 * under its own class name. make runs the alert initializer with an empty cancel title, so every
 * given button becomes an other button. makeSecretQuestion builds on make, then switches the style
 * to secure text input before it configures field 0, because that field exists only once the style
 * is set. errorAlertWithTitle is installed as a method on pages, so it takes the receiver and
 * selector like any method and ignores them.
 */
#include "panel/CustomPassAlertViewSettings.h"

objc::Ref<CustomPassAlertViewSettings> CustomPassAlertViewSettings::make(
    std::string title, std::string message, objc::id delegate, std::vector<std::string> buttons) {
  auto alert = objc::make<CustomPassAlertViewSettings>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles,
             std::move(title), std::move(message), delegate, std::string(), std::move(buttons));
  return alert;
}

objc::Ref<CustomPassAlertViewSettings> CustomPassAlertViewSettings::makeSecretQuestion(
    std::string title, std::string message, objc::id delegate, std::vector<std::string> buttons,
    std::string placeholder, long keyboardType) {
  auto alert = make(std::move(title), std::move(message), delegate, std::move(buttons));
  // The style has to change before textFieldAtIndex is called; in the default style the alert has
  // no field at index 0.
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  auto field = objc::send(alert, sel_textFieldAtIndex, 0L);
  objc::send(field, sel_setPlaceholder, std::move(placeholder));
  objc::send(field, sel_setKeyboardType, keyboardType);
  return alert;
}

void CustomPassAlertViewSettings::errorAlertWithTitle(objc::id, objc::SEL, std::string message,
                                                      std::string title) {
  objc::send(make(std::move(title), std::move(message), nullptr, {"Dismiss"}), sel_show);
}

objc::Class* CustomPassAlertViewSettings::cls() {
  static objc::Class* c = objc::defineClass<CustomPassAlertViewSettings>(
      "CustomPassAlertViewSettings", UIAlertView::cls());
  return c;
}

// Calling cls() during static initialization defines and registers the class when the program
// loads rather than on first use.
[[maybe_unused]] static objc::Class* const kCustomPassAlertViewSettingsRegistered =
    CustomPassAlertViewSettings::cls();
