// UIActionSheet: a modal list of buttons with a title, rising from the bottom
// of a view. Buttons are numbered in the order they were added: cancel first
// when given at init, then destructive, then the others. A shown sheet is
// held by the window system until it is dismissed.
//
//   auto sheet = objc::make<UIActionSheet>();
//   objc::send(sheet,
//   sel_initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles,
//              std::string("Would you like to lock Mail?"), page, std::string(), std::string(),
//              std::vector<std::string>{"Lock", "Cancel"});
//   objc::send(sheet, sel_showInView, page->view.get());
//   UIActionSheet::visibleSheet()->tapButton(0);   // a person taps "Lock"
//
// A person's tap sends actionSheet:clickedButtonAtIndex: to the (weak)
// delegate, then dismisses; dismissWithClickedButtonIndex:animated: sent by
// code dismisses without telling the delegate.
//
// On screen the sheet is a column of views at the bottom of a window of its
// own, over a dimmed backdrop that covers the screen (touches reach nothing
// under it): its title, then a button for each title, the destructive one in
// red; the black styles make it black with white text.
#pragma once

#include <string>
#include <vector>

#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_view.h"
#include "platform/uikit/ui_window.h"

class UIActionSheet : public UIView {
 public:
  static objc::Class* cls();

  std::string title;
  std::vector<std::string> buttonTitles;
  long cancelButtonIndex = -1;
  long destructiveButtonIndex = -1;
  long style = UIActionSheetStyleDefault;
  objc::WeakPtr<objc::Object> delegate;
  bool visible = false;

  // The sheet on screen, or null.
  static UIActionSheet* visibleSheet();

  // A person taps button `index`. Returns whether the tap landed.
  bool tapButton(long index);

  // The window system's side: on and off the screen.
  void show();
  void hide();

 private:
  void layOut(CGSize screen);
  objc::Ref<UIWindow> window_;  // while on screen
};
