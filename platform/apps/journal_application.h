// Journal ("com.example.journal"), a third-party application installed on
// the simulated device: a page whose buttons pick a picture with the system
// image picker ("Photo Library", "Saved Photos", "Take Photo": the three
// source types, presented on the first window's root controller) or read the
// photo library through an asset library ("Asset Library"; the count shows
// in a label).
//
//   apps::bootJournalApplication();
//   apps::journalController()->buttons[1]->tap();   // the saved-photos picker comes up
#pragma once

#include <vector>

#include "platform/uikit/ui_button.h"
#include "platform/uikit/ui_label.h"
#include "platform/uikit/ui_view_controller.h"

class JournalViewController : public UIViewController {
 public:
  static objc::Class* cls();

  std::vector<objc::Ref<UIButton>> buttons;  // in the order above
  objc::Ref<UILabel> status;
};

namespace apps {

inline constexpr const char* kJournalBundleID = "com.example.journal";

void bootJournalApplication();
JournalViewController* journalController();

}  // namespace apps
