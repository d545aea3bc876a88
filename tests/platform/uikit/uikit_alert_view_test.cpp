/*
 * Tests UIAlertView and its text fields against a recording delegate. Alerts are built with
 * makeAlert and shown through the shared AlertPresenter. They are then driven either from code or
 * by ui::user helpers that tap buttons and type as a person would. Recorder logs each delegate
 * callback as a string, so tests can compare exact order, and it can turn down one keystroke text.
 * The presenter shows one alert at a time, keeps a shown alert alive and blocks touches while any
 * alert is up.
 */
#include "platform/uikit/ui_alert_view.h"

#include <gtest/gtest.h>

#include "platform/uikit/alert_presenter.h"
#include "platform/uikit/orientation.h"
#include "platform/uikit/ui_screen.h"
#include "platform/uikit/user_actions.h"

namespace {

// Records the delegate calls of alerts and text fields, in order.
class Recorder : public NSObject {
 public:
  // Registered on first use as a runtime class with the three alert callbacks and the keystroke
  // callback.
  static objc::Class* cls();
  std::vector<std::string> calls;
  std::string refuse;  // a keystroke text this recorder turns down
  // The range of the last proposed change, counted in UTF-16 units as the emoji test below shows.
  NSRange lastRange;
};

Recorder* rec(objc::id self) { return static_cast<Recorder*>(self); }
void Recorder_clicked(objc::id self, objc::SEL, objc::id, long i) {
  rec(self)->calls.push_back("clicked " + std::to_string(i));
}
void Recorder_will(objc::id self, objc::SEL, objc::id, long i) {
  rec(self)->calls.push_back("will " + std::to_string(i));
}
void Recorder_did(objc::id self, objc::SEL, objc::id, long i) {
  rec(self)->calls.push_back("did " + std::to_string(i));
}
// Records the range and the proposed text, then allows the change unless the text equals refuse.
bool Recorder_shouldChange(objc::id self, objc::SEL, objc::id, NSRange range, std::string text) {
  rec(self)->lastRange = range;
  rec(self)->calls.push_back("change \"" + text + "\"");
  return text != rec(self)->refuse;
}

objc::Class* Recorder::cls() {
  static objc::Class* c =
      objc::defineClass<Recorder>("TestAlertRecorder", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_alertView_clickedButtonAtIndex, &Recorder_clicked);
        k->addMethod(sel_alertView_willDismissWithButtonIndex, &Recorder_will);
        k->addMethod(sel_alertView_didDismissWithButtonIndex, &Recorder_did);
        k->addMethod(sel_textField_shouldChangeCharactersInRange_replacementString,
                     &Recorder_shouldChange);
      });
  return c;
}

// Wraps the long initialiser. An empty cancel title means no cancel button, as the next test
// shows.
objc::Ref<UIAlertView> makeAlert(const std::string& title, objc::id delegate,
                                 const std::string& cancel, std::vector<std::string> others) {
  auto alert = objc::make<UIAlertView>();
  objc::send(alert, sel_initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles, title,
             std::string("message"), delegate, cancel, std::move(others));
  return alert;
}

auto& presenter() { return ui::AlertPresenter::shared(); }

TEST(UIAlertView, ButtonsAreNumberedInTheOrderTheyWereAddedCancelFirst) {
  auto alert = makeAlert("T", nullptr, "Cancel", {"One", "Two"});
  // The cancel button takes index 0 and the others follow, so One and Two are 1 and 2 and the
  // added button gets 3.
  EXPECT_EQ(objc::send(alert, sel_addButtonWithTitle, std::string("Three")), 3);
  EXPECT_EQ(objc::send(alert, sel_numberOfButtons), 4);
  EXPECT_EQ(objc::send(alert, sel_cancelButtonIndex), 0);
  EXPECT_EQ(objc::send(alert, sel_buttonTitleAtIndex, 0L), "Cancel");
  EXPECT_EQ(objc::send(alert, sel_buttonTitleAtIndex, 2L), "Two");

  auto noCancel = makeAlert("T", nullptr, "", {"One"});
  // Without a cancel title the cancel index is -1 and the other buttons start at 0.
  EXPECT_EQ(objc::send(noCancel, sel_cancelButtonIndex), -1);
  EXPECT_EQ(objc::send(noCancel, sel_buttonTitleAtIndex, 0L), "One");
}

