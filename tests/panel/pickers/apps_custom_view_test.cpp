/*
 * Checks the icon items of the loaded app picker. Each test writes settings, an inventory and
 * pictures onto a fresh device, opens the picker, and reads its appButtonsArray. The cases cover
 * which marks an item shows (lock, custom password and warning, found by tag or as untagged image
 * views), its icon button and name label, the blurred tile for folders, and how lock notifications
 * and the lock or unlock sheet update the marks. They end with the alpha a hidden app returns to
 * after a touch.
 */
#include "panel/pickers/AppsCustomView.h"

#include <gtest/gtest.h>

#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_image_view.h"
#include "platform/uikit/ui_label.h"
#include "tests/panel/pickers/picker_test_support.h"

namespace {

using namespace picker_test;

// viewWithTag searches the item and its descendants. The result is null when no view has the tag.
UIView* markTagged(AppsCustomView* item, long tag) {
  auto found = objc::send(item, sel_viewWithTag, tag);
  return static_cast<UIView*>(found.get());
}

// The image views other than the marks with tags: the warning mark or the folder tile.
std::vector<UIImageView*> untaggedImageViews(AppsCustomView* item) {
  // Image views with tag 0 are collected in subview order, so for a folder the tile comes before
  // the folder's icon.
  std::vector<UIImageView*> result;
  for (const auto& child : item->subviews)
    if (auto* view = objc::cast<UIImageView>(child.get()); view && view->tag == 0)
      result.push_back(view);
  return result;
}

TEST(AppsCustomView, MarksFollowLockStatePasswordAndName) {
  struct Case {
    const char* name;
    const char* bundleID;
    const char* lockPassword;  // null: not locked
    bool lockMark, passwordMark, warningMark;
  };
  // The warning follows the name: "Settings", "Cydia" and "Phone" get it, and the lowercase
  // "settings" does not, because the comparison is exact. A lock whose password equals the
  // universal password shows the lock mark without the password mark.
  const Case cases[] = {
      {"Mail", "com.apple.mobilemail", nullptr, false, false, false},
      {"Mail", "com.apple.mobilemail", "1234", true, false, false},
      {"Mail", "com.apple.mobilemail", "9999", true, true, false},
      {"Settings", "com.apple.Preferences", nullptr, false, false, true},
      {"Cydia", "com.saurik.Cydia", "1234", true, false, true},
      {"Phone", "com.apple.mobilephone", nullptr, false, false, true},
      {"settings", "x.settings", nullptr, false, false, false},  // the name test is exact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + (c.lockPassword ? c.lockPassword : "-"));
    Device device;
    // An unrelated lock keeps the Identifiers list non-empty, and it must not mark the item under
    // test.
    ns::Array locks{ns::Dictionary{{"BundleID", "other"}, {"Password", "5555"}}};
    if (c.lockPassword)
      locks.push_back(ns::Dictionary{
          {"BundleID", c.bundleID}, {"Password", c.lockPassword}, {"IsFolder", false}});
    // The universal password is stored as the number 1234, and a lock with the text "1234" still
    // counts as using it, as the second case shows.
    writeSettings({{"UniversalPassword", 1234}, {"Identifiers", locks}});
    writeInventory({app(c.name, c.bundleID)});
    auto page = openLoadedPicker();
    AppsCustomView* item = page->appButtonsArray.at(0).get();
    EXPECT_EQ(item->IsLocked, c.lockMark);
    EXPECT_EQ(item->IsCustom, c.passwordMark);
    EXPECT_EQ(item->IsWarning, c.warningMark);
    EXPECT_TRUE(item->IsAllAppsController);

    // Tag 11332 finds the lock mark and 57701 the password mark. The warning mark carries no tag.
    UIView* lock = markTagged(item, 11332);
    EXPECT_EQ(lock != nullptr, c.lockMark);
    if (lock) {
      EXPECT_EQ(lock->frame, CGRect(42, 39, 29, 29));
    }
    UIView* password = markTagged(item, 57701);
    EXPECT_EQ(password != nullptr, c.passwordMark);
    if (password) {
      EXPECT_EQ(password->frame, CGRect(-3, -2, 18, 18));
    }
    auto untagged = untaggedImageViews(item);
    ASSERT_EQ(untagged.size(), c.warningMark ? 1u : 0u);
    if (c.warningMark) {
      EXPECT_EQ(untagged[0]->frame, CGRect(15, 15, 30, 30));
      // The warning mark ignores touches, so a tap on it reaches the icon underneath.
      EXPECT_FALSE(untagged[0]->userInteractionEnabled);  // touches reach the icon
    }
  }
}

TEST(AppsCustomView, IconButtonAndNameLabel) {
  Device device;
  writeInventory({app("Mail", "com.apple.mobilemail")});
  // A 60-point picture is written at this path before the picker opens, and the button's normal
  // image must hold a decoded picture.
  writePicture("/var/mobile/Library/Rostrix/com.apple.mobilemail.png", 60);
  auto page = openLoadedPicker();
  AppsCustomView* item = page->appButtonsArray.at(0).get();
  ASSERT_GE(item->subviews.size(), 2u);
  auto* button = objc::cast<UIButton>(item->subviews[0].get());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->frame, CGRect(0, 0, 60, 60));
  EXPECT_EQ(button->buttonType, UIButtonTypeCustom);
  auto* icon = objc::cast<UIImage>(button->images[UIControlStateNormal].get());
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->picture.has_value());
  auto* label = objc::cast<UILabel>(item->subviews[1].get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Mail");
  // The name label sits 2 points below the 60-point icon, is 15 points tall, and is centred across
  // the icon's width.
  EXPECT_EQ(label->frame, CGRect(0, 62, 60, 15));
  EXPECT_EQ(label->textAlignment, NSTextAlignmentCenter);
}

