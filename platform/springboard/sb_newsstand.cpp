/*
 * Registers SBNewsstand, whose class method newsstandEnabled answers YES, and SBNewsstandIcon, a
 * folder icon whose leaf identifier is kNewsstandIdentifier. create wraps a given folder in such
 * an icon.
 */
#include "platform/springboard/sb_newsstand.h"

namespace {

// Never NO, so the icon model's check never takes the Newsstand icon off the home screen.
bool Newsstand_newsstandEnabled(objc::id, objc::SEL) { return true; }
std::string NewsstandIcon_leafIdentifier(objc::id, objc::SEL) { return kNewsstandIdentifier; }

}  // namespace

objc::Ref<SBNewsstandIcon> SBNewsstandIcon::create(SBFolder* folder) {
  auto icon = objc::make<SBNewsstandIcon>();
  // Stored as given; a null folder is not checked here.
  icon->folder = folder;
  return icon;
}

objc::Class* SBNewsstand::cls() {
  static objc::Class* c = objc::defineClass<SBNewsstand>(
      "SBNewsstand", NSObject::cls(),
      [](objc::Class* k) { k->addClassMethod(sel_newsstandEnabled, &Newsstand_newsstandEnabled); });
  return c;
}

objc::Class* SBNewsstandIcon::cls() {
  static objc::Class* c = objc::defineClass<SBNewsstandIcon>(
      "SBNewsstandIcon", SBFolderIcon::cls(),
      [](objc::Class* k) { k->addMethod(sel_leafIdentifier, &NewsstandIcon_leafIdentifier); });
  return c;
}

[[maybe_unused]] static objc::Class* const kSBNewsstandRegistered = SBNewsstand::cls();
[[maybe_unused]] static objc::Class* const kSBNewsstandIconRegistered = SBNewsstandIcon::cls();
