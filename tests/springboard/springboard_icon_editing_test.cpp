/*
 * Tests the lock buttons that icon views gain during editing, and how the hidden and locked lists
 * in settings affect icon visibility, dragging, deleting and launching. The fixture finds icons by
 * display name in the home-screen model and configures every icon view as SpringBoard would, so
 * each view holds a button tagged kLockButtonTag. It also reads stored settings back as arrays.
 * startEditing starts with Mail locked, configures the views, enters editing and dismisses the
 * one-time notice that appears 0.1 seconds later. Tests therefore begin in editing with no alert
 * showing.
 */
#include "springboard/vellgard_pro_button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/notification_center.h"
#include "platform/springboard/sb_folder_icon.h"
#include "platform/springboard/user_actions.h"
#include "platform/substrate/substrate.h"
#include "platform/uikit/ui_animation_block.h"
#include "platform/uikit/ui_image.h"
#include "springboard/lock_list.h"
#include "store/paths.h"
#include "store/signals.h"
#include "tests/springboard/module_world.h"

namespace {

using namespace sb_test;

constexpr char kTips[] = "com.apple.tips";
constexpr char kPodcasts[] = "com.apple.podcasts";
constexpr char kPhotoBooth[] = "com.apple.Photo-Booth";

class IconEditing : public ModuleWorld {
 protected:
  static SBIconController* icons() { return SBIconController::shared(); }
  static SBIcon* icon(const std::string& name) {
    // Returns the first icon whose display name matches, or null when none does, for example after
    // Maps is deleted.
    for (SBIcon* i : icons()->model->homeScreenIcons())
      if (objc::send(i, sel_displayName) == name) return i;
    return nullptr;
  }
  static SBIconView* view(const std::string& name) { return icons()->iconViewFor(icon(name)); }
  // SpringBoard configures every icon view it shows.
  static void configureAll() {
    for (SBIcon* i : icons()->model->homeScreenIcons())
      objc::send(icons(), sel_iconViewDisplaysBadges, icons()->iconViewFor(i));
  }
  static VellgardProButton* button(const std::string& name) {
    return objc::cast<VellgardProButton>(
        objc::send(view(name), sel_viewWithTag, vgp::kLockButtonTag).get());
  }
  static void edit(bool editing) { objc::send(icons(), sel_setIsEditing, editing); }
  static void startEditing(ns::Dictionary more = {}) {
    startWithMailLocked(std::move(more));
    configureAll();
    edit(true);
    advance(0.1);  // the one-time notice
    if (visibleAlert()) ui::user::tapAlertButton("Okay");
  }
  static std::string imageOf(const VellgardProButton* b) {
    auto it = b->images.find(UIControlStateNormal);
    auto* image = it == b->images.end() ? nullptr : objc::cast<UIImage>(it->second.get());
    // Returns the file name of the normal-state image, or an empty string when none is set, so a
    // missing image fails the comparison.
    return image ? std::filesystem::path(image->name).filename().string() : "";
  }
  static ns::Array locks() {
    const ns::Value list = stored(key::kIdentifiers);
    // A missing or non-array value reads as an empty list.
    return list.array() ? *list.array() : ns::Array{};
  }
  // Installs SpringBoard's lock images, as the package does.
  static void installLockImages() {
    for (const char* name : {vgp::kLockImage, vgp::kUnlockImage}) {
      const std::string path = std::string("/System/Library/CoreServices/SpringBoard.app/") + name;
      ns::fs::createDirectories("/System/Library/CoreServices/SpringBoard.app");
      std::ifstream in(std::string(VGP_FIXTURES_DIR) + "/../../resources/springboard/" + name,
                       std::ios::binary);
      // Reads the whole file as bytes and writes it atomically into the app directory, where the
      // button images are expected.
      ns::Data bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ns::fs::writeAtomically(path, bytes);
    }
  }
};

TEST_F(IconEditing, HiddenIdentifiersAreInvisibleWhateverTheLockerState) {
  struct Case {
    const char* name;
    ns::Array hidden;
    bool enabled;
    std::vector<std::string> invisible;
  };
  // Only entries with a non-empty identifier hide an icon. Hiding applies whether the locker is on
  // or off.
  const Case cases[] = {
      {"hidden Maps", {ns::Dictionary{{key::kBundleID, kMaps}}}, true, {"Maps"}},
      {"locker off", {ns::Dictionary{{key::kBundleID, kMaps}}}, false, {"Maps"}},
      {"entries without an identifier hide nothing",
       {ns::Dictionary{{"AppName", "Extras"}}, ns::Dictionary{{key::kBundleID, ""}}},
       true,
       {}},
      {"an empty list", {}, true, {}},
  };
  start({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::writeDictToSave(ns::Dictionary{{key::kHiddenApplications, c.hidden}});
    Settings::toEnableVellgardPro(c.enabled);
    Settings::reloadHiddenApps();
    std::vector<std::string> invisible;
    for (SBIcon* i : icons()->model->homeScreenIcons())
      if (!objc::send(icons()->model, sel_isIconVisible, i))
        invisible.push_back(objc::send(i, sel_displayName));
    EXPECT_EQ(invisible, c.invisible);
  }
}

TEST_F(IconEditing, AnIconSpringBoardHidesStaysHidden) {
  static SBIcon* hiddenBySpringBoard = nullptr;
  hiddenBySpringBoard = icon("Mail");
  // springBoards receives the original implementation, so the hook keeps the original answer for
  // every icon except Mail.
  static bool (*springBoards)(objc::id, objc::SEL, objc::id) = nullptr;
  MSHookMessageEx(
      SBIconModel::cls(), sel_isIconVisible,
      +[](objc::id self, objc::SEL cmd, objc::id i) {
        return i != hiddenBySpringBoard && springBoards(self, cmd, i);
      },
      &springBoards);
  // The hook is installed before the module starts. Whatever the module adds on top must still
  // report Mail invisible while leaving Maps visible.
  startWithMailLocked();
  EXPECT_FALSE(objc::send(icons()->model, sel_isIconVisible, icon("Mail")));
  EXPECT_TRUE(objc::send(icons()->model, sel_isIconVisible, icon("Maps")));
}

TEST_F(IconEditing, DraggingAndDeletingAreRefusedOnlyWithTheirKeyWhileTheLockerIsOn) {
  struct Case {
    const char* name;
    const char* key;
    bool enabled;
    bool refused;
  };
  const Case cases[] = {
      {"LockWiggle", key::kLockWiggle, true, true},
      {"LockWiggle, locker off", key::kLockWiggle, false, false},
      {"LockAppDelete", key::kLockAppDelete, true, true},
      {"LockAppDelete, locker off", key::kLockAppDelete, false, false},
  };
  startWithMailLocked();
  edit(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both keys are cleared first, so each case sets exactly one of them.
    Settings::writeDictToSave(
        ns::Dictionary{{key::kLockWiggle, false}, {key::kLockAppDelete, false}});
    Settings::writeDictToSave(ns::Dictionary{{c.key, true}});
    Settings::toEnableVellgardPro(c.enabled);
    Settings::updateAllSettings();
    EXPECT_TRUE(icons()->editing);  // editing itself is never refused
    if (std::string(c.key) == key::kLockWiggle) {
      // The swap puts a known icon at index 1. moveIcon then tries to move it back to 0, which
      // succeeds only when dragging is not refused.
      std::swap(icons()->model->rootFolder->icons[0], icons()->model->rootFolder->icons[1]);
      SBIcon* second = icons()->model->rootFolder->icons[1].get();
      EXPECT_EQ(icons()->moveIcon(second, 0), !c.refused);
      EXPECT_EQ(icons()->model->rootFolder->icons[0].get() == second, !c.refused);
      continue;
    }
    if (visibleAlert()) ui::user::tapAlertButton("Okay");  // the one-time notice
    // While refused, the close box shows no confirmation. Otherwise confirming Delete removes both
    // the icon and the application.
    objc::send(icons(), sel_iconCloseBoxTapped, view("Maps"));
    EXPECT_EQ(visibleAlert() == nullptr, c.refused);
    if (c.refused) continue;
    EXPECT_EQ(visibleAlert()->title, "Delete \u201cMaps\u201d");
    ui::user::tapAlertButton("Delete");
    EXPECT_FALSE(icon("Maps"));
    EXPECT_FALSE(app(kMaps));
  }
}

TEST_F(IconEditing, EveryIconViewGetsOneButtonAtItsCornerShownOnlyWhileEditing) {
  startWithMailLocked();
  configureAll();
  // A second pass checks that configuring again adds no extra button.
  configureAll();
  for (const char* name : {"Mail", "Extras"}) {
    SCOPED_TRACE(name);
    int buttons = 0;
    for (const auto& sub : view(name)->subviews) buttons += sub->tag == vgp::kLockButtonTag;
    EXPECT_EQ(buttons, 1);
  }
  // An app view's button sits at (57, 55); the folder's sits one point up and left at (56, 54).
  // Both are 31×31.
  EXPECT_EQ(button("Mail")->frame, (CGRect{57, 55, 31, 31}));
  EXPECT_EQ(button("Extras")->frame, (CGRect{56, 54, 31, 31}));
  EXPECT_EQ(button("Mail")->alpha, 0);
  EXPECT_FALSE(button("Mail")->enabled);
  // One button is recorded per home-screen icon, not per configure call, so the second pass added
  // none.
  EXPECT_EQ(Settings::getIconButtonsArray().size(), icons()->model->homeScreenIcons().size());

  edit(true);
  EXPECT_EQ(button("Mail")->alpha, 1);
  EXPECT_TRUE(button("Mail")->enabled);
  // A view configured for the first time while editing shows its button at once.
  SBIconView* fresh = icons()->iconViewFor(icon("Maps"), kSBIconLocationFolder);
  objc::send(icons(), sel_iconViewDisplaysBadges, fresh);
  auto made = objc::send(fresh, sel_viewWithTag, vgp::kLockButtonTag);
  EXPECT_EQ(objc::send(made, sel_alpha), 1);
  edit(false);
  configureAll();
  EXPECT_EQ(button("Mail")->alpha, 0);
  EXPECT_FALSE(button("Mail")->enabled);
}

TEST_F(IconEditing, EnteringShowsTheNoticeOnceAndFadesTheButtonsInLeavingFadesThemOut) {
  startWithMailLocked();
  configureAll();
  edit(true);
  // Entering editing sets the flag and commits a 0.25 second ease-in fade named AnimateIconIn.
  EXPECT_TRUE(Settings::getShowPasswordWhenEdit());
  ASSERT_TRUE(ui::lastCommittedAnimation());
  EXPECT_EQ(ui::lastCommittedAnimation()->name, "AnimateIconIn");
  EXPECT_EQ(ui::lastCommittedAnimation()->curve, UIViewAnimationCurveEaseIn);
  EXPECT_EQ(ui::lastCommittedAnimation()->duration, 0.25);
  advance(0.1);
  ASSERT_TRUE(visibleAlert());
  EXPECT_EQ(visibleAlert()->title, "Vellgard Pro");
  EXPECT_EQ(stored(key::kIconCaches), ns::Value("420"));
  ui::user::tapAlertButton("Okay");

  // A stored password is given first, to show that leaving editing empties the password array.
  Settings::sendNewPasswordForArray(kPassword);
  edit(false);
  EXPECT_EQ(ui::lastCommittedAnimation()->name, "AnimateIconOut");
  EXPECT_EQ(ui::lastCommittedAnimation()->curve, UIViewAnimationCurveEaseOut);
  EXPECT_EQ(button("Mail")->alpha, 0);
  EXPECT_TRUE(Settings::grabPasswordArray().empty());

  // A second editing period shows no notice, even after a full second.
  edit(true);
  advance(1);
  EXPECT_FALSE(visibleAlert());  // once
}

TEST_F(IconEditing, WithAOneCharacterPasswordEditingNeitherShowsTheNoticeNorTheButtons) {
  // A one-character password with fast lock on: editing still sets the flag, but the buttons stay
  // hidden and no notice appears.
  start({{key::kUniversalPassword, "1"}, {key::kFastLock, true}});
  Settings::writeDictToSave(ns::Dictionary{{key::kUniversalPassword, "1"}});
  Settings::updateAllSettings();
  ASSERT_TRUE(Settings::getFastLock());
  configureAll();
  edit(true);
  EXPECT_TRUE(Settings::getShowPasswordWhenEdit());
  EXPECT_EQ(button("Mail")->alpha, 0);
  advance(1);
  EXPECT_FALSE(visibleAlert());
}

TEST_F(IconEditing, TheFirstTapAsksThenItemsOfThatPasswordToggleAtOnceUntilEditingEnds) {
  installLockImages();
  // Camera's entry carries its own password, 9999, unlike Mail's default one.
  const ns::Value camera = lockEntry("com.apple.camera", "9999");
  startEditing({{key::kIdentifiers, ns::Array{lockEntry(kMail), camera}}});
  ASSERT_TRUE(button("Maps"));
  EXPECT_EQ(imageOf(button("Mail")), vgp::kLockImage);
  EXPECT_EQ(imageOf(button("Maps")), vgp::kUnlockImage);

  ASSERT_TRUE(button("Maps")->tap());
  ASSERT_TRUE(prompt());
  EXPECT_EQ(prompt()->title, "Maps");
  type(kPassword);
  EXPECT_FALSE(prompt());
  advance(0.1);
  // Locking appends the new entry after the existing ones.
  EXPECT_EQ(locks(), (ns::Array{lockEntry(kMail), camera, lockEntry(kMaps)}));
  EXPECT_TRUE(button("Maps")->IsLocked);
  EXPECT_EQ(imageOf(button("Maps")), vgp::kLockImage);

  ASSERT_TRUE(button("Mail")->tap());  // the same password: no prompt
  EXPECT_FALSE(visibleAlert());
  // Unlocking removes only Mail's entry and keeps the others in order.
  EXPECT_EQ(locks(), (ns::Array{camera, lockEntry(kMaps)}));
  EXPECT_EQ(imageOf(button("Mail")), vgp::kUnlockImage);

  ASSERT_TRUE(button("Camera")->tap());  // its own password is asked
  ASSERT_TRUE(prompt());
  EXPECT_EQ(prompt()->pasString, "9999");
  ui::user::tapAlertButton("Cancel");

  // Leaving editing forgets the entered password, so the next period prompts again.
  edit(false);
  edit(true);
  ASSERT_TRUE(button("Mail")->tap());  // a new editing period asks again
  EXPECT_TRUE(prompt());
  ui::user::tapAlertButton("Cancel");

  edit(false);
  sb::user::tapIcon("Maps");  // and the next launch asks
  ASSERT_TRUE(prompt());
  EXPECT_EQ(prompt()->title, "Maps");
}

TEST_F(IconEditing, AFolderButtonLocksTheFolderAndWithLockAllFolderItsNewApplications) {
  startEditing({{key::kLockAllFolder, true},
                {key::kIdentifiers, ns::Array{lockEntry(kTips), lockEntry(kPodcasts, "5555")}}});
  // The password is supplied up front and the flag cleared, so taps toggle without a prompt.
  Settings::sendNewPasswordForArray(kPassword);
  Settings::setShowPasswordWhenEdit(false);
  VellgardProButton* extras = button("Extras");
  ASSERT_TRUE(extras);
  EXPECT_EQ(extras->ID, "Extras");
  // The folder's iconList holds the bundle identifiers of its applications in folder order.
  EXPECT_EQ(extras->iconList, (ns::Array{kTips, kPodcasts, kPhotoBooth}));
  // The tap adds the folder's own entry, flagged as a folder. With kLockAllFolder it also adds an
  // entry for each of its applications not yet listed.
  ASSERT_TRUE(extras->tap());
  // No second entry for an application that has one, whatever its password.
  EXPECT_EQ(locks(), (ns::Array{lockEntry(kTips), lockEntry(kPodcasts, "5555"),
                                lockEntry("Extras", kPassword, true), lockEntry(kPhotoBooth)}));
  EXPECT_TRUE(extras->IsLocked);
  ASSERT_TRUE(extras->tap());
  // A second tap removes the folder entry and every entry of its applications, including ones that
  // existed before, whatever their password.
  EXPECT_TRUE(locks().empty());
}

TEST_F(IconEditing, TheButtonShowsWhatTheLockListHoldsAfterTheWrite) {
  startEditing();
  Settings::sendNewPasswordForArray(kPassword);
  Settings::setShowPasswordWhenEdit(false);

  // A lock added behind the button's back: locking again adds no second entry.
  Settings::writeDictToSave(
      ns::Dictionary{{key::kIdentifiers, ns::Array{lockEntry(kMail), lockEntry(kMaps)}}});
  // Maps is added to the list directly. The button still reads unlocked until it is tapped, and
  // the tap then finds the entry already there.
  Settings::reloadAllIdentifiers();
  ASSERT_FALSE(button("Maps")->IsLocked);
  ASSERT_TRUE(button("Maps")->tap());
  EXPECT_EQ(locks(), (ns::Array{lockEntry(kMail), lockEntry(kMaps)}));
  EXPECT_TRUE(button("Maps")->IsLocked);

  // A write that fails leaves the image as the list is.
  const auto file = *ns::fs::hostPath(store::path::kSettingsFile);
  std::filesystem::remove(file);
  // Replacing the settings file with a directory makes the next write fail.
  std::filesystem::create_directories(file / "blocked");
  ASSERT_TRUE(button("Photos")->tap());
  // Photos stays unlocked because the list still holds no entry for it.
  EXPECT_FALSE(button("Photos")->IsLocked);
  EXPECT_FALSE(findLockEntry(Settings::getAllIDS(), "com.apple.mobileslideshow"));
}

TEST_F(IconEditing, AFolderNamedWhileOpenLocksNothing) {
  startEditing();
  Settings::setShowPasswordWhenEdit(false);
  Settings::sendNewPasswordForArray(kPassword);
  auto* folderIcon = objc::cast<SBFolderIcon>(icon("Extras"));
  objc::send(icons(), sel_openFolder_animated, folderIcon->folder.get(), true);
  // With the folder open, reloading the button's info gives it an empty ID, and its touch then
  // prompts for nothing and changes no lock.
  objc::send(button("Extras"), sel_reloadTheInfo);
  EXPECT_EQ(button("Extras")->ID, "");
  EXPECT_FALSE(button("Extras")->IsLocked);
  button("Extras")->sendActions(UIControlEventTouchUpInside);
  EXPECT_FALSE(visibleAlert());
  EXPECT_EQ(locks(), ns::Array{lockEntry(kMail)});
}

TEST_F(IconEditing, OnlyMailCameraAndPhotosTellThePhotosModuleWhenTheButtonToggles) {
  startEditing();
  static int reloads = 0;
  ns::darwin::addObserver(
      nullptr, +[](void*, const std::string&) { ++reloads; }, store::darwin::kReloadPhotoCamera);
  Settings::setShowPasswordWhenEdit(false);
  Settings::sendNewPasswordForArray(kPassword);
  for (auto [name, posts] : {std::pair{"Maps", false}, std::pair{"Mail", true},
                             std::pair{"Camera", true}, std::pair{"Photos", true}}) {
    SCOPED_TRACE(name);
    reloads = 0;
    ASSERT_TRUE(button(name)->tap());
    // settle delivers the posted notifications before the count is read.
    settle();
    EXPECT_EQ(reloads > 0, posts);
  }
}

TEST_F(IconEditing, SetContentOffsetHidesTheButtonForGood) {
  startEditing();
  // After setContentOffset the button stays hidden, even through a new editing period and another
  // configure pass.
  objc::send(button("Mail"), sel_setContentOffset, CGPoint{0, 0});
  edit(false);
  edit(true);
  configureAll();
  EXPECT_TRUE(button("Mail")->hidden);
}

}  // namespace
