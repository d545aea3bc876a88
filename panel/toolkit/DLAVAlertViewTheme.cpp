/*
 * Builds the standard alert look, copies themes and keeps the one shared default, and registers
 * the four theme classes with the runtime. A theme copy shares its fonts and colours but makes new
 * button and text field themes, each through its own virtual copyTheme so it keeps its class.
 * defaultTheme makes the shared default lazily and both it and setDefaultTheme work under one
 * lock, always moving copies in and out. The copy and class messages registered here only forward
 * to these C++ methods.
 */
#include "panel/toolkit/DLAVAlertViewTheme.h"

#include <mutex>

#include "platform/uikit/ui_screen.h"

namespace {

objc::Ref<UIColor> asColor(const objc::Ref<objc::Object>& object) {
  return objc::Ref<UIColor>(objc::cast<UIColor>(object.get()));
}
objc::Ref<UIColor> white(double white, double alpha) {
  return asColor(objc::send(UIColor::cls(), sel_colorWithWhite_alpha, white, alpha));
}
objc::Ref<UIColor> black(double alpha) { return white(0, alpha); }
objc::Ref<UIColor> clear() { return asColor(objc::send(UIColor::cls(), sel_clearColor)); }
objc::Ref<UIColor> darkText() { return asColor(objc::send(UIColor::cls(), sel_darkTextColor)); }
objc::Ref<UIColor> withAlpha(const objc::Ref<UIColor>& color, double alpha) {
  return asColor(objc::send(color, sel_colorWithAlphaComponent, alpha));
}
objc::Ref<UIFont> systemFont(double size, bool bold) {
  auto made =
      objc::send(UIFont::cls(), bold ? sel_boldSystemFontOfSize : sel_systemFontOfSize, size);
  return objc::Ref<UIFont>(objc::cast<UIFont>(made.get()));
}

// The tint of the buttons' titles.
objc::Ref<UIColor> buttonTint() {
  return asColor(objc::send(UIColor::cls(), sel_colorWithHue_saturation_brightness_alpha, 0.61,
                            0.92, 0.97, 1.0));
}

// The shared default, made on first use.
std::mutex& defaultLock() {
  // The lock and the default are made with new and never destroyed, so code that runs during
  // program exit never touches an already destroyed object.
  static auto* lock = new std::mutex;
  return *lock;
}
objc::Ref<DLAVAlertViewTheme>& sharedDefault() {
  static auto* theme = new objc::Ref<DLAVAlertViewTheme>;
  return *theme;
}

// A null theme stays null. The virtual copyTheme makes an object of the same class as the
// original, which makes the static_cast valid; leak and adopt pass its one reference from the
// base-typed Ref to a T-typed one.
template <typename T>
objc::Ref<T> copyOf(const objc::Ref<T>& theme) {
  if (!theme) return nullptr;
  return objc::Ref<T>::adopt(static_cast<T*>(theme->copyTheme().leak()));
}

// The copy message on any text control theme reaches the virtual copyTheme, so a button or field
// theme sent copy still yields its own class.
objc::Ref<objc::Object> ControlTheme_copy(objc::id self, objc::SEL) {
  return static_cast<DLAVAlertViewTextControlTheme*>(self)->copyTheme();
}
objc::Ref<objc::Object> Theme_copy(objc::id self, objc::SEL) {
  return static_cast<DLAVAlertViewTheme*>(self)->copy();
}
objc::Ref<objc::Object> Theme_defaultTheme(objc::id, objc::SEL) {
  return DLAVAlertViewTheme::defaultTheme();
}
// setDefaultTheme does nothing with a null theme, so the default stays as it was.
void Theme_setDefaultTheme(objc::id, objc::SEL, objc::id theme) {
  DLAVAlertViewTheme::setDefaultTheme(objc::cast<DLAVAlertViewTheme>(theme));
}

}  // namespace

// --- Text controls

void DLAVAlertViewTextControlTheme::copySettingsTo(DLAVAlertViewTextControlTheme& other) const {
  // Only the settings every text control theme has; each subclass's copyTheme adds its own field
  // after this call.
  other.height = height;
  other.font = font;  // fonts and colours never change: sharing them is copying them
  other.textColor = textColor;
  other.textAlignment = textAlignment;
  other.backgroundColor = backgroundColor;
  other.highlightBackgroundColor = highlightBackgroundColor;
}

