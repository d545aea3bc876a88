// A fresh device root per test, with helpers to write page definitions and
// property lists into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/property_list.h"

namespace ps_test {

class DeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ns::fs::setDeviceRoot(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  static void writePlist(const std::string& devicePath, const ns::Value& plist) {
    ns::Result bytes = ns::serializePropertyList(plist, ns::PlistFormat::Xml);
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    ASSERT_TRUE(ns::fs::writeAtomically(devicePath, *bytes.value.data()));
  }

  std::filesystem::path root_;
};

// An item of a page definition.
inline ns::Value item(const char* cell, const char* id, const char* label) {
  return ns::Dictionary{{"cell", cell}, {"id", id}, {"label", label}};
}

}  // namespace ps_test
