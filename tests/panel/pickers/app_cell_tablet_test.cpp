// The tablet panel's locked-apps rows: fixed places whatever the row's width,
// and the marks from the tablet bundle.
#include "panel/pickers/AppCell.h"

#include <gtest/gtest.h>

#include "tests/panel/pickers/app_cell_fixture.h"

namespace {

using namespace picker_test;

class TabletAppCellTest : public AppCellRowTest {
 protected:
  void SetUp() override { makeRow(470); }
};

TEST_F(TabletAppCellTest, RowsDrawAtFixedPlacesForEditingAndTheWarningMark) {
  const LayoutCase cases[] = {
      {true, false, {84, 11, 213, 24}, {45, 7, 30, 30}, {475, 7}, {425, 7}},
      {false, true, {75, 11, 200, 24}, {41, 7, 30, 30}, {330, 5}, {299, 5}},
      {false, false, {44, 11, 225, 24}, {5, 7, 30, 30}, {330, 5}, {299, 5}},
  };
  for (const LayoutCase& c : cases) expectLayout(c);
  EXPECT_EQ(picker::kLockMarkImage,
            "/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle/VellgardLock2.png");
}

}  // namespace
