// The module's method replacements, each beside the slot that keeps the
// implementation it replaced, numbered in the order the entry point installs
// them (1 to 15).
//
//   return origLaunchIconHome(self, cmd, icon, location);   // let the launch through
#pragma once

#include "platform/objc/runtime.h"

// 1 SBAppSwitcherSnapshotView _loadImageAsyncFromSnapshotInfo:
extern void (*origLoadSnapshotImage)(objc::id self, objc::SEL cmd, objc::id info);
// Takes the place of the first replaced method; it can keep the original behaviour by calling
// origLoadSnapshotImage with the same arguments.
void vgpLoadSnapshotImage(objc::id self, objc::SEL cmd, objc::id info);

// 2 SBAppSwitcherSnapshotView _cgImageForSnapshotInfo:downscaled:
extern objc::Ref<objc::Object> (*origImageForSnapshot)(objc::id self, objc::SEL cmd, objc::id info,
                                                       bool downscaled);
// Its returned image replaces the original's; origImageForSnapshot gives the original's answer for
// the same info and downscaled flag.
objc::Ref<objc::Object> vgpImageForSnapshot(objc::id self, objc::SEL cmd, objc::id info,
                                            bool downscaled);

// 3 SBAppSwitcherController _snapshotViewForDisplayItem:
extern objc::Ref<objc::Object> (*origSnapshotViewForID)(objc::id self, objc::SEL cmd,
                                                        objc::id item);
// Returns the view shown for item; origSnapshotViewForID yields the view the original would have
// built.
objc::Ref<objc::Object> vgpSnapshotViewForID(objc::id self, objc::SEL cmd, objc::id item);

// 4 SBAppSwitcherIconController iconTapped:
extern void (*origIconTapped)(objc::id self, objc::SEL cmd, objc::id iconView);
// Handles the tap on a switcher icon; skipping origIconTapped leaves the tap unhandled by the
// original.
void vgpSwitcherIconTapped(objc::id self, objc::SEL cmd, objc::id iconView);

// 5 SBAppSwitcherController switcherScroller:itemTapped:
extern void (*origLaunchAppFromSwitcher)(objc::id self, objc::SEL cmd, objc::id scroller,
                                         objc::id item);
// scroller and item arrive as the original received them; forwarding both to
// origLaunchAppFromSwitcher lets the launch proceed.
void Vellgard_launchFromSwitcher(objc::id self, objc::SEL cmd, objc::id scroller, objc::id item);

// 6 SBUIController launchIcon:fromLocation:
extern void (*origLaunchIconHome)(objc::id self, objc::SEL cmd, objc::id icon, int location);
// location is passed through unchanged when forwarding to origLaunchIconHome, as in the example
// above.
void Vellgard_iconLaunch(objc::id self, objc::SEL cmd, objc::id icon, int location);

// 7 SBApplication willActivate
extern void (*origWillActivateApp)(objc::id self, objc::SEL cmd);
// Takes no arguments beyond self, the application about to activate; origWillActivateApp continues
// the activation.
void Vellgard_appLaunch(objc::id self, objc::SEL cmd);

// 8 SBIconModel isIconVisible:
extern bool (*origIsIconVisible)(objc::id self, objc::SEL cmd, objc::id icon);
// Its boolean answer stands in for the original's; origIsIconVisible gives the original answer for
// the same icon.
bool Vellgard_isIconVisible(objc::id self, objc::SEL cmd, objc::id icon);

// 9 BBServer publishBulletin:destinations:alwaysToLockScreen:
extern void (*origPublishBBB)(objc::id self, objc::SEL cmd, objc::id bulletin,
                              unsigned long destinations, bool alwaysToLockScreen);
// destinations and alwaysToLockScreen must be passed unchanged to origPublishBBB if the bulletin
// is to be published as requested.
void Vellgard_newPublishBB(objc::id self, objc::SEL cmd, objc::id bulletin,
                           unsigned long destinations, bool alwaysToLockScreen);

// 10 +SBNewsstand newsstandEnabled (a class method)
extern bool (*origSetNewsstandIcon)(objc::id self, objc::SEL cmd);
// Installed on the class, so self is the class object rather than an instance; the result replaces
// the original's.
bool Vellgard_setTheNewsIcon(objc::id self, objc::SEL cmd);

// 11 SBIconController setGrabbedIcon:
extern void (*origSetTheGrabbedIcon)(objc::id self, objc::SEL cmd, objc::id icon);
// icon is the one being grabbed; calling origSetTheGrabbedIcon completes the grab as before.
void Vellgard_setJittering(objc::id self, objc::SEL cmd, objc::id icon);

// 12 SBIconController iconCloseBoxTapped:
extern void (*origIconCloseBoxWasTapped)(objc::id self, objc::SEL cmd, objc::id iconView);
// Receives the icon view whose close box was tapped; origIconCloseBoxWasTapped carries on with the
// original handling.
void Vellgard_allowUninstall(objc::id self, objc::SEL cmd, objc::id iconView);

// 13 SBIconController setIsEditing:
extern void (*origSetIsNowEditing)(objc::id self, objc::SEL cmd, bool editing);
// editing is the new editing state; forwarding it to origSetIsNowEditing changes the state as
// before.
void Vellgard_hideOrShowButton(objc::id self, objc::SEL cmd, bool editing);

// 14 SBIconController iconViewDisplaysBadges:
extern bool (*origIconDisplaysBadges)(objc::id self, objc::SEL cmd, objc::id iconView);
// The answer decides whether iconView shows badges; origIconDisplaysBadges supplies the original
// decision.
bool Vellgard_getAppIcon(objc::id self, objc::SEL cmd, objc::id iconView);

// 15 SBIconController hasOpenFolder
extern bool (*origDoHaveOpenFolder)(objc::id self, objc::SEL cmd);
// Its answer replaces the original's; origDoHaveOpenFolder reports whether a folder is actually
// open.
bool Vellgard_hasOpenFolder(objc::id self, objc::SEL cmd);
