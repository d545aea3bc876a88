/*
 * Checks that readCached hands back the same shared reading while the settings file is unchanged,
 * and a fresh one after another process rewrites, removes, restores or corrupts it. Each change
 * runs in a forked child, so the two processes are linked only through the file on disk. Every new
 * reading's status must also match a direct file_.read().
 */
#include "store/settings_cache.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "store/keys.h"
#include "store/paths.h"
#include "tests/store/temp_device.h"

namespace {

using store::ReadStatus;
using store::SettingsFile;
using store_test::TempDeviceTest;

// Runs `change` in a child process, as another process's write would come.
void inAnotherProcess(const std::function<void()>& change) {
  // The parent learns the child's outcome only from its exit status, checked below.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(60);  // a stuck child must not hang the test run
    change();
    // _exit skips the child's copy of atexit handlers and test teardown, so only the parent
    // reports.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class SettingsCacheTest : public TempDeviceTest {
 protected:
  std::string password() {
    // An absent setting describes itself as "(null)", which the cases below expect.
    return store::readSetting(file_, store::key::kUniversalPassword, false).description();
  }
  SettingsFile file_{store::path::kSettingsFile};
};

TEST_F(SettingsCacheTest, AnUnchangedFileIsReadOnceAndEveryChangeIsSeen) {
  ASSERT_TRUE(store::mergeSettings(file_, {{store::key::kUniversalPassword, "1234"}}));
  const std::shared_ptr<const store::SettingsRead> first = store::readCached(file_);
  EXPECT_EQ(store::readCached(file_), first);  // the same reading, from memory
  EXPECT_EQ(password(), "1234");

  struct Case {
    const char* name;
    std::function<void()> change;
    ReadStatus status;
    const char* password;
  };
  // The first case keeps the file the same size, so a change must be noticed even when the length
  // does not move.
  const Case cases[] = {
      {"a value of the same length",
       [] {
         SettingsFile file(store::path::kSettingsFile);
         store::mergeSettings(file, {{store::key::kUniversalPassword, "9876"}});
       },
       ReadStatus::Ok, "9876"},
      {"the file removed", [] { ns::fs::removeItem(store::path::kSettingsFile); },
       ReadStatus::Missing, "(null)"},
      {"the file back",
       [] {
         SettingsFile file(store::path::kSettingsFile);
         store::mergeSettings(file, {{store::key::kUniversalPassword, "5555"}});
       },
       ReadStatus::Ok, "5555"},
      {"bytes that do not decrypt",
       [] { ns::fs::writeAtomically(store::path::kSettingsFile, ns::Data(64, 'x')); },
       ReadStatus::NotDecrypted, "(null)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<const store::SettingsRead> before = store::readCached(file_);
    inAnotherProcess(c.change);
    const std::shared_ptr<const store::SettingsRead> after = store::readCached(file_);
    // Different pointers show that a new reading was made rather than the cached one reused.
    EXPECT_NE(after, before);
    EXPECT_EQ(after->status, c.status);
    EXPECT_EQ(after->status, file_.read().status);
    EXPECT_EQ(password(), c.password);
  }
}

}  // namespace