TEST(AppsCustomView, FoldersShowABlurredTileExceptNewsstand) {
  struct Case {
    ns::Value record;
    bool tile;
  };
  const Case cases[] = {
      {folder("Work", {"com.apple.mobilemail"}), true},
      {folder("Newsstand", {"com.apple.newsstand", "com.example.paper"}), false},
      {folder("Empty", {}), true},
      {app("Mail", "com.apple.mobilemail"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record["AppName"].description());
    Device device;
    // Every case writes the 60-point folder tile and the record's own 50-point icon. A tiled
    // folder shows both, with the icon inset by 5 points.
    writePicture(picker::kFolderTileImage, 60);
    writePicture(c.record["IconPath"].description(), 50);
    writeInventory({c.record});
    auto page = openLoadedPicker();
    AppsCustomView* item = page->appButtonsArray.at(0).get();
    auto images = untaggedImageViews(item);
    // Apps and the "Newsstand" folder get neither the tile nor any other untagged image view.
    if (!c.tile) {
      EXPECT_TRUE(images.empty());
      continue;
    }
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->frame, CGRect(0, 0, 60, 60));
    ASSERT_NE(images[0]->image, nullptr);
    ASSERT_TRUE(images[0]->image->picture.has_value());
    // The blur tints the flat orange picture towards the picker's blue.
    const gfx::Pixel centre = images[0]->image->picture->bitmap()->at(30, 30);
    // The centre pixel is read to check that the blur has left some blue in the tile.
    EXPECT_GT(centre.b, 40);
    EXPECT_EQ(images[1]->frame, CGRect(5, 5, 50, 50));
    EXPECT_TRUE(objc::cast<UIColor>(item->backgroundColor.get()) != nullptr);
  }
}

