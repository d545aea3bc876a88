/*
 * Builds the Journal page and the buttons that drive the system image picker and the asset
 * library. A single state object, allocated once and never freed, holds the page and its window,
 * so booting twice does nothing. One table, kActions, lists each button's title, selector and
 * implementation: Journal_init makes a button per entry wired to the selector, and cls() adds the
 * same entries as methods, so each button reaches its handler. The three picker actions differ
 * only in source type.
 */
#include "platform/apps/journal_application.h"

#include "platform/photos/al_assets_library.h"
#include "platform/photos/selectors.h"
#include "platform/uikit/main_window.h"
#include "platform/uikit/ui_application.h"

namespace {

struct JournalState {
  objc::Ref<UIWindow> window;
  objc::Ref<JournalViewController> page;
};

JournalState& state() {
  // Allocated on first use and never destroyed, so the page and window outlive static teardown.
  static JournalState* s = new JournalState;
  return *s;
}

// A picker of `source`, presented where applications present it: on the
// root controller of the application's first window.
void presentPicker(long source) {
  auto picker = objc::getClass("UIImagePickerController")->createInstance();
  objc::send(picker, sel_init);
  objc::send(picker, sel_setSourceType, source);
  ns::Array windows = objc::send(UIApplication::shared(), sel_windows);
  // With no window there is nowhere to present, and the picker is dropped unshown.
  if (windows.empty()) return;
  auto root = objc::send(windows.front().object(), sel_rootViewController);
  objc::send(root, sel_presentViewController_animated_completion, picker.get(), true,
             UICompletion{});
}

void Journal_pickFromLibrary(objc::id, objc::SEL) {
  presentPicker(UIImagePickerControllerSourceTypePhotoLibrary);
}
void Journal_pickFromSavedPhotos(objc::id, objc::SEL) {
  presentPicker(UIImagePickerControllerSourceTypeSavedPhotosAlbum);
}
void Journal_takePhoto(objc::id, objc::SEL) {
  presentPicker(UIImagePickerControllerSourceTypeCamera);
}

void Journal_readLibrary(objc::id self, objc::SEL) {
  auto library = objc::getClass("ALAssetsLibrary")->createInstance();
  // A failed cast gives null, counted as 0 pictures.
  auto* read = objc::cast<ALAssetsLibrary>(objc::send(library, sel_init));
  const std::size_t count = read ? read->assets.size() : 0;
  // For example 1 gives "1 picture in the library" and 3 gives "3 pictures in the library".
  objc::send(static_cast<JournalViewController*>(self)->status, sel_setText,
             std::to_string(count) + (count == 1 ? " picture" : " pictures") + " in the library");
}

struct Action {
  const char* title;
  objc::Selector<void()> selector;
  objc::Selector<void()>::Imp imp;
};
const Action kActions[] = {
    {"Photo Library", {"pickFromLibrary"}, &Journal_pickFromLibrary},
    {"Saved Photos", {"pickFromSavedPhotos"}, &Journal_pickFromSavedPhotos},
    {"Take Photo", {"takePhoto"}, &Journal_takePhoto},
    {"Asset Library", {"readLibrary"}, &Journal_readLibrary},
};

// Lays the buttons out from y 80 in steps of 54 (80, 134, 188, 242), then the status label at y
// 296, below the last one.
objc::id Journal_init(objc::id self, objc::SEL) {
  auto* page = static_cast<JournalViewController*>(self);
  objc::send(self, sel_setTitle, std::string("Journal"));
  auto view = objc::send(self, sel_view);
  double y = 80;
  for (const Action& action : kActions) {
    auto button = objc::make<UIButton>();
    objc::send(button, sel_initWithFrame, CGRect{20, y, 300, 44});
    objc::send(button, sel_setTitle_forState, std::string(action.title), UIControlStateNormal);
    // The target is the page itself, so the tap reaches the method that cls() added from the same
    // table entry.
    objc::send(button, sel_addTarget_action_forControlEvents, self,
               std::string(action.selector.name), UIControlEventTouchUpInside);
    objc::send(view, sel_addSubview, static_cast<objc::id>(button.get()));
    page->buttons.push_back(button);
    y += 54;
  }
  page->status = objc::make<UILabel>();
  objc::send(page->status, sel_initWithFrame, CGRect{20, y, 500, 24});
  objc::send(view, sel_addSubview, static_cast<objc::id>(page->status.get()));
  return self;
}

}  // namespace

objc::Class* JournalViewController::cls() {
  static objc::Class* c = objc::defineClass<JournalViewController>(
      "JournalViewController", UIViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_init, &Journal_init);
        for (const Action& action : kActions) k->addMethod(action.selector, action.imp);
      });
  return c;
}

// Forces the class to be defined during static initialisation, before any page is made.
[[maybe_unused]] static objc::Class* const kJournalViewControllerRegistered =
    JournalViewController::cls();

namespace apps {

void bootJournalApplication() {
  JournalState& s = state();
  // Only the first call builds the page and window; later calls keep the existing ones.
  if (s.page) return;
  s.page = objc::make<JournalViewController>();
  objc::send(s.page, sel_init);
  s.window = ui::makeMainWindow(s.page.get());
}

JournalViewController* journalController() { return state().page.get(); }

}  // namespace apps
