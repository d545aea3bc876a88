/*
 * Builds the keyboard's window and key buttons. The first time showWindow shows the keyboard, it
 * creates the window with a single UIKeyboard subview. On every show it sizes both to the keyboard
 * frame and rebuilds the keys for the first responder's keyboard type. Keys target the keyboard
 * view. An ordinary key fires on touch-up and types its title into the first responder. Delete
 * fires on touch-down and keeps deleting through the run loop while its button stays highlighted.
 */
#include "platform/uikit/ui_keyboard_view.h"

#include <string>
#include <vector>

#include "platform/foundation/run_loop.h"
#include "platform/uikit/controller_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_keyboard.h"
#include "platform/uikit/ui_responder.h"
#include "platform/uikit/ui_text_field.h"

namespace {

// Points between neighbouring keys and between the keys and the keyboard's edges.
constexpr double kKeyGap = 6;
inline constexpr objc::Selector<void(objc::id)> sel_keyPressed{"keyPressed:"};
inline constexpr objc::Selector<void(objc::id)> sel_deleteKeyDown{"deleteKeyDown:"};

// An empty title leaves a gap with no button, here left of the 0 key.
const std::vector<std::vector<std::string>> kNumberPad = {
    {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"", "0", "Delete"}};
const std::vector<std::vector<std::string>> kLetters = {
    {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
    {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
    {"z", "x", "c", "v", "b", "n", "m", "Delete"},
    {"space", "return"}};

objc::Ref<UIWindow>& keyboardWindow() {
  // Heap-allocated and never deleted, so the window is not released during static destruction.
  static auto* window = new objc::Ref<UIWindow>;
  return *window;
}

// Keys act on whatever is first responder when pressed, so the same buttons serve each field in
// turn.
UIView* responder() { return ui::firstResponder(); }

void typeKey(const std::string& title) {
  if (title == "return") {
    ui::keyboard::pressReturn();
    return;
  }
  // "space" types a blank; any other title is typed as written.
  objc::send(responder(), sel_insertText, title == "space" ? std::string(" ") : title);
}

void Keyboard_keyPressed(objc::id, objc::SEL, objc::id key) {
  // Reads the normal-state title, the one makeKey set.
  typeKey(static_cast<UIButton*>(key)->titles[UIControlStateNormal]);
}

// Deletes while the key is held: now, after the delay, then at every interval.
void repeatDelete(objc::WeakPtr<UIButton> key, double after) {
  // Holds only a weak pointer, so a key removed by a later layout ends the repeat. The repeat also
  // ends as soon as the key is no longer highlighted.
  ns::RunLoop::main().schedule(after, [key] {
    UIButton* held = key.get();
    if (!held || !held->highlighted) return;
    objc::send(responder(), sel_deleteBackward);
    // Each step schedules the next at the shorter interval. Held long enough, deletes happen at 0,
    // 0.5, 0.6, 0.7 s and so on.
    repeatDelete(key, ui::keyboard::kRepeatInterval);
  });
}

void Keyboard_deleteKeyDown(objc::id, objc::SEL, objc::id key) {
  objc::send(responder(), sel_deleteBackward);
  // One delete now, then the first repeat after the half-second delay.
  repeatDelete(objc::WeakPtr<UIButton>(static_cast<UIButton*>(key)), ui::keyboard::kRepeatDelay);
}

objc::Ref<UIButton> makeKey(UIKeyboard* keyboard, const std::string& name, CGRect frame) {
  auto key = objc::send(UIButton::cls(), sel_buttonWithType, UIButtonTypeSystem);
  auto* button = static_cast<UIButton*>(key.get());
  objc::send(button, sel_setFrame, frame);
  objc::send(button, sel_setBackgroundColor, UIColor::withRGBA(1, 1, 1, 1).get());
  // Delete has no title, only an accessibility label. It fires on touch-down, so repetition starts
  // as soon as it is pressed.
  if (name == "Delete") {
    objc::send(button, sel_setAccessibilityLabel, name);
    objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(keyboard),
               std::string(sel_deleteKeyDown.name), UIControlEventTouchDown);
  } else {
    objc::send(button, sel_setTitle_forState, name, UIControlStateNormal);
    // The action goes as a selector name; the keyboard class answers it through the methods cls()
    // adds.
    objc::send(button, sel_addTarget_action_forControlEvents, static_cast<objc::id>(keyboard),
               std::string(sel_keyPressed.name), UIControlEventTouchUpInside);
  }
  return objc::Ref<UIButton>(button);
}

}  // namespace

void UIKeyboard::layOutKeys(long type) {
  keyboardType = type;
  // Iterates a copy because removeFromSuperview changes subviews during the loop.
  for (const auto& key : std::vector<objc::Ref<UIView>>(subviews))
    objc::send(key, sel_removeFromSuperview);
  const auto& rows = type == UIKeyboardTypeNumberPad ? kNumberPad : kLetters;
  // One gap is taken off in total so each row can reserve its own leading gap. For a 320x216
  // keyboard, the four letter rows are (216-6)/4 = 52.5 tall.
  const double rowHeight = (frame.size.height - kKeyGap) / static_cast<double>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Width comes from each row's own key count, so shorter rows get wider keys. The top letter
    // row gives (320-6)/10 = 31.4, the space/return row (320-6)/2 = 157.
    const double width = (frame.size.width - kKeyGap) / static_cast<double>(rows[r].size());
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c].empty()) continue;
      // Each key starts one gap into its cell and is one gap smaller both ways. Key 0 of the top
      // letter row is {6, 6, 25.4, 46.5}.
      CGRect at{kKeyGap + width * static_cast<double>(c),
                kKeyGap + rowHeight * static_cast<double>(r), width - kKeyGap, rowHeight - kKeyGap};
      // Passing this keyboard as the target makes presses reach its keyPressed: and
      // deleteKeyDown:.
      objc::send(this, sel_addSubview, makeKey(this, rows[r][c], at).get());
    }
  }
}