TEST(AppsCustomView, LockNotificationsRedrawOnlyTheNamedItem) {
  Device device;
  writeSettings({{"UniversalPassword", "1234"}});
  writeInventory({app("Mail", "com.apple.mobilemail"), app("Notes", "com.apple.mobilenotes")});
  auto page = openLoadedPicker();
  AppsCustomView* mail = itemNamed(page.get(), "Mail");
  AppsCustomView* notes = itemNamed(page.get(), "Notes");
  // The settings are rewritten after the picker has loaded, so only a notification makes it
  // re-read them. Both apps are now locked, but the notification names only "Mail".
  writeSettings(
      {{"Identifiers",
        ns::Array{ns::Dictionary{{"BundleID", "com.apple.mobilemail"}, {"Password", "1234"}},
                  ns::Dictionary{{"BundleID", "com.apple.mobilenotes"}, {"Password", "1234"}}}}});
  ns::NotificationCenter::defaultCenter().post("ReloadAppLockedOrNot", ns::Value("Mail"));
  ASSERT_NE(markTagged(mail, 11332), nullptr);
  EXPECT_FALSE(markTagged(mail, 11332)->hidden);
  // Notes has no lock mark because the reload was for "Mail" alone.
  EXPECT_EQ(markTagged(notes, 11332), nullptr);

  writeSettings({{"Identifiers", ns::Array{}}});
  ns::NotificationCenter::defaultCenter().post("ReloadAppLockedOrNot", ns::Value("Mail"));
  // Unlocking through the same notification hides the existing lock mark rather than removing it,
  // and clears IsLocked.
  EXPECT_TRUE(markTagged(mail, 11332)->hidden);
  EXPECT_FALSE(mail->IsLocked);
}

TEST(AppsCustomView, UnlockingHidesTheCustomPasswordMark) {
  Device device;
  writeSettings({{"UniversalPassword", "1234"},
                 {"Identifiers", ns::Array{ns::Dictionary{{"BundleID", "com.apple.mobilemail"},
                                                          {"Password", "9999"}}}}});
  writeInventory({app("Mail", "com.apple.mobilemail")});
  auto page = openLoadedPicker();
  AppsCustomView* mail = page->appButtonsArray.at(0).get();
  ASSERT_NE(markTagged(mail, 57701), nullptr);
  // applicationsAlert opens an action sheet for the item, and its first button toggles the lock.
  objc::send(page, sel_applicationsAlert, mail->appDictionary);
  UIActionSheet::visibleSheet()->tapButton(0);  // "Unlock"
  EXPECT_TRUE(markTagged(mail, 57701)->hidden);
  EXPECT_TRUE(markTagged(mail, 11332)->hidden);
  // Locked again: the main password, so no custom-password mark.
  objc::send(page, sel_applicationsAlert, mail->appDictionary);
  UIActionSheet::visibleSheet()->tapButton(0);  // "Lock"
  EXPECT_FALSE(markTagged(mail, 11332)->hidden);
  EXPECT_FALSE(mail->IsCustom);
  // Locking again stores the universal password "1234" with IsFolder false, in place of the former
  // custom "9999".
  EXPECT_EQ(setting("Identifiers"),
            ns::Value(ns::Array{ns::Dictionary{
                {"BundleID", "com.apple.mobilemail"}, {"Password", "1234"}, {"IsFolder", false}}}));
}

TEST(AppsCustomView, TouchFlashesBackToFormerAlpha) {
  Device device;
  writeInventory({app("Notes", "n")});
  // Notes is listed among the hidden applications, so the picker reports it as hidden.
  writeSettings({{"HiddenApplications", ns::Array{app("Notes", "n")}}});
  auto page = openLoadedPicker();
  ns::RunLoop::main().advance(0.6);
  AppsCustomView* notes = page->appButtonsArray.at(0).get();
  // getIfAppIsHidden answers true for an item found in HiddenApplications.
  EXPECT_TRUE(objc::send(notes, sel_getIfAppIsHidden));
  touch(notes);
  EXPECT_EQ(notes->alpha, 0.5);  // the stand-in applies the end of the animation at once
  ASSERT_NE(UIActionSheet::visibleSheet(), nullptr);  // hidden applications can still be locked
}

}  // namespace