TEST(UIAlertView, ATapAsksClickedThenWillThenDidButCodeOnlyWillAndDid) {
  auto recorder = objc::make<Recorder>();
  auto tapped = makeAlert("T", recorder, "Cancel", {"OK"});
  objc::send(tapped, sel_show);
  ASSERT_TRUE(ui::user::tapAlertButton("OK").done());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"clicked 1", "will 1", "did 1"}));
  EXPECT_EQ(presenter().visibleAlert(), nullptr);

  recorder->calls.clear();
  auto dismissed = makeAlert("T", recorder, "Cancel", {});
  objc::send(dismissed, sel_show);
  // Dismissing from code skips the clicked callback, and the index is passed on as given: here 2,
  // although the alert has only its cancel button.
  objc::send(dismissed, sel_dismissWithClickedButtonIndex_animated, 2L, false);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will 2", "did 2"}));
}

TEST(UIAlertView, DismissingAnAlertThatIsNotShownDoesNothing) {
  auto recorder = objc::make<Recorder>();
  auto alert = makeAlert("T", recorder, "Cancel", {});
  // The first and last dismissals reach no delegate, because only a shown alert can be dismissed,
  // and only once.
  objc::send(alert, sel_dismissWithClickedButtonIndex_animated, 0L, true);  // never shown
  objc::send(alert, sel_show);
  objc::send(alert, sel_dismissWithClickedButtonIndex_animated, 0L, true);
  objc::send(alert, sel_dismissWithClickedButtonIndex_animated, 0L, true);  // already gone
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"will 0", "did 0"}));
}

