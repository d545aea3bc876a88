// Page definitions: the property lists a preference bundle carries, one per
// page, read by name from the bundle's folder ("<bundle>/<name>.plist").
//
//   <dict>
//     <key>title</key><string>Vellgard Pro</string>
//     <key>items</key>
//     <array>
//       <dict><key>cell</key><string>PSGroupCell</string>
//             <key>label</key><string>Security</string>
//             <key>footerText</key><string>Shown under the group.</string></dict>
//       <dict><key>cell</key><string>PSSwitchCell</string>
//             <key>id</key><string>LockSelf</string>
//             <key>label</key><string>Lock Settings Panel</string>
//             <key>get</key><string>getLockSettings:</string>
//             <key>set</key><string>lockSettings:specifier:</string></dict>
//     </array>
//   </dict>
//
//   ps::PageResult page = ps::loadPageDefinition(bundlePath, "LPHomeView", controller);
//   if (!page.ok()) ns::log(page.error);    // what is wrong, and where
//
// Keys of an item: "cell" (required, e.g. "PSLinkCell"), "label", "id" (the
// label when missing), "get", "set", "action", and for text cells
// "keyboard" ("Default", "NumberPad", "ASCIICapable"), "autoCaps" ("None",
// "Words", "Sentences", "AllCharacters") and "noAutoCorrect". Every key of an
// item is also a property of its specifier ("detail", "footerText", ...).
#pragma once

#include <string>
#include <vector>

#include "platform/foundation/value.h"
#include "platform/preferences/ps_specifier.h"

namespace ps {

struct PageResult {
  std::string title;
  std::vector<objc::Ref<PSSpecifier>> specifiers;
  std::string error;  // empty when every item was understood; bad items are left out
  bool ok() const { return error.empty(); }
};

PageResult specifiersFromPageDefinition(const ns::Value& plist, objc::Object* target);
PageResult loadPageDefinition(const std::string& bundlePath, const std::string& name,
                              objc::Object* target);

}  // namespace ps
