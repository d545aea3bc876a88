// Declarations of the SpringBoard stand-in's classes, for headers that only
// pass them around. Include the class's own header to use it.
//
//   #include "platform/springboard/forward.h"
//   void describe(const SBApplication* app);
#pragma once

class BBBulletin;
class BBServer;
class SBAppSwitcherController;
class SBAppSwitcherIconController;
class SBAppSwitcherScrollView;
class SBAppSwitcherSnapshotView;
class SBApplication;
class SBApplicationController;
class SBApplicationIcon;
class SBAwayController;
class SBBookmarkIcon;
class SBDisplayItem;
class SBDisplayLayout;
class SBFolder;
class SBFolderIcon;
class SBIcon;
class SBIconController;
class SBIconModel;
class SBIconView;
class SBLockScreenManager;
class SBNewsstand;
class SBNewsstandIcon;
class SBLockScreenViewController;
class SBSnapshotInfo;
class SBUIController;

namespace sb {
struct DeviceDescription;
struct ScreenState;
}  // namespace sb
