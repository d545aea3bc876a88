// Names of the notifications the deliverables exchange: the system-wide
// Darwin ones (no payload, crossing processes) and the in-process ones.
//
//   ns::darwin::post(store::darwin::kUpdateAllSettings);
//   ns::NotificationCenter::defaultCenter().post(store::inprocess::kVellgardSuicide);
#pragma once

namespace store::darwin {

inline constexpr char kUpdateAllSettings[] = "vexa.vellgardpro.update.all.settings";
inline constexpr char kRelayoutScreen[] = "vexa.vellgardpro.relayout.screen";
inline constexpr char kLaunchHiddenApp[] = "vexa.vellgardpro.launch.hidden.app";
inline constexpr char kReloadPhotoCamera[] = "vexa.vgp.reload.photo.camera";
inline constexpr char kKillCamera[] = "vexa.vgp.kill.camera";
inline constexpr char kKillApplication[] = "vexa.vgp.kill.application";
inline constexpr char kDisplayStatus[] = "com.apple.iokit.hid.displayStatus";  // the system's
inline constexpr char kTurnOffDelay[] = "vexa.vellgardpro.turn.off.delay";

// Exchanged with the outside inventory provider.
inline constexpr char kInventoryReload[] = "vexa.rsx.reloadinfo";
inline constexpr char kInventoryLoaded[] = "vexa.rostrix.apps.loaded";
inline constexpr char kInventoryProgress[] = "vexa.rostrix.check.on.apps";

// Exchanged with the outside fingerprint matcher.
inline constexpr char kBioCheck[] = "vexa.vellgardpro.biocheck";
inline constexpr char kBioCheckSuccess[] = "vexa.vellgardpro.biocheck.success";
inline constexpr char kBioCheckFailed[] = "vexa.vellgardpro.biocheck.failed";
inline constexpr char kBioActivate[] = "vexa.vellgardpro.bio.activate";
inline constexpr char kBioDeactivate[] = "vexa.vellgardpro.bio.deactivate";
inline constexpr char kBioFingerprintSuccess[] = "vexa.vellgardpro.biofingerprint.success";
inline constexpr char kPhotosCameraBioStart[] = "com.vexa.pcm.bio.start";
inline constexpr char kPhotosCameraBioStop[] = "com.vexa.pcm.bio.stop";

}  // namespace store::darwin

namespace store::inprocess {

inline constexpr char kVellgardSuicide[] = "VellgardSuicide";  // every prompt closes
inline constexpr char kCheckOnIconsToReload[] = "CheckOnIconsToReload";
inline constexpr char kVellgardKillAlerts[] = "VellgardKillAlerts";
inline constexpr char kVellgardProBioCheckSuccess[] = "VellgardProBioCheckSuccess";
inline constexpr char kVellgardProBioCheckFailed[] = "VellgardProBioCheckFailed";
inline constexpr char kVellgardProBioFingerPrintSuccess[] = "VellgardProBioFingerPrintSuccess";
inline constexpr char kCheckOnApplicationsVGP[] = "CheckOnApplicationsVGP";
inline constexpr char kVellgardDoneWaiting[] = "VellgardDoneWaiting";
inline constexpr char kCheckOnAppLoading[] = "CheckOnAppLoading";
inline constexpr char kReloadAppLockedOrNot[] = "ReloadAppLockedOrNot";
inline constexpr char kReloadAppHiddenOrNot[] = "ReloadAppHiddenOrNot";
// The tablet panel's: setup has finished; the count badges are to be redrawn.
inline constexpr char kVellgardLoadMainSettings[] = "VellgardLoadMainSettings";
inline constexpr char kVellgardReloadCells[] = "VellgardReloadCells";
// The object of kReloadAppHiddenOrNot that means every item.
inline constexpr char kReloadAllObject[] = "ReloadAll";

}  // namespace store::inprocess
