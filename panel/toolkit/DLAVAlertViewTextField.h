// The text field of a themed alert: a UITextField that tells its alert about
// every edit (so the alert can enable its buttons), carries its return key
// and its look, and shows the editing background while it has the keyboard.
//
//   auto field = DLAVAlertViewTextField::make(alert);
//   field->applyTheme(*alert->theme->textFieldTheme);
//   field->returnKeyType = UIReturnKeyDone;
#pragma once

#include "panel/toolkit/DLAVAlertViewTheme.h"
#include "platform/uikit/ui_text_field.h"

class DLAVAlertView;

class DLAVAlertViewTextField : public UITextField {
 public:
  static objc::Class* cls();
  static objc::Ref<DLAVAlertViewTextField> make(DLAVAlertView* alert);

  objc::WeakPtr<DLAVAlertView> alert;
  long returnKeyType = UIReturnKeyDefault;
  objc::Ref<UIFont> font;
  objc::Ref<UIColor> textColor;
  long textAlignment = NSTextAlignmentLeft;
  long borderStyle = UITextBorderStyleNone;
  objc::Ref<objc::Object> normalBackgroundColor;
  objc::Ref<objc::Object> editingBackgroundColor;

  void applyTheme(const DLAVAlertViewTextFieldTheme& theme);
};