objc::Class* UIKeyboard::cls() {
  static objc::Class* c =
      objc::defineClass<UIKeyboard>("UIKeyboard", UIView::cls(), [](objc::Class* k) {
        k->addMethod(sel_keyPressed, &Keyboard_keyPressed);
        k->addMethod(sel_deleteKeyDown, &Keyboard_deleteKeyDown);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIKeyboardRegistered = UIKeyboard::cls();

namespace ui::keyboard {

UIWindow* window() { return keyboardWindow().get(); }

void showWindow(bool shown) {
  objc::Ref<UIWindow>& window = keyboardWindow();
  if (!window) {
    // Hiding before any show creates nothing.
    if (!shown) return;
    window = objc::make<UIWindow>();
    objc::send(window, sel_initWithFrame, CGRect{});
    // The high window level places the keyboard's window above the other windows.
    objc::send(window, sel_setWindowLevel, kWindowLevel);
    auto keyboard = objc::make<UIKeyboard>();
    objc::send(keyboard, sel_initWithFrame, CGRect{});
    objc::send(keyboard, sel_setBackgroundColor, UIColor::withRGBA(0.82, 0.84, 0.86, 1).get());
    objc::send(window, sel_addSubview, keyboard.get());
  }
  // When hidden, the window is kept with its keys for the next show.
  objc::send(window, sel_setHidden, !shown);
  if (!shown) return;
  // frame() reads the shown flag, so move() must update the flag before calling here, as it does.
  const CGRect at = frame();
  objc::send(window, sel_setFrame, at);
  // The keyboard is the window's only subview, added when the window was created.
  auto* keyboard = static_cast<UIKeyboard*>(window->subviews.front().get());
  objc::send(keyboard, sel_setFrame, CGRect{0, 0, at.size.width, at.size.height});
  auto* field = objc::cast<UITextField>(firstResponder());
  // A first responder that is not a text field gets the default letter layout.
  keyboard->layOutKeys(field ? field->keyboardType : UIKeyboardTypeDefault);
}

}  // namespace ui::keyboard
