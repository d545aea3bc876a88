// PrefsListController: the root page of the Settings application. It lists
// "General" and "Wallpaper" and, below, one entry per settings panel
// installed through the device folder /Library/PreferenceLoader/Preferences:
// a property list
//
//   {entry = {bundle = "VellgardProSettings8"; cell = "PSLinkCell";
//             isController = YES; label = "Vellgard Pro"; icon = "Icon.png";}}
//
// whose bundle "/System/Library/PreferenceBundles/<bundle>.bundle" is loaded
// when the entry is first opened; its principal class is the pushed page.
// Opening an entry remembers it as the saved position; reloadSpecifiers reads
// the folder again.
#pragma once

#include <string>

#include "platform/preferences/ps_list_controller.h"

class PrefsListController : public PSListController {
 public:
  static objc::Class* cls();

  static constexpr const char* kEntriesFolder = "/Library/PreferenceLoader/Preferences";
  static constexpr const char* kGeneralID = "General";

  std::string selectedID;  // the highlighted row, e.g. "General"

  // Highlights the row of `identifier` (its cell shows selected), and only it.
  void select(const std::string& identifier);

  void loadEntries();
};