objc::Ref<DLAVAlertViewTextControlTheme> DLAVAlertViewTextControlTheme::copyTheme() const {
  auto theme = objc::make<DLAVAlertViewTextControlTheme>();
  copySettingsTo(*theme);
  return theme;
}

// Primary and plain buttons differ only in the bold font; both use the button tint and the same
// height and colours.
objc::Ref<DLAVAlertViewButtonTheme> DLAVAlertViewButtonTheme::standard(bool primary) {
  auto theme = objc::make<DLAVAlertViewButtonTheme>();
  theme->height = 44;
  theme->font = systemFont(17, primary);
  theme->textColor = buttonTint();
  theme->disabledTextColor = white(0.55, 1);
  theme->textAlignment = NSTextAlignmentCenter;
  theme->backgroundColor = clear();
  theme->highlightBackgroundColor = black(0.1);
  return theme;
}

objc::Ref<DLAVAlertViewTextControlTheme> DLAVAlertViewButtonTheme::copyTheme() const {
  auto theme = objc::make<DLAVAlertViewButtonTheme>();
  copySettingsTo(*theme);
  theme->disabledTextColor = disabledTextColor;
  return theme;
}

objc::Ref<DLAVAlertViewTextFieldTheme> DLAVAlertViewTextFieldTheme::standard() {
  auto theme = objc::make<DLAVAlertViewTextFieldTheme>();
  theme->height = 33;
  theme->font = systemFont(17, false);
  theme->textColor = darkText();
  theme->textAlignment = NSTextAlignmentCenter;
  theme->borderStyle = UITextBorderStyleRoundedRect;
  theme->backgroundColor = clear();
  // The editing background of a field is the button tint at one tenth opacity.
  theme->highlightBackgroundColor = withAlpha(buttonTint(), 0.1);
  return theme;
}

objc::Ref<DLAVAlertViewTextControlTheme> DLAVAlertViewTextFieldTheme::copyTheme() const {
  auto theme = objc::make<DLAVAlertViewTextFieldTheme>();
  copySettingsTo(*theme);
  theme->borderStyle = borderStyle;
  return theme;
}

// --- The alert

objc::Ref<DLAVAlertViewTheme> DLAVAlertViewTheme::standard() {
  auto theme = objc::make<DLAVAlertViewTheme>();
  theme->backgroundColor = white(0.9, 1);
  theme->cornerRadius = 8;
  const double scale = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_scale);
  // One device pixel in points: 0.5 on a screen of scale 2, about 0.33 at scale 3; a scale of zero
  // or below counts as 1 so the width never divides by zero.
  theme->lineWidth = 1 / (scale > 0 ? scale : 1);  // one device pixel
  theme->lineColor = black(0.15);
  theme->borderWidth = 0;
  theme->borderColor = nullptr;

  theme->contentViewMargins = {.top = 0, .left = 10, .bottom = 10, .right = 10};
  theme->titleMargins = {.top = 18, .left = 10, .bottom = 15, .right = 10};
  theme->titleFont = systemFont(17, true);
  theme->titleTextColor = darkText();
  theme->titleTextAlignment = NSTextAlignmentCenter;
  theme->titleLineBreakMode = NSLineBreakByWordWrapping;
  // The negative top margin pulls the message up toward the title; placeLabel keeps the label from
  // going above the alert's top edge when there is no title.
  theme->messageMargins = {.top = -5, .left = 10, .bottom = 18, .right = 10};
  theme->messageFont = systemFont(15, false);
  theme->messageTextColor = darkText();
  theme->messageTextAlignment = NSTextAlignmentCenter;
  theme->messageLineBreakMode = NSLineBreakByWordWrapping;

  theme->shadowColor = black(1);
  theme->shadowOpacity = 0.5;
  theme->shadowRadius = 20;
  theme->shadowOffset = {0, 0};

  theme->buttonTheme = DLAVAlertViewButtonTheme::standard(false);
  theme->primaryButtonTheme = DLAVAlertViewButtonTheme::standard(true);
  theme->textFieldTheme = DLAVAlertViewTextFieldTheme::standard();
  theme->backdropColor = black(0.4);
  return theme;
}

