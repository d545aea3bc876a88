// The messages of the UIKit stand-in's controller-level classes: view
// controllers, navigation, bar buttons, tables and cells, the progress panel,
// the device and screen, fonts, the responder chain and view drawing. Same
// conventions as selectors.h (object results are strong refs, object
// arguments plain ids, text std::string).
//
//   auto nav = objc::make<UINavigationController>();
//   objc::send(nav, sel_initWithRootViewController, root.get());
//   objc::send(nav, sel_pushViewController_animated, page.get(), true);
//   auto top = objc::send(nav, sel_topViewController);     // page
//   auto device = objc::send(UIDevice::cls(), sel_currentDevice);
//   objc::send(device, sel_model);                          // "iPhone"
#pragma once

#include <functional>
#include <string>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/index_path.h"
#include "platform/uikit/selectors.h"

// A block run when a presentation or dismissal has finished; may be empty.
using UICompletion = std::function<void()>;

// UIResponder, answered by every view.
inline constexpr objc::Selector<bool()> sel_becomeFirstResponder{"becomeFirstResponder"};
inline constexpr objc::Selector<bool()> sel_resignFirstResponder{"resignFirstResponder"};
inline constexpr objc::Selector<bool()> sel_isFirstResponder{"isFirstResponder"};
// Ends the editing of the first responder inside the view; returns whether it did.
inline constexpr objc::Selector<bool(bool)> sel_endEditing{"endEditing:"};

// UIView geometry and drawing, answered by every view.
inline constexpr objc::Selector<CGRect()> sel_bounds{"bounds"};
inline constexpr objc::Selector<CGPoint()> sel_center{"center"};
inline constexpr objc::Selector<void(CGPoint)> sel_setCenter{"setCenter:"};
inline constexpr objc::Selector<void()> sel_setNeedsDisplay{"setNeedsDisplay"};
inline constexpr objc::Selector<void(CGRect)> sel_drawRect{"drawRect:"};
inline constexpr objc::Selector<void(objc::id)> sel_bringSubviewToFront{"bringSubviewToFront:"};

