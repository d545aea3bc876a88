// A fresh simulated device root per test, removed afterwards, with the
// process's home set to "/var/mobile" unless a test sets another.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/process_info.h"

namespace store_test {

class TempDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgp-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ns::fs::setDeviceRoot(root_);
    setHome("/var/mobile");
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  static void setHome(std::string home) {
    ns::ProcessInfo::set({"com.apple.springboard", std::move(home)});
  }
  std::filesystem::path host(std::string_view devicePath) const {
    return *ns::fs::hostPath(devicePath);
  }
  // Permission bits of a device file, or -1 when it is missing.
  int modeOf(std::string_view devicePath) const {
    struct stat info {};
    if (::stat(host(devicePath).c_str(), &info) != 0) return -1;
    return static_cast<int>(info.st_mode & 07777);
  }
  // Identity of the file now at a path: an atomic replace changes it.
  ino_t inodeOf(std::string_view devicePath) const {
    struct stat info {};
    return ::stat(host(devicePath).c_str(), &info) == 0 ? info.st_ino : 0;
  }

  std::filesystem::path root_;
};

}  // namespace store_test