// Fonts, colours and numbers are shared or copied as values, but the three control themes are new
// objects, so setting copy->buttonTheme->height leaves the original's buttons untouched.
objc::Ref<DLAVAlertViewTheme> DLAVAlertViewTheme::copy() const {
  auto theme = objc::make<DLAVAlertViewTheme>();
  theme->backgroundColor = backgroundColor;
  theme->cornerRadius = cornerRadius;
  theme->lineWidth = lineWidth;
  theme->lineColor = lineColor;
  theme->borderWidth = borderWidth;
  theme->borderColor = borderColor;
  theme->contentViewMargins = contentViewMargins;
  theme->titleMargins = titleMargins;
  theme->titleFont = titleFont;
  theme->titleTextColor = titleTextColor;
  theme->titleTextAlignment = titleTextAlignment;
  theme->titleLineBreakMode = titleLineBreakMode;
  theme->messageMargins = messageMargins;
  theme->messageFont = messageFont;
  theme->messageTextColor = messageTextColor;
  theme->messageTextAlignment = messageTextAlignment;
  theme->messageLineBreakMode = messageLineBreakMode;
  theme->shadowColor = shadowColor;
  theme->shadowOpacity = shadowOpacity;
  theme->shadowRadius = shadowRadius;
  theme->shadowOffset = shadowOffset;
  theme->buttonTheme = copyOf(buttonTheme);
  theme->primaryButtonTheme = copyOf(primaryButtonTheme);
  theme->textFieldTheme = copyOf(textFieldTheme);
  theme->backdropColor = backdropColor;
  return theme;
}

objc::Ref<DLAVAlertViewTheme> DLAVAlertViewTheme::defaultTheme() {
  std::lock_guard<std::mutex> hold(defaultLock());
  // The standard theme is built the first time any caller asks, under the lock, so two first
  // callers cannot both build it.
  if (!sharedDefault()) sharedDefault() = standard();
  // Callers always get their own copy, so changes they make never reach the default or other
  // alerts.
  return sharedDefault()->copy();
}

void DLAVAlertViewTheme::setDefaultTheme(const DLAVAlertViewTheme* theme) {
  if (!theme) return;
  // The copy is made before the lock is taken, so the lock covers only the swap, and later changes
  // to the caller's theme do not reach the default.
  objc::Ref<DLAVAlertViewTheme> kept = theme->copy();
  std::lock_guard<std::mutex> hold(defaultLock());
  sharedDefault() = std::move(kept);
}

// --- Classes

objc::Class* DLAVAlertViewTextControlTheme::cls() {
  // Only the base text control class gets the copy method; the button and field theme classes
  // inherit it from here.
  static objc::Class* c = objc::defineClass<DLAVAlertViewTextControlTheme>(
      "DLAVAlertViewTextControlTheme", NSObject::cls(),
      [](objc::Class* k) { k->addMethod(sel_copy, &ControlTheme_copy); });
  return c;
}

objc::Class* DLAVAlertViewButtonTheme::cls() {
  static objc::Class* c = objc::defineClass<DLAVAlertViewButtonTheme>(
      "DLAVAlertViewButtonTheme", DLAVAlertViewTextControlTheme::cls());
  return c;
}

objc::Class* DLAVAlertViewTextFieldTheme::cls() {
  static objc::Class* c = objc::defineClass<DLAVAlertViewTextFieldTheme>(
      "DLAVAlertViewTextFieldTheme", DLAVAlertViewTextControlTheme::cls());
  return c;
}

objc::Class* DLAVAlertViewTheme::cls() {
  static objc::Class* c = objc::defineClass<DLAVAlertViewTheme>(
      "DLAVAlertViewTheme", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_copy, &Theme_copy);
        k->addClassMethod(sel_defaultTheme, &Theme_defaultTheme);
        k->addClassMethod(sel_setDefaultTheme, &Theme_setDefaultTheme);
      });
  return c;
}

// Registering these at static initialisation also registers the text control theme class, as the
// superclass of two of them.
[[maybe_unused]] static objc::Class* const kDLAVAlertViewThemeRegistered[] = {
    DLAVAlertViewTheme::cls(), DLAVAlertViewButtonTheme::cls(), DLAVAlertViewTextFieldTheme::cls()};
