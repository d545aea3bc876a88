/*
 * Tests the notification center through its shared default instance. Observers register a name, an
 * optional object filter and a handler, and post runs the handlers whose name and object match, in
 * registration order. The fixture's observe helper wraps addObserver with a handler that only
 * appends a label to calls, so each test compares recorded labels with the expected order. The
 * tests cover matching, the notification handed to handlers, removal by observer or by observer
 * and name, registrations ending when their observer is destroyed, and changes made from inside a
 * handler during a post.
 */
#include "platform/foundation/notification_center.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class Listener : public NSObject {
 public:
  // The function-local static defines the runtime class on the first call only; later calls return
  // the same pointer.
  static objc::Class* cls() {
    static objc::Class* c =
        objc::defineClass<Listener>("TestNotificationListener", NSObject::cls());
    return c;
  }
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  // Registers `observer` under `label`; a call appends the label to `calls`.
  void observe(const objc::Object* observer, std::string label, std::string name,
               ns::Value object = {}) {
    // The lambda copies label, so each registration records its own label, and captures this, so
    // it writes into this fixture's calls.
    center.addObserver(observer, std::move(name), std::move(object),
                       [this, label](const ns::Notification&) { calls.push_back(label); });
  }

  ns::NotificationCenter& center = ns::NotificationCenter::defaultCenter();
  std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderToMatchingNamesAndObjects) {
  auto a = objc::make<Listener>(), b = objc::make<Listener>(), c = objc::make<Listener>();
  observe(a, "any-object", "Reload");
  observe(b, "only-x", "Reload", "x");
  observe(c, "other-name", "Other");
  // The object filter 1 matches by value: the cases below show true and 1.0 reaching this observer
  // while "x" and "y" do not.
  observe(a, "only-one", "Reload", 1);
  // A null observer still receives posts, and removeObserver(nullptr) cannot reach it, as the
  // removal test shows.
  observe(nullptr, "anonymous", "Reload");

  struct Case {
    std::string name;
    ns::Value object;
    std::vector<std::string> expected;
  } cases[] = {
      {"Reload", {}, {"any-object", "anonymous"}},
      {"Reload", "x", {"any-object", "only-x", "anonymous"}},
      {"Reload", "y", {"any-object", "anonymous"}},
      {"Reload", true, {"any-object", "only-one", "anonymous"}},  // YES equals 1
      {"Reload", 1.0, {"any-object", "only-one", "anonymous"}},
      {"Other", "x", {"other-name"}},
      {"reload", {}, {}},  // names are case-sensitive
  };
  for (const Case& test : cases) {
    // Cleared per case so each expected list holds only that one post's handlers.
    calls.clear();
    center.post(test.name, test.object);
    EXPECT_EQ(calls, test.expected) << test.name << " " << test.object.description();
  }
}

TEST_F(NotificationCenterTest, HandlersReceiveNameObjectAndUserInfo) {
  ns::Notification seen;
  // The handler copies the whole notification so the checks below can read it after post returns.
  center.addObserver(nullptr, "Reload", {}, [&](const ns::Notification& n) { seen = n; });
  center.post("Reload", "Mail", ns::Dictionary{{"Count", 2}});
  EXPECT_EQ(seen.name, "Reload");
  EXPECT_EQ(seen.object, ns::Value("Mail"));
  EXPECT_EQ(seen.userInfo.at("Count"), ns::Value(2));
}

TEST_F(NotificationCenterTest, RemovesByObserverOrByObserverAndName) {
  auto a = objc::make<Listener>(), b = objc::make<Listener>();
  observe(a, "a-reload", "Reload");
  observe(a, "a-close", "Close");
  observe(b, "b-reload", "Reload");
  observe(b, "b-close", "Close");
  observe(nullptr, "anonymous", "Close");

  // Passing a name drops only a's Reload registration, so a-close survives.
  center.removeObserver(a, "Reload");
  center.removeObserver(b);
  center.removeObserver(nullptr);  // identifies nothing
  center.post("Reload");
  center.post("Close");
  // Reload has no registration left; Close reaches a-close and anonymous in registration order,
  // b-close having gone with all of b's registrations.
  EXPECT_THAT(calls, ElementsAre("a-close", "anonymous"));
}

TEST_F(NotificationCenterTest, RegistrationsEndWhenTheirObserverIsDestroyed) {
  auto kept = objc::make<Listener>();
  auto dropped = objc::make<Listener>();
  observe(dropped, "dropped", "Reload");
  observe(kept, "kept", "Reload");

  // Releasing the last reference destroys dropped, and its registration ends without any
  // removeObserver call.
  dropped = nullptr;
  center.post("Reload");
  EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(NotificationCenterTest, HandlersMayChangeRegistrationsWhilePosting) {
  auto first = objc::make<Listener>(), second = objc::make<Listener>();
  auto third = objc::make<Listener>(), late = objc::make<Listener>();
  // first registered first, so it runs first, and its changes already apply to the rest of this
  // same post.
  center.addObserver(first, "Reload", {}, [&](const ns::Notification&) {
    calls.push_back("first");
    center.removeObserver(first);     // itself, while running
    center.removeObserver(second);    // not called in this post any more
    third = nullptr;                  // destroyed: not called either
    observe(late, "late", "Reload");  // sees the next post only
  });
  observe(second, "second", "Reload");
  observe(third, "third", "Reload");
  observe(nullptr, "last", "Reload");

  center.post("Reload");
  EXPECT_THAT(calls, ElementsAre("first", "last"));
  calls.clear();
  center.post("Reload");
  // On the second post first and second are removed and third is destroyed; late, added during the
  // first post, runs after last because it registered later.
  EXPECT_THAT(calls, ElementsAre("last", "late"));
}

// Calls cls during static initialization, so the runtime class is defined before the tests make
// Listeners.
[[maybe_unused]] objc::Class* const kRegistered = Listener::cls();

}  // namespace
