// VellgardProPCDeleteAlert: the password prompt the hooks open when a locked
// Photos library or Camera is reached from inside an application. It never
// starts anything: the guarded screen is already open or opening, and the
// right password lets it stay. Cancel or a wrong password takes the screen
// away, by the first of: dismissing what the first window's root controller
// presents (KillTopView), going back from the wallpaper album list
// (WallpaperView), or asking SpringBoard to end an application
// (killApplicationID). Without "Enter" the text is checked at every keystroke.
//
//   auto prompt = objc::make<VellgardProPCDeleteAlert>();
//   objc::send(prompt,
//     sel_initWithPhotos_showDelay_killTopViewController_killWallpaperView_killApplicationID,
//     true, false, true, nullptr, ns::Value());   // "To Access Photos", on screen now
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/value.h"
#include "platform/uikit/ui_alert_view.h"
#include "platform/uikit/ui_text_field.h"

inline constexpr objc::Selector<objc::id(bool photos, bool showDelay, bool killTopViewController,
                                         objc::id wallpaperController, ns::Value applicationID)>
    sel_initWithPhotos_showDelay_killTopViewController_killWallpaperView_killApplicationID{
        "initWithPhotos:showDelay:killTopViewController:killWallpaperView:killApplicationID:"};
inline constexpr objc::Selector<void()> sel_delayBlack{"delayBlack"};
inline constexpr objc::Selector<void()> sel_delayWithWrongPW{"delayWithWrongPW"};
inline constexpr objc::Selector<void()> sel_delayDismissView{"delayDismissView"};
inline constexpr objc::Selector<void()> sel_commitSuicide{"commitSuicide"};
inline constexpr objc::Selector<void()> sel_failToDelay{"failToDelay"};
inline constexpr objc::Selector<void()> sel_startMatchingTheBioPrint{"startMatchingTheBioPrint"};
inline constexpr objc::Selector<void()> sel_stopMatchingBioPrint{"stopMatchingBioPrint"};
inline constexpr objc::Selector<void()> sel_bioFingerPrintSuccessful{"bioFingerPrintSuccessful"};

class VellgardProPCDeleteAlert : public UIAlertView {
 public:
  static objc::Class* cls();

  bool IsPhotosApp = false;                      // guards Photos, else Camera
  bool KillTopView = false;                      // deny: dismiss the presented screen
  objc::Ref<objc::Object> WallpaperView;         // deny: go back from the album list
  std::optional<std::string> killApplicationID;  // deny: SpringBoard ends this application
  std::string pasString;                         // the one password that opens it
  objc::Ref<UITextField> passField;
  bool closed = false;  // a late show or cover request is dropped

  ~VellgardProPCDeleteAlert() override;
};
