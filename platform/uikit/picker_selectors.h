// The messages of the UIKit stand-in's grid-page classes: action sheets,
// scroll views, image views, progress bars, bar button tints, images read
// from files, and the "did disappear" step of a page. Same conventions as
// selectors.h (object results are strong refs, object arguments plain ids).
//
//   auto sheet = objc::make<UIActionSheet>();
//   objc::send(sheet,
//   sel_initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles,
//              std::string("Would you like to lock Mail?"), page, std::string(), std::string(),
//              std::vector<std::string>{"Lock", "Cancel"});
//   objc::send(sheet, sel_setDestructiveButtonIndex, 1L);
//   objc::send(sheet, sel_setActionSheetStyle, UIActionSheetStyleBlackOpaque);
//   objc::send(sheet, sel_showInView, page->view.get());
//   auto icon = objc::send(UIImage::cls(), sel_imageWithContentsOfFile, std::string("/x.png"));
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/geometry.h"
#include "platform/uikit/selectors.h"

// UIActionSheet (title: sel_title; delegate: sel_delegate / sel_setDelegate;
// showing: sel_showInView; closing by code: sel_dismissWithClickedButtonIndex_animated;
// buttons: sel_numberOfButtons, sel_buttonTitleAtIndex). An empty title
// argument stands for nil: no such button.
inline constexpr objc::Selector<objc::id(std::string, objc::id, std::string, std::string,
                                         std::vector<std::string>)>
    sel_initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles{
        "initWithTitle:delegate:cancelButtonTitle:destructiveButtonTitle:otherButtonTitles:"};
inline constexpr objc::Selector<long()> sel_actionSheetStyle{"actionSheetStyle"};
inline constexpr objc::Selector<void(long)> sel_setActionSheetStyle{"setActionSheetStyle:"};
inline constexpr objc::Selector<long()> sel_destructiveButtonIndex{"destructiveButtonIndex"};
inline constexpr objc::Selector<void(long)> sel_setDestructiveButtonIndex{
    "setDestructiveButtonIndex:"};

// UIActionSheetDelegate (optional): sent for a person's tap only.
inline constexpr objc::Selector<void(objc::id, long)> sel_actionSheet_clickedButtonAtIndex{
    "actionSheet:clickedButtonAtIndex:"};

// UIScrollView
inline constexpr objc::Selector<CGSize()> sel_contentSize{"contentSize"};
inline constexpr objc::Selector<void(CGSize)> sel_setContentSize{"setContentSize:"};
inline constexpr objc::Selector<bool()> sel_showsHorizontalScrollIndicator{
    "showsHorizontalScrollIndicator"};
inline constexpr objc::Selector<void(bool)> sel_setShowsHorizontalScrollIndicator{
    "setShowsHorizontalScrollIndicator:"};
inline constexpr objc::Selector<bool()> sel_showsVerticalScrollIndicator{
    "showsVerticalScrollIndicator"};
inline constexpr objc::Selector<void(bool)> sel_setShowsVerticalScrollIndicator{
    "setShowsVerticalScrollIndicator:"};

// UIImageView (it takes no touches unless enabled, as on the platform)
inline constexpr objc::Selector<objc::id(objc::id)> sel_initWithImage{"initWithImage:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_image{"image"};
inline constexpr objc::Selector<void(objc::id)> sel_setImage{"setImage:"};
inline constexpr objc::Selector<bool()> sel_isUserInteractionEnabled{"isUserInteractionEnabled"};
inline constexpr objc::Selector<void(bool)> sel_setUserInteractionEnabled{
    "setUserInteractionEnabled:"};

// UIImage (class method): the picture of a PNG file at a device path, or nil.
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)> sel_imageWithContentsOfFile{
    "imageWithContentsOfFile:"};
// UIImage drawing into the current graphics context: scaled into a
// rectangle, or at its own size (ui_graphics_context.h).
inline constexpr objc::Selector<void(CGRect)> sel_drawInRect{"drawInRect:"};
inline constexpr objc::Selector<void(CGPoint)> sel_drawAtPoint{"drawAtPoint:"};
// UIImage (class method): a PNG file of the main bundle by name ("Lock" or
// "Lock.png"), or nil.
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)> sel_imageNamed{"imageNamed:"};

// UIProgressView
inline constexpr objc::Selector<objc::id(long)> sel_initWithProgressViewStyle{
    "initWithProgressViewStyle:"};
inline constexpr objc::Selector<float()> sel_progress{"progress"};
inline constexpr objc::Selector<void(float)> sel_setProgress{"setProgress:"};

// UIBarButtonItem tint (nil: the bar's default)
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_tintColor{"tintColor"};
inline constexpr objc::Selector<void(objc::id)> sel_setTintColor{"setTintColor:"};

// Values of the platform's enumerations.
inline constexpr long UIActionSheetStyleDefault = 0;
inline constexpr long UIActionSheetStyleBlackTranslucent = 1;
inline constexpr long UIActionSheetStyleBlackOpaque = 2;
inline constexpr long UIProgressViewStyleDefault = 0;