// UIViewController
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_view{"view"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_navigationItem{"navigationItem"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_navigationController{
    "navigationController"};
inline constexpr objc::Selector<void(bool)> sel_viewWillAppear{"viewWillAppear:"};
inline constexpr objc::Selector<void(bool)> sel_viewWillDisappear{"viewWillDisappear:"};
// Sent once the page has come on screen / has left it.
inline constexpr objc::Selector<void(bool)> sel_viewDidAppear{"viewDidAppear:"};
inline constexpr objc::Selector<void(bool)> sel_viewDidDisappear{"viewDidDisappear:"};
// Sent before the interface turns, with the new interface orientation and how
// long the turn lasts (the status bar already reports the new orientation).
inline constexpr objc::Selector<void(long, double)> sel_willRotateToInterfaceOrientation_duration{
    "willRotateToInterfaceOrientation:duration:"};
inline constexpr objc::Selector<void(objc::id, bool, UICompletion)>
    sel_presentViewController_animated_completion{"presentViewController:animated:completion:"};
inline constexpr objc::Selector<void(bool, UICompletion)>
    sel_dismissViewControllerAnimated_completion{"dismissViewControllerAnimated:completion:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_presentedViewController{
    "presentedViewController"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_presentingViewController{
    "presentingViewController"};

// UINavigationController
inline constexpr objc::Selector<objc::id(objc::id)> sel_initWithRootViewController{
    "initWithRootViewController:"};
inline constexpr objc::Selector<void(objc::id, bool)> sel_pushViewController_animated{
    "pushViewController:animated:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(bool)> sel_popViewControllerAnimated{
    "popViewControllerAnimated:"};
inline constexpr objc::Selector<ns::Array(bool)> sel_popToRootViewControllerAnimated{
    "popToRootViewControllerAnimated:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_topViewController{
    "topViewController"};
inline constexpr objc::Selector<ns::Array()> sel_viewControllers{"viewControllers"};

// UINavigationItem (its title: sel_title / sel_setTitle)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_leftBarButtonItem{
    "leftBarButtonItem"};
inline constexpr objc::Selector<void(objc::id)> sel_setLeftBarButtonItem{"setLeftBarButtonItem:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_rightBarButtonItem{
    "rightBarButtonItem"};
inline constexpr objc::Selector<void(objc::id)> sel_setRightBarButtonItem{"setRightBarButtonItem:"};

// UIBarButtonItem. The action names a message of the target taking no
// argument ("save") or the item ("save:").
inline constexpr objc::Selector<objc::id(std::string, long, objc::id, std::string)>
    sel_initWithTitle_style_target_action{"initWithTitle:style:target:action:"};
inline constexpr objc::Selector<long()> sel_style{"style"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_target{"target"};
inline constexpr objc::Selector<std::string()> sel_action{"action"};

// UITableView
inline constexpr objc::Selector<objc::id(CGRect, long)> sel_initWithFrame_style{
    "initWithFrame:style:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(NSIndexPath)> sel_cellForRowAtIndexPath{
    "cellForRowAtIndexPath:"};
inline constexpr objc::Selector<long()> sel_numberOfSections{"numberOfSections"};
inline constexpr objc::Selector<long(long)> sel_numberOfRowsInSection{"numberOfRowsInSection:"};
inline constexpr objc::Selector<CGPoint()> sel_contentOffset{"contentOffset"};
inline constexpr objc::Selector<void(CGPoint)> sel_setContentOffset{"setContentOffset:"};
// The table's delegate is told when a person taps a row (delegate: sel_delegate / sel_setDelegate).
inline constexpr objc::Selector<void(objc::id, NSIndexPath)> sel_tableView_didSelectRowAtIndexPath{
    "tableView:didSelectRowAtIndexPath:"};

// UITableViewCell
inline constexpr objc::Selector<objc::id(long, std::string)> sel_initWithStyle_reuseIdentifier{
    "initWithStyle:reuseIdentifier:"};

// UIProgressHUD (its text: sel_text / sel_setText)
inline constexpr objc::Selector<void(objc::id)> sel_showInView{"showInView:"};
inline constexpr objc::Selector<void()> sel_done{"done"};
inline constexpr objc::Selector<void()> sel_hide{"hide"};

// UIDevice
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_currentDevice{
    "currentDevice"};  // class method
inline constexpr objc::Selector<std::string()> sel_model{"model"};
inline constexpr long UIUserInterfaceIdiomPhone = 0;
inline constexpr long UIUserInterfaceIdiomPad = 1;
inline constexpr objc::Selector<long()> sel_userInterfaceIdiom{"userInterfaceIdiom"};
inline constexpr objc::Selector<std::string()> sel_name{"name"};
inline constexpr objc::Selector<std::string()> sel_systemVersion{"systemVersion"};

// UIScreen (its bounds: sel_bounds)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_mainScreen{
    "mainScreen"};  // class method
inline constexpr objc::Selector<CGRect()> sel_applicationFrame{"applicationFrame"};

// UIFont
inline constexpr objc::Selector<objc::Ref<objc::Object>(double)> sel_boldSystemFontOfSize{
    "boldSystemFontOfSize:"};  // class method
inline constexpr objc::Selector<objc::Ref<objc::Object>(double)> sel_systemFontOfSize{
    "systemFontOfSize:"};  // class method
inline constexpr objc::Selector<double()> sel_pointSize{"pointSize"};
inline constexpr objc::Selector<double()> sel_lineHeight{"lineHeight"};

// Values of the platform's enumerations.
inline constexpr long UIBarButtonItemStylePlain = 0;
inline constexpr long UIBarButtonItemStyleBordered = 1;
inline constexpr long UIBarButtonItemStyleDone = 2;
inline constexpr long UITableViewStylePlain = 0;
inline constexpr long UITableViewStyleGrouped = 1;
inline constexpr long UITableViewCellStyleDefault = 0;
inline constexpr long UITableViewCellStyleValue1 = 1;
inline constexpr long UIKeyboardTypeASCIICapable = 1;
inline constexpr long UITextAutocapitalizationTypeNone = 0;
inline constexpr long UITextAutocapitalizationTypeWords = 1;
inline constexpr long UITextAutocapitalizationTypeSentences = 2;
inline constexpr long UITextAutocapitalizationTypeAllCharacters = 3;
inline constexpr long UITextAutocorrectionTypeDefault = 0;
inline constexpr long UITextAutocorrectionTypeNo = 1;
inline constexpr long UITextAutocorrectionTypeYes = 2;
inline constexpr long NSLineBreakByWordWrapping = 0;
inline constexpr long NSTextAlignmentLeft = 0;
inline constexpr long NSTextAlignmentCenter = 1;
