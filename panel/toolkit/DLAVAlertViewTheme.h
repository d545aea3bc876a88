// The look of a themed alert: its panel, title, message, buttons, text fields
// and the backdrop behind it. Every alert starts with a copy of the one shared
// default theme; the default is read and replaced under a lock, and is handed
// out as a copy, so an alert's own changes never reach other alerts.
//
//   objc::Ref<DLAVAlertViewTheme> theme = DLAVAlertViewTheme::defaultTheme();   // a copy
//   theme->cornerRadius = 12;
//   objc::send(alert, sel_setTheme, theme.get());
//   DLAVAlertViewTheme::setDefaultTheme(theme);   // later alerts start from it
#pragma once

#include "platform/objc/runtime.h"
#include "platform/uikit/edge_insets.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_font.h"

class DLAVAlertViewButtonTheme;
class DLAVAlertViewTextFieldTheme;

// Class methods of DLAVAlertViewTheme, and the copy message of every theme.
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_defaultTheme{"defaultTheme"};
inline constexpr objc::Selector<void(objc::id)> sel_setDefaultTheme{"setDefaultTheme:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_copy{"copy"};

// The look of one line of text that a person touches: a button or a field.
class DLAVAlertViewTextControlTheme : public NSObject {
 public:
  static objc::Class* cls();

  double height = 44;
  objc::Ref<UIFont> font = UIFont::systemFont(17, false);
  objc::Ref<UIColor> textColor;
  long textAlignment = NSTextAlignmentCenter;
  objc::Ref<UIColor> backgroundColor;
  // A button's background while pressed, a field's while edited.
  objc::Ref<UIColor> highlightBackgroundColor;

  // A theme of the same class with the same settings.
  virtual objc::Ref<DLAVAlertViewTextControlTheme> copyTheme() const;

 protected:
  void copySettingsTo(DLAVAlertViewTextControlTheme& other) const;
};

class DLAVAlertViewButtonTheme : public DLAVAlertViewTextControlTheme {
 public:
  static objc::Class* cls();
  // The look of the buttons of the default theme; `primary` ones are bold.
  static objc::Ref<DLAVAlertViewButtonTheme> standard(bool primary);

  objc::Ref<UIColor> disabledTextColor;

  objc::Ref<DLAVAlertViewTextControlTheme> copyTheme() const override;
};

class DLAVAlertViewTextFieldTheme : public DLAVAlertViewTextControlTheme {
 public:
  static objc::Class* cls();
  static objc::Ref<DLAVAlertViewTextFieldTheme> standard();

  long borderStyle = UITextBorderStyleRoundedRect;

  objc::Ref<DLAVAlertViewTextControlTheme> copyTheme() const override;
};

class DLAVAlertViewTheme : public NSObject {
 public:
  static objc::Class* cls();

  // A copy of the shared default theme.
  static objc::Ref<DLAVAlertViewTheme> defaultTheme();
  // Replaces the shared default theme with a copy of `theme`.
  static void setDefaultTheme(const DLAVAlertViewTheme* theme);
  // The built-in settings, for the main screen's scale.
  static objc::Ref<DLAVAlertViewTheme> standard();

  objc::Ref<UIColor> backgroundColor;
  double cornerRadius = 0;
  double lineWidth = 0;  // the separator lines between parts of the alert
  objc::Ref<UIColor> lineColor;
  double borderWidth = 0;
  objc::Ref<UIColor> borderColor;  // null: no border

  UIEdgeInsets contentViewMargins;
  UIEdgeInsets titleMargins;
  objc::Ref<UIFont> titleFont;
  objc::Ref<UIColor> titleTextColor;
  long titleTextAlignment = NSTextAlignmentCenter;
  long titleLineBreakMode = NSLineBreakByWordWrapping;
  UIEdgeInsets messageMargins;
  objc::Ref<UIFont> messageFont;
  objc::Ref<UIColor> messageTextColor;
  long messageTextAlignment = NSTextAlignmentCenter;
  long messageLineBreakMode = NSLineBreakByWordWrapping;

  objc::Ref<UIColor> shadowColor;
  double shadowOpacity = 0;
  double shadowRadius = 0;
  CGSize shadowOffset;

  objc::Ref<DLAVAlertViewButtonTheme> buttonTheme;
  objc::Ref<DLAVAlertViewButtonTheme> primaryButtonTheme;
  objc::Ref<DLAVAlertViewTextFieldTheme> textFieldTheme;

  objc::Ref<UIColor> backdropColor;

  // An independent copy: the button and field themes are copied too.
  objc::Ref<DLAVAlertViewTheme> copy() const;
};