TEST(UIAlertView, EachStyleBringsItsFieldsAndOtherIndexesThrow) {
  struct Case {
    long style;
    std::vector<bool> secure;  // one entry per field
  };
  // Each style fixes how many fields textFieldAtIndex serves and which of them are secure. Any
  // index outside 0 to count - 1, including -1, throws std::out_of_range.
  const Case cases[] = {
      {UIAlertViewStyleDefault, {}},
      {UIAlertViewStyleSecureTextInput, {true}},
      {UIAlertViewStylePlainTextInput, {false}},
      {UIAlertViewStyleLoginAndPasswordInput, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    auto alert = makeAlert("T", nullptr, "Cancel", {});
    objc::send(alert, sel_setAlertViewStyle, c.style);
    EXPECT_EQ(objc::send(alert, sel_alertViewStyle), c.style);
    for (std::size_t i = 0; i < c.secure.size(); ++i) {
      auto field = objc::send(alert, sel_textFieldAtIndex, static_cast<long>(i));
      ASSERT_TRUE(field);
      EXPECT_EQ(objc::send(field, sel_isSecureTextEntry), c.secure[i]);
    }
    EXPECT_THROW(objc::send(alert, sel_textFieldAtIndex, static_cast<long>(c.secure.size())),
                 std::out_of_range);
    EXPECT_THROW(objc::send(alert, sel_textFieldAtIndex, -1L), std::out_of_range);
  }
}

TEST(UIAlertView, ASecondAlertWaitsUntilTheFirstIsDismissedAndOnlyTheFrontOneTakesTaps) {
  auto first = makeAlert("First", nullptr, "Cancel", {});
  auto second = makeAlert("Second", nullptr, "Cancel", {});
  objc::send(first, sel_show);
  // Showing while another alert is up queues the second one: it is not visible and refuses a tap
  // until the first is dismissed.
  objc::send(second, sel_show);
  EXPECT_TRUE(objc::send(first, sel_isVisible));
  EXPECT_FALSE(objc::send(second, sel_isVisible));
  EXPECT_FALSE(second->tapButton(0));
  EXPECT_TRUE(presenter().blocksTouches());

  first->tapButton(0);
  EXPECT_TRUE(objc::send(second, sel_isVisible));
  second->tapButton(0);
  // With both dismissed nothing blocks touches, and the user helper refuses a tap with a message.
  EXPECT_FALSE(presenter().blocksTouches());
  EXPECT_EQ(ui::user::tapAlertButton("Cancel").refusal, "no alert is on screen");
}

TEST(UIAlertView, TheWindowSystemHoldsAShownAlertAndTheDelegateIsWeak) {
  objc::WeakPtr<UIAlertView> weakAlert;
  objc::WeakPtr<Recorder> weakDelegate;
  {
    auto recorder = objc::make<Recorder>();
    weakDelegate = recorder.get();
    auto alert = makeAlert("T", recorder, "Cancel", {});
    weakAlert = alert.get();
    objc::send(alert, sel_show);
  }
  ASSERT_TRUE(weakAlert);
  EXPECT_FALSE(weakDelegate);  // the alert did not keep its delegate
  EXPECT_FALSE(objc::send(weakAlert.get(), sel_delegate));
  // Tapping dismisses the alert, which releases that last hold.
  weakAlert.get()->tapButton(0);
  EXPECT_FALSE(weakAlert);
}

// Turning the device turns the alert's window and backdrop with the screen;
// the alert keeps its size and stays in the middle.
TEST(UIAlertView, TheDialogWindowFollowsTheTurnedScreen) {
  auto alert = makeAlert("Title", nullptr, "Cancel", {"OK"});
  objc::send(alert, sel_show);
  const CGRect before = objc::send(alert, sel_frame);
  // The loop ends on portrait, so the screen is turned back for later tests.
  for (const char* name : {"landscape-left", "portrait"}) {
    SCOPED_TRACE(name);
    ui::orientation::rotate(*ui::orientation::fromName(name));
    const CGRect screen = objc::send(objc::send(UIScreen::cls(), sel_mainScreen), sel_bounds);
    // The alert's superview is its dialog window, whose first subview is the backdrop.
    auto* window = objc::cast<UIView>(objc::send(alert, sel_superview).get());
    ASSERT_TRUE(window);
    EXPECT_EQ(objc::send(window, sel_frame), screen);
    EXPECT_EQ(objc::send(window->subviews.front(), sel_frame), screen);  // the backdrop
    const CGRect frame = objc::send(alert, sel_frame);
    EXPECT_EQ(frame.size, before.size);
    // Centred: on each axis the origin is half the space left over, computed from the turned
    // screen's bounds.
    EXPECT_EQ(frame.origin.x, (screen.size.width - frame.size.width) / 2);
    EXPECT_EQ(frame.origin.y, (screen.size.height - frame.size.height) / 2);
  }
}

TEST(UITextField, TheDelegateIsAskedBeforeEachKeystrokeAndANoDropsIt) {
  auto recorder = objc::make<Recorder>();
  // The recorder refuses exactly the text "x", so that keystroke is dropped.
  recorder->refuse = "x";
  auto alert = makeAlert("T", nullptr, "Cancel", {});
  objc::send(alert, sel_setAlertViewStyle, UIAlertViewStyleSecureTextInput);
  auto field = objc::send(alert, sel_textFieldAtIndex, 0L);
  objc::send(field, sel_setDelegate, recorder.get());
  objc::send(alert, sel_show);

  ui::user::typeIntoAlert("1");
  ui::user::typeIntoAlert("x");
  ui::user::typeIntoAlert("\xF0\x9F\x98\x80");  // an emoji: two UTF-16 units
  // "x" was dropped, so the field holds "1" followed by the emoji.
  EXPECT_EQ(objc::send(field, sel_text), "1\xF0\x9F\x98\x80");
  // Location 1 is just after "1"; the emoji, though four UTF-8 bytes, is a zero-length insertion
  // there.
  EXPECT_EQ(recorder->lastRange, (NSRange{1, 0}));  // inserted at the end
  ui::user::deleteInAlert();
  // Deleting the emoji proposes its two UTF-16 units from location 1, replaced by empty text.
  EXPECT_EQ(recorder->lastRange, (NSRange{1, 2}));
  EXPECT_EQ(recorder->calls.back(), "change \"\"");
  EXPECT_EQ(objc::send(field, sel_text), "1");
}

}  // namespace
