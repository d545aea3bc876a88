// The messages the SpringBoard stand-in's classes answer, with their
// signatures. Conventions as in platform/uikit/selectors.h: object results are
// strong objc::Refs, object arguments objc::id, text std::string (empty for nil).
//
//   objc::Class* ui = objc::getClass("SBUIController");
//   auto controller = objc::send(ui, sel_sharedInstance);
//   objc::send(controller, sel_launchIcon_fromLocation, icon, kSBIconLocationHomeScreen);
#pragma once

#include <string>

#include "platform/foundation/value.h"
#include "platform/objc/runtime.h"
#include "platform/uikit/selectors.h"  // sel_sharedInstance of every singleton controller

// SBIcon and its kinds
inline constexpr objc::Selector<std::string()> sel_leafIdentifier{"leafIdentifier"};
inline constexpr objc::Selector<std::string()> sel_displayName{
    "displayName"};  // also apps, folders
inline constexpr objc::Selector<bool()> sel_isFolderIcon{"isFolderIcon"};
// The int is one of the kSBIconLocation values; SBUIController sends this to every icon that is
// not an application icon.
inline constexpr objc::Selector<void(int)> sel_launchFromLocation{"launchFromLocation:"};
inline constexpr objc::Selector<void()> sel_launch{"launch"};  // web clips
// SBUIController sends this to application icons and activates the result.
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_application{"application"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_folder{"folder"};
inline constexpr objc::Selector<std::string()> sel_applicationBundleID{"applicationBundleID"};

// SBFolder
inline constexpr objc::Selector<ns::Array()> sel_icons{"icons"};
inline constexpr objc::Selector<bool()> sel_isOpen{"isOpen"};
// {"displayName": name, "iconLists": [[identifier, ...], ...]}, one list a page.
inline constexpr objc::Selector<ns::Dictionary()> sel_representation{"representation"};
inline constexpr objc::Selector<ns::Array()> sel_containedNodeIdentifiers{
    "containedNodeIdentifiers"};

// SBIconView
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_icon{"icon"};
// One of the kSBIconLocation values below; an SBIconView starts at kSBIconLocationHomeScreen.
inline constexpr objc::Selector<int()> sel_location{"location"};
// Answered with SBIconView's iconImageView field, the picture above the name.
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel__iconImageView{"_iconImageView"};

// SBIconModel
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)>
    sel_applicationIconForBundleIdentifier{"applicationIconForBundleIdentifier:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)> sel_leafIconForIdentifier{
    "leafIconForIdentifier:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_rootFolder{"rootFolder"};
// Takes the icon object itself, not an identifier.
inline constexpr objc::Selector<bool(objc::id)> sel_isIconVisible{"isIconVisible:"};
// Puts the Newsstand icon back on the home screen after a NO from newsstandEnabled has taken it
// off.
inline constexpr objc::Selector<void()> sel__addNewsstandIcon{"_addNewsstandIcon"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)>
    sel_leafIconForWebClipIdentifier{"leafIconForWebClipIdentifier:"};

// SBIconController
// "model" of SBIconController (UIDevice answers another "model").
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_iconModel{"model"};
// An SBIconView sends this to its delegate, with itself as the argument, when a touch lifts inside
// it.
inline constexpr objc::Selector<void(objc::id)> sel_iconTapped{
    "iconTapped:"};  // also the switcher's
inline constexpr objc::Selector<void(objc::id, bool)> sel_openFolder_animated{
    "openFolder:animated:"};
// Sent with YES by a Home press that finds a folder open and nothing else to undo.
inline constexpr objc::Selector<void(bool)> sel_closeFolderAnimated{"closeFolderAnimated:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_openFolder{"openFolder"};
// A Home press checks this only after the switcher, the front application and editing have been
// ruled out.
inline constexpr objc::Selector<bool()> sel_hasOpenFolder{"hasOpenFolder"};
inline constexpr objc::Selector<void()> sel_relayout{"relayout"};
// A Home press during editing sends NO.
inline constexpr objc::Selector<void(bool)> sel_setIsEditing{"setIsEditing:"};
// The icon a person picks up to move (none: put down, or nothing may move).
inline constexpr objc::Selector<void(objc::id)> sel_setGrabbedIcon{"setGrabbedIcon:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_grabbedIcon{"grabbedIcon"};
// The delete box of an icon view was tapped: asks whether to delete.
inline constexpr objc::Selector<void(objc::id)> sel_iconCloseBoxTapped{"iconCloseBoxTapped:"};
// Asked while an icon view is configured: whether it shows its badge.
inline constexpr objc::Selector<bool(objc::id)> sel_iconViewDisplaysBadges{
    "iconViewDisplaysBadges:"};

// SBApplication
inline constexpr objc::Selector<std::string()> sel_bundleIdentifier{"bundleIdentifier"};
// Sent by activateApplicationAnimated: before the application becomes the front one.
inline constexpr objc::Selector<void()> sel_willActivate{"willActivate"};
inline constexpr objc::Selector<int()> sel_pid{"pid"};
inline constexpr objc::Selector<bool()> sel_isRunning{"isRunning"};

// SBApplicationController
inline constexpr objc::Selector<objc::Ref<objc::Object>(std::string)>
    sel_applicationWithBundleIdentifier{"applicationWithBundleIdentifier:"};
inline constexpr objc::Selector<ns::Array()> sel_allApplications{"allApplications"};

// SBUIController
inline constexpr objc::Selector<void(objc::id, int)> sel_launchIcon_fromLocation{
    "launchIcon:fromLocation:"};
// Does nothing for a null application or for the one already in front.
inline constexpr objc::Selector<void(objc::id)> sel_activateApplicationAnimated{
    "activateApplicationAnimated:"};
// One press of the Home button; SBUIController counts each press in homePresses.
inline constexpr objc::Selector<void()> sel_clickedMenuButton{"clickedMenuButton"};
// Opens the switcher, or closes it if it is showing.
inline constexpr objc::Selector<void()> sel_handleMenuDoubleTap{"handleMenuDoubleTap"};
// SBUIController's handler ignores the flag and closes the switcher at once.
inline constexpr objc::Selector<void(bool)> sel_dismissSwitcherAnimated{"dismissSwitcherAnimated:"};
// Reads SBAppSwitcherController's showing flag.
inline constexpr objc::Selector<bool()> sel_isAppSwitcherShowing{"isAppSwitcherShowing"};
// Returns the one shared SBAppSwitcherController.
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_switcherController{
    "switcherController"};

// SBAppSwitcherController
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_startingDisplayLayout{
    "startingDisplayLayout"};
inline constexpr objc::Selector<void(objc::id, objc::id)> sel_switcherScroller_itemTapped{
    "switcherScroller:itemTapped:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(objc::id)> sel__snapshotViewForDisplayItem{
    "_snapshotViewForDisplayItem:"};

// SBAppSwitcherSnapshotView
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_displayItem{"displayItem"};
inline constexpr objc::Selector<void(objc::id)> sel__loadImageAsyncFromSnapshotInfo{
    "_loadImageAsyncFromSnapshotInfo:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>(objc::id, bool)>
    sel__cgImageForSnapshotInfo_downscaled{"_cgImageForSnapshotInfo:downscaled:"};
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel__snapshotInfoForDefaultPNG{
    "_snapshotInfoForDefaultPNG"};

// SBDisplayItem, SBDisplayLayout
inline constexpr objc::Selector<std::string()> sel_displayIdentifier{"displayIdentifier"};
// readScreen names each switcher card by the first item of this list.
inline constexpr objc::Selector<ns::Array()> sel_displayItems{"displayItems"};
inline constexpr objc::Selector<ns::Dictionary()> sel_plistRepresentation{"plistRepresentation"};

// SBNewsstand (class method)
inline constexpr objc::Selector<bool()> sel_newsstandEnabled{"newsstandEnabled"};

// BBBulletin, BBServer
inline constexpr objc::Selector<std::string()> sel_section{"section"};
inline constexpr objc::Selector<void(objc::id, unsigned long, bool)>
    sel_publishBulletin_destinations_alwaysToLockScreen{
        "publishBulletin:destinations:alwaysToLockScreen:"};

// SBAwayController
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_sharedAwayController{
    "sharedAwayController"};  // class method
// isLockScreenVisible answers with this, so both report the same lock.
inline constexpr objc::Selector<bool()> sel_isLocked{"isLocked"};

// SBLockScreenManager, SBLockScreenViewController
inline constexpr objc::Selector<objc::Ref<objc::Object>()> sel_lockScreenViewController{
    "lockScreenViewController"};
// Forwards to SBAwayController's isLocked at each call.
inline constexpr objc::Selector<bool()> sel_isLockScreenVisible{"isLockScreenVisible"};

// Icon locations.
inline constexpr int kSBIconLocationHomeScreen = 0;
// Each location is a distinct small int; views, icons and launches pass them as plain ints.
inline constexpr int kSBIconLocationDock = 1;
// Passed by the switcher's icon views, whose taps reach the switcher's icon controller.
inline constexpr int kSBIconLocationSwitcher = 2;
inline constexpr int kSBIconLocationFolder = 3;

// Keys of display item and layout property lists.
inline constexpr const char* kSBDisplayLayoutDisplayItemsPlistKey =
    "SBDisplayLayoutDisplayItemsPlistKey";
inline constexpr const char* kSBDisplayLayoutSidePlistKey = "SBDisplayLayoutSidePlistKey";
inline constexpr const char* kSBDisplayItemDisplayIdentifierPlistKey =
    "SBDisplayItemDisplayIdentifierPlistKey";
inline constexpr const char* kSBDisplayItemTypePlistKey = "SBDisplayItemTypePlistKey";
