// CustomIOS7AlertView: a floating panel that hosts any content view above a
// dimmed backdrop, with a row of equal buttons under the content. The
// container view itself is the backdrop; `dialogView` is the panel. It grows
// in when shown and shrinks away when closed, follows the keyboard and the
// interface orientation, and reports button taps to its delegate (weak; by
// default the container itself, which closes) and then to its callback.
//
//   auto dialog = objc::make<CustomIOS7AlertView>();
//   objc::send(dialog, sel_init);
//   objc::send(dialog, sel_setContainerView, content.get());   // 240 x 240
//   objc::send(dialog, sel_setButtonTitles, std::vector<std::string>{"Cancel"});
//   objc::send(dialog, sel_setDelegate, controller);
//   objc::send(dialog, sel_show);        // panel 240 x 291, centred on the screen
//   objc::send(dialog, sel_close);       // gone 0.2 s later; a second close does nothing
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/notification_center.h"
#include "platform/uikit/ui_view.h"

// Called after the delegate on every button tap, with the container and the index.
using CustomIOS7AlertViewButtonHandler = std::function<void(objc::id alertView, long index)>;

inline constexpr objc::Selector<objc::id(objc::id)> sel_initWithParentView{"initWithParentView:"};
inline constexpr objc::Selector<void(bool)> sel_setUseMotionEffects{"setUseMotionEffects:"};
inline constexpr objc::Selector<void(objc::id)> sel_setParentView{"setParentView:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_containerView{"containerView"};
inline constexpr objc::Selector<void(objc::id)> sel_setContainerView{"setContainerView:"};
inline constexpr objc::Selector<void(objc::id)> sel_setSubView{"setSubView:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_dialogView{"dialogView"};
inline constexpr objc::Selector<void(std::vector<std::string>)> sel_setButtonTitles{
    "setButtonTitles:"};
inline constexpr objc::Selector<void(CustomIOS7AlertViewButtonHandler)>
    sel_setOnButtonTouchUpInside{"setOnButtonTouchUpInside:"};
inline constexpr objc::Selector<void()> sel_close{"close"};
inline constexpr objc::Selector<void(objc::id)> sel_customIOS7dialogButtonTouchUpInside{
    "customIOS7dialogButtonTouchUpInside:"};
// CustomIOS7AlertViewDelegate, its one operation.
inline constexpr objc::Selector<void(objc::id, long)>
    sel_customIOS7dialogButtonTouchUpInside_clickedButtonAtIndex{
        "customIOS7dialogButtonTouchUpInside:clickedButtonAtIndex:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_createContainerView{
    "createContainerView"};
inline constexpr objc::Selector<void(objc::id)> sel_addButtonsToView{"addButtonsToView:"};
inline constexpr objc::Selector<CGSize()> sel_countDialogSize{"countDialogSize"};
inline constexpr objc::Selector<CGSize()> sel_countScreenSize{"countScreenSize"};
inline constexpr objc::Selector<void()> sel_applyMotionEffects{"applyMotionEffects"};
inline constexpr objc::Selector<void(ns::Notification)> sel_deviceOrientationDidChange{
    "deviceOrientationDidChange:"};
inline constexpr objc::Selector<void(ns::Notification)> sel_keyboardWillShow{"keyboardWillShow:"};
inline constexpr objc::Selector<void(ns::Notification)> sel_keyboardWillHide{"keyboardWillHide:"};

class CustomIOS7AlertView : public UIView {
 public:
  static objc::Class* cls();

  bool useMotionEffects = false;
  objc::Ref<objc::Object> parentView;     // none: the topmost window
  objc::Ref<objc::Object> containerView;  // the caller's content
  objc::Ref<objc::Object> dialogView;     // the panel, built by show
  CustomIOS7AlertViewButtonHandler onButtonTouchUpInside;
  objc::WeakPtr<objc::Object> delegate;
  std::vector<std::string> buttonTitles{"Close"};
  bool closing = false;  // close runs once

  ~CustomIOS7AlertView() override;
};
