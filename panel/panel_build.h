// The differences between the phone panel (VellgardProSettings8) and the
// tablet panel (VellgardProiPadSettings8), both built from these sources: the
// build defines VGP_TABLET_PANEL as 0 or 1, and the code asks the settings
// below (only the bundle's entry point takes its name from the macro).
//
//   if constexpr (panel::build::kTouchID) objc::send(self, sel_saveAndRemoveBioCell);
#pragma once

#ifndef VGP_TABLET_PANEL
#error "VGP_TABLET_PANEL (0 for the phone panel, 1 for the tablet panel) is not defined"
#endif

namespace panel::build {

inline constexpr bool kTablet = VGP_TABLET_PANEL != 0;

// The bundle's folder on the device; every image of the panel is in it.
inline constexpr const char* kBundlePath =
    kTablet ? "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle"
            : "/System/Library/PreferenceBundles/VellgardProSettings8.bundle";
// The root page's title and the load-time log line's start.
inline constexpr const char* kNavigationTitle = kTablet ? "Vellgard Pro iPad" : "Vellgard Pro";
inline constexpr const char* kLoadLogLine =
    kTablet ? "Vellgard Pro iOS 8 iPad Settings " : "Vellgard Pro iOS 8 Settings ";

// Touch ID (operations, cells, the BioScanner key, the fingerprint signals)
// and the phone-call cell: phones only. A tablet's first opening writes
// EnableOnPhone NO.
inline constexpr bool kTouchID = !kTablet;
inline constexpr bool kPhoneCell = !kTablet;
inline constexpr bool kEnableOnPhoneDefault = !kTablet;

// Fixed portrait and landscape frames for the tablet's detail pane, instead
// of frames computed from the phone's screen.
inline constexpr bool kFixedLayout = kTablet;
// Grid folders show a blurred tile of their members on phones only.
inline constexpr bool kFolderTiles = !kTablet;

// The tablet's root page: "VellgardLoadMainSettings" after setup in place of
// the return through viewWillAppear:, "VellgardReloadCells", the keyboard
// did-hide check of the gate, badges moved after a rotation; the inventory
// signals relayed whatever page is on top.
inline constexpr bool kTabletRootPage = kTablet;
// The password, custom password and locked-apps pages and the turned grid
// pages leave the whole panel instead of going back one page.
inline constexpr bool kLeavesPanel = kTablet;
// The hide picker keeps "Settings" and "Cydia" off its grid and explains,
// once, where unhidden applications come back.
inline constexpr bool kHidePickerNotice = kTablet;

}  // namespace panel::build
