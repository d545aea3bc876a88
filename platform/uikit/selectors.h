// The messages the UIKit stand-in's classes answer, with their signatures.
// Code outside a class sends these through objc::send, so a hook sees every call.
//
//   auto alert = objc::make<UIAlertView>();
//   objc::send(alert, sel_init);
//   objc::send(alert, sel_setTitle, std::string("Photos"));
//   long cancel = objc::send(alert, sel_addButtonWithTitle, std::string("Cancel"));  // 0
//   objc::send(alert, sel_show);
//
// Conventions: an object result is a strong objc::Ref (null for nil), an object
// argument a plain objc::id; text is std::string (empty where the platform
// gives nil); NSInteger is long, BOOL bool, CGFloat double; an NSArray is an
// ns::Array whose values hold the objects.
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"

// NSObject-level.
inline constexpr objc::Selector<objc::id()> sel_init{"init"};
// Class method of every singleton (SpringBoard's controllers, LAActivator).
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_sharedInstance{"sharedInstance"};

// UIView
inline constexpr objc::Selector<objc::id(CGRect)> sel_initWithFrame{"initWithFrame:"};
inline constexpr objc::Selector<CGRect()> sel_frame{"frame"};
inline constexpr objc::Selector<void(CGRect)> sel_setFrame{"setFrame:"};
inline constexpr objc::Selector<long()> sel_tag{"tag"};
inline constexpr objc::Selector<void(long)> sel_setTag{"setTag:"};
inline constexpr objc::Selector<double()> sel_alpha{"alpha"};
inline constexpr objc::Selector<void(double)> sel_setAlpha{"setAlpha:"};
inline constexpr objc::Selector<bool()> sel_isHidden{"isHidden"};
inline constexpr objc::Selector<void(bool)> sel_setHidden{"setHidden:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_backgroundColor{"backgroundColor"};
inline constexpr objc::Selector<void(objc::id)> sel_setBackgroundColor{"setBackgroundColor:"};
inline constexpr objc::Selector<ns::Array()> sel_subviews{"subviews"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_superview{"superview"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_window{"window"};
inline constexpr objc::Selector<void(objc::id)> sel_addSubview{"addSubview:"};
inline constexpr objc::Selector<void(objc::id, long)> sel_insertSubview_atIndex{
    "insertSubview:atIndex:"};
inline constexpr objc::Selector<void()> sel_removeFromSuperview{"removeFromSuperview"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(long)> sel_viewWithTag{"viewWithTag:"};

// UIWindow
inline constexpr objc::Selector<void()> sel_makeKeyAndVisible{"makeKeyAndVisible"};
inline constexpr objc::Selector<bool()> sel_isKeyWindow{"isKeyWindow"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_rootViewController{
    "rootViewController"};
inline constexpr objc::Selector<void(objc::id)> sel_setRootViewController{"setRootViewController:"};

// UIApplication
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_sharedApplication{
    "sharedApplication"};  // class method
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_keyWindow{"keyWindow"};
inline constexpr objc::Selector<ns::Array()> sel_windows{"windows"};

// UIColor (class methods)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_blackColor{"blackColor"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_whiteColor{"whiteColor"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_clearColor{"clearColor"};

// Shared by UIAlertView and UITextField.
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_delegate{"delegate"};
inline constexpr objc::Selector<void(objc::id)> sel_setDelegate{"setDelegate:"};

// UIAlertView
inline constexpr objc::Selector<objc::id(std::string, std::string, objc::id, std::string,
                                         std::vector<std::string>)>
    sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles{
        "initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:"};
inline constexpr objc::Selector<std::string()> sel_title{"title"};
inline constexpr objc::Selector<void(std::string)> sel_setTitle{"setTitle:"};
inline constexpr objc::Selector<std::string()> sel_message{"message"};
inline constexpr objc::Selector<void(std::string)> sel_setMessage{"setMessage:"};
inline constexpr objc::Selector<long(std::string)> sel_addButtonWithTitle{"addButtonWithTitle:"};
inline constexpr objc::Selector<std::string(long)> sel_buttonTitleAtIndex{"buttonTitleAtIndex:"};
inline constexpr objc::Selector<long()> sel_numberOfButtons{"numberOfButtons"};
inline constexpr objc::Selector<long()> sel_cancelButtonIndex{"cancelButtonIndex"};
inline constexpr objc::Selector<void(long)> sel_setCancelButtonIndex{"setCancelButtonIndex:"};
inline constexpr objc::Selector<long()> sel_alertViewStyle{"alertViewStyle"};
inline constexpr objc::Selector<void(long)> sel_setAlertViewStyle{"setAlertViewStyle:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(long)> sel_textFieldAtIndex{
    "textFieldAtIndex:"};
inline constexpr objc::Selector<void()> sel_show{"show"};
inline constexpr objc::Selector<void(long, bool)> sel_dismissWithClickedButtonIndex_animated{
    "dismissWithClickedButtonIndex:animated:"};
inline constexpr objc::Selector<bool()> sel_isVisible{"isVisible"};

// UIAlertViewDelegate (optional methods: sent only when the delegate answers them)
inline constexpr objc::Selector<void(objc::id, long)> sel_alertView_clickedButtonAtIndex{
    "alertView:clickedButtonAtIndex:"};
inline constexpr objc::Selector<void(objc::id, long)> sel_alertView_willDismissWithButtonIndex{
    "alertView:willDismissWithButtonIndex:"};
inline constexpr objc::Selector<void(objc::id, long)> sel_alertView_didDismissWithButtonIndex{
    "alertView:didDismissWithButtonIndex:"};

// UITextField
inline constexpr objc::Selector<std::string()> sel_text{"text"};
inline constexpr objc::Selector<void(std::string)> sel_setText{"setText:"};
inline constexpr objc::Selector<std::string()> sel_placeholder{"placeholder"};
inline constexpr objc::Selector<void(std::string)> sel_setPlaceholder{"setPlaceholder:"};
inline constexpr objc::Selector<long()> sel_keyboardType{"keyboardType"};
inline constexpr objc::Selector<void(long)> sel_setKeyboardType{"setKeyboardType:"};
inline constexpr objc::Selector<bool()> sel_isSecureTextEntry{"isSecureTextEntry"};
inline constexpr objc::Selector<void(bool)> sel_setSecureTextEntry{"setSecureTextEntry:"};
// UIKeyInput: what the keyboard sends for one keystroke.
inline constexpr objc::Selector<void(std::string)> sel_insertText{"insertText:"};
inline constexpr objc::Selector<void()> sel_deleteBackward{"deleteBackward"};

// UITextFieldDelegate (optional)
inline constexpr objc::Selector<bool(objc::id, NSRange, std::string)>
    sel_textField_shouldChangeCharactersInRange_replacementString{
        "textField:shouldChangeCharactersInRange:replacementString:"};

// Values of the platform's enumerations.
inline constexpr long UIAlertViewStyleDefault = 0;
inline constexpr long UIAlertViewStyleSecureTextInput = 1;
inline constexpr long UIAlertViewStylePlainTextInput = 2;
inline constexpr long UIAlertViewStyleLoginAndPasswordInput = 3;
inline constexpr long UIKeyboardTypeDefault = 0;
inline constexpr long UIKeyboardTypeNumberPad = 4;

// A table view, a text field or SpringBoard's icon controller: whether it
// is being edited.
inline constexpr objc::Selector<bool()> sel_isEditing{"isEditing"};
