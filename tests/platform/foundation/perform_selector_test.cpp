#include "platform/foundation/perform_selector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

std::vector<std::string>& heard() {
  static std::vector<std::string> calls;
  return calls;
}

constexpr objc::Selector<void()> sel_ping{"ping"};
constexpr objc::Selector<void(std::string)> sel_say{"say:"};

// Records the messages it receives, with its name.
class Listener : public NSObject {
 public:
  static objc::Class* cls() {
    static objc::Class* c =
        objc::defineClass<Listener>("TestPerformListener", NSObject::cls(), [](objc::Class* k) {
          k->addMethod(
              sel_ping, +[](objc::id self, objc::SEL) {
                heard().push_back(static_cast<Listener*>(self)->name + " ping");
              });
          k->addMethod(
              sel_say, +[](objc::id self, objc::SEL, std::string text) {
                heard().push_back(static_cast<Listener*>(self)->name + " " + text);
              });
        });
    return c;
  }
  std::string name;
};

objc::Ref<Listener> listener(std::string name) {
  auto made = objc::make<Listener>();
  made->name = std::move(name);
  return made;
}

// Cancelling takes back what a target has not been sent yet, all of it or one
// selector's, and nothing of another target's or of what was already sent.
TEST(PerformSelector, CancellingTakesBackWhatATargetHasNotBeenSentYet) {
  ns::RunLoop& loop = ns::RunLoop::main();
  loop.useVirtualClock(0);
  heard().clear();
  auto page = listener("page");
  auto other = listener("other");
  ns::performSelectorAfterDelay(page, sel_ping, 0.1);
  ns::performSelectorWithObjectAfterDelay(page, sel_say, std::string("hello"), 0.2);
  ns::performSelectorAfterDelay(other, sel_ping, 0.2);
  loop.advance(0.15);
  ns::cancelPreviousPerformRequests(page, sel_ping.name);  // already sent: nothing to take back
  ns::performSelectorAfterDelay(page, sel_ping, 0.1);
  ns::cancelPreviousPerformRequests(page, sel_say.name);
  loop.advance(1);
  EXPECT_THAT(heard(), ElementsAre("page ping", "other ping", "page ping"));

  heard().clear();
  ns::performSelectorAfterDelay(page, sel_ping, 0.1);
  ns::performSelectorWithObjectAfterDelay(page, sel_say, std::string("bye"), 0.1);
  ns::performSelectorAfterDelay(other, sel_ping, 0.1);
  ns::cancelPreviousPerformRequests(page);
  loop.advance(1);
  EXPECT_THAT(heard(), ElementsAre("other ping"));
}

// A perform keeps its target alive; a cancelled one lets it go.
TEST(PerformSelector, ACancelledPerformLetsItsTargetGo) {
  ns::RunLoop::main().useVirtualClock(0);
  objc::WeakPtr<Listener> weak;
  {
    auto page = listener("page");
    weak = page.get();
    ns::performSelectorAfterDelay(page, sel_ping, 0.1);
  }
  ASSERT_TRUE(weak);
  ns::cancelPreviousPerformRequests(weak.get());
  EXPECT_FALSE(weak);
}

}  // namespace
