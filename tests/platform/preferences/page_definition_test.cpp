/*
 * Checks that specifiersFromPageDefinition turns a plist page into a title and specifiers, copying
 * accessor names, target, footer text and keyboard options. Bad definitions yield an error naming
 * the problem while good items are kept. loadPageDefinition reads Name.plist from a bundle folder
 * under the device root.
 */
#include "platform/preferences/page_definition.h"

#include <gtest/gtest.h>

#include "preferences_test_support.h"

namespace {

using ps_test::item;

TEST(PageDefinition, ItemsBecomeSpecifiersWithTheirAccessorsAndProperties) {
  auto target = objc::make<NSObject>();
  ns::Dictionary toggle = *item("PSSwitchCell", "LockSelf", "Lock Settings").dictionary();
  toggle["get"] = "getLockSettings:";
  toggle["set"] = "lockSettings:specifier:";
  ns::Dictionary password = *item("PSSecureEditTextCell", "PasswordID", "Password").dictionary();
  password["keyboard"] = "NumberPad";
  password["autoCaps"] = "None";
  // noAutoCorrect set to true becomes UITextAutocorrectionTypeNo below.
  password["noAutoCorrect"] = true;
  ns::Value plist = ns::Dictionary{
      {"title", "Setup"},
      {"items",
       ns::Array{
           ns::Dictionary{{"cell", "PSGroupCell"}, {"footerText", "Why."}}, toggle, password,
           ns::Dictionary{{"cell", "PSButtonCell"}, {"label", "Reset"}, {"action", "reset"}}}}};

  ps::PageResult page = ps::specifiersFromPageDefinition(plist, target);
  ASSERT_TRUE(page.ok()) << page.error;
  EXPECT_EQ(page.title, "Setup");
  ASSERT_EQ(page.specifiers.size(), 4u);
  // A group needs no id; it still becomes a specifier carrying its footer text.
  EXPECT_EQ(page.specifiers[0]->cellType, PSCellType::Group);
  EXPECT_EQ(page.specifiers[0]->textProperty("footerText"), "Why.");

  const PSSpecifier& lock = *page.specifiers[1];
  EXPECT_EQ(lock.identifier, "LockSelf");
  EXPECT_EQ(lock.getter, "getLockSettings:");
  EXPECT_EQ(lock.setter, "lockSettings:specifier:");
  EXPECT_EQ(lock.target.get(), target.get());

  const PSSpecifier& pw = *page.specifiers[2];
  EXPECT_EQ(pw.keyboardType, UIKeyboardTypeNumberPad);
  EXPECT_EQ(pw.autoCapitalization, UITextAutocapitalizationTypeNone);
  EXPECT_EQ(pw.autoCorrection, UITextAutocorrectionTypeNo);

  EXPECT_EQ(page.specifiers[3]->identifier, "Reset");  // the label stands in for an id
  EXPECT_EQ(page.specifiers[3]->action, "reset");
}

// Each case gives the expected error and how many specifiers survive. The unknown slider is
// dropped but the switch after it kept, an item with no cell type and a bare string leave nothing,
// and an unknown keyboard drops its whole item.
TEST(PageDefinition, BadItemsAreLeftOutAndNamed) {
  ns::Dictionary badKeyboard = *item("PSEditTextCell", "Word", "Word").dictionary();
  badKeyboard["keyboard"] = "Emoji";
  struct Case {
    ns::Value plist;
    std::string error;
    std::size_t kept;
  } cases[] = {
      {ns::Array{}, "a page definition is a dictionary", 0},
      {ns::Dictionary{{"title", "x"}}, "a page definition needs an items array", 0},
      {ns::Dictionary{{"items", ns::Array{item("PSSliderCell", "s", "Slider"),
                                          item("PSSwitchCell", "ok", "OK")}}},
       "unknown cell type PSSliderCell", 1},
      {ns::Dictionary{{"items", ns::Array{ns::Dictionary{{"label", "x"}}, "text"}}},
       "an item has no cell type", 0},
      {ns::Dictionary{{"items", ns::Array{badKeyboard}}}, "unknown keyboard Emoji of Word", 0},
  };
  for (const Case& c : cases) {
    // No target is needed to check the errors.
    ps::PageResult page = ps::specifiersFromPageDefinition(c.plist, nullptr);
    EXPECT_EQ(page.error, c.error);
    EXPECT_EQ(page.specifiers.size(), c.kept) << c.error;
  }
}

class PageFileTest : public ps_test::DeviceTest {};

TEST_F(PageFileTest, APageIsReadByNameFromTheBundleFolder) {
  writePlist("/Bundles/Test.bundle/Home.plist",
             ns::Dictionary{{"items", ns::Array{item("PSLinkCell", "a", "A")}}});
  // Folder and name combine into /Bundles/Test.bundle/Home.plist, read under the device root that
  // DeviceTest sets.
  ps::PageResult page = ps::loadPageDefinition("/Bundles/Test.bundle", "Home", nullptr);
  ASSERT_TRUE(page.ok()) << page.error;
  EXPECT_EQ(page.specifiers.at(0)->identifier, "a");

  // A missing file reports the full device path it looked for.
  EXPECT_EQ(ps::loadPageDefinition("/Bundles/Test.bundle", "Missing", nullptr).error,
            "no page definition /Bundles/Test.bundle/Missing.plist");
}

}  // namespace
