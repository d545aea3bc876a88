/*
 * Shows the hidden applications as a launchable grid. Init builds the wallpaper page and at once
 * reads the saved hidden list, drops the Newsstand folder, sorts the rest and lays out the items;
 * a notice label is added when nothing is left. Touching an item saves its bundle identifier under
 * the launch key, then posts a Darwin notification. When the view disappears, every grid item is
 * sent killMe.
 */
#include "panel/pickers/VellgardShowAndLaunchHiddenApps.h"

#include <algorithm>

#include "panel/page_orientation.h"
#include "panel/pickers/inventory.h"
#include "platform/foundation/notification_center.h"
#include "platform/uikit/look_selectors.h"
#include "platform/uikit/toolkit_selectors.h"
#include "platform/uikit/ui_color.h"
#include "platform/uikit/ui_font.h"
#include "platform/uikit/ui_label.h"
#include "store/keys.h"
#include "store/panel_settings_file.h"
#include "store/signals.h"

namespace {

using store::PanelSettingsFile;
namespace key = store::key;
using Page = VellgardShowAndLaunchHiddenApps;

Page* asPage(objc::id self) { return static_cast<Page*>(self); }

objc::id Page_initForContentSize(objc::id self, objc::SEL cmd, CGSize size) {
  // The superclass initialiser runs on this object before any page field is set.
  PSViewController::cls()->lookup(sel_initForContentSize)(self, cmd, size);
  Page* page = asPage(self);
  page->mainAppView = picker::makeWallpaperPage(page->appScrollView, size);
  page->view = page->mainAppView;
  // Loading runs synchronously inside init, before the title is set.
  objc::send(self, sel_doneLoadingApps);
  objc::send(self, sel_setTitle, objc::send(self, sel_navigationTitle));
  return self;
}

// Returns the wallpaper page itself, the same object init assigned to the view field.
objc::Ref<objc::Object> Page_view(objc::id self, objc::SEL) { return asPage(self)->mainAppView; }

std::string Page_navigationTitle(objc::id, objc::SEL) { return "Launch Hidden Apps"; }

// The hidden list without the Newsstand folder, which is hidden on the hide
// picker but never launched from here.
void Page_doneLoadingApps(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  const ns::Value hidden = PanelSettingsFile::getObjectWithKey(key::kHiddenApplications, false);
  page->applicationsArray = hidden.array() ? *hidden.array() : ns::Array();
  auto& list = page->applicationsArray;
  auto newsstand = std::find_if(list.begin(), list.end(), picker::isNewsstandFolder);
  // The found record is copied before erase, which removes every equal entry, so the compared
  // value cannot shift while elements move.
  if (newsstand != list.end()) std::erase(list, ns::Value(*newsstand));
  picker::sortByAppName(list);
  objc::send(self, sel_showMiniAppsInScrollView);
  // The label is added over the grid, after layout, only when no entry remains.
  if (list.empty()) objc::send(self, sel_showNoHiddenAppsLabel);
}

void Page_showMiniAppsInScrollView(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  picker::addGridItems(page->appScrollView, page->applicationsArray, self);
  picker::layOutGrid(page->appScrollView, objc::send(page->mainAppView, sel_frame).size.width);
}

// Across the page a third of the way down; on a tablet at a fixed place for
// the orientation.
CGRect noHiddenAppsFrame(const CGRect& page) {
  if constexpr (panel::build::kFixedLayout)
    return panel::builtInPortrait() ? CGRect{75, 390, 320, 100} : CGRect{195, 340, 320, 100};
  // For example, a 375 by 603 page puts the full-width, 100-point-high label at y 202.005.
  return CGRect{0, 0.335 * page.size.height, page.size.width, 100};
}

void Page_showNoHiddenAppsLabel(objc::id self, objc::SEL) {
  Page* page = asPage(self);
  auto label = objc::make<UILabel>();
  objc::send(label, sel_initWithFrame, noHiddenAppsFrame(objc::send(page->mainAppView, sel_frame)));
  objc::send(label, sel_setFont, objc::send(UIFont::cls(), sel_boldSystemFontOfSize, 26.0).get());
  objc::send(label, sel_setTextColor, objc::send(UIColor::cls(), sel_whiteColor).get());
  objc::send(label, sel_setTextAlignment, NSTextAlignmentCenter);
  objc::send(label, sel_setBackgroundColor, objc::send(UIColor::cls(), sel_clearColor).get());
  objc::send(label, sel_setShadowColor, objc::send(UIColor::cls(), sel_blackColor).get());
  objc::send(label, sel_setShadowOffset, CGSize{2, 1});
  objc::send(label, sel_setText, std::string("No Hidden Applications"));
  objc::send(page->mainAppView, sel_addSubview, label.get());
}

// The identifier is written before the signal, so SpringBoard always finds it.
void Page_buttonWasHit(objc::id, objc::SEL, ns::Dictionary recordDict) {
  const ns::Value record(std::move(recordDict));
  const ns::Value& bundleID = record[key::kBundleID];
  // A record without a BundleID writes nothing and posts nothing.
  if (bundleID.isNone()) return;
  PanelSettingsFile::writeDictToSave(ns::Dictionary{{key::kLaunchThenDeleteAppID, bundleID}});
  ns::darwin::post(store::darwin::kLaunchHiddenApp);
}

// The items hold this page until they are let go.
void Page_viewDidDisappear(objc::id self, objc::SEL, bool) {
  // Only AppsCustomView subviews get killMe; any other subview of the scroll view is passed over.
  for (const ns::Value& child : objc::send(asPage(self)->appScrollView, sel_subviews))
    if (auto* item = objc::cast<AppsCustomView>(child.object())) objc::send(item, sel_killMe);
}

}  // namespace

// The class is defined once, on the first call; addLeavingOnTurn runs after this page's own
// methods are added.
objc::Class* VellgardShowAndLaunchHiddenApps::cls() {
  static objc::Class* c = objc::defineClass<VellgardShowAndLaunchHiddenApps>(
      "VellgardShowAndLaunchHiddenApps", PSViewController::cls(), [](objc::Class* k) {
        k->addMethod(sel_initForContentSize, &Page_initForContentSize);
        k->addMethod(sel_view, &Page_view);
        k->addMethod(sel_navigationTitle, &Page_navigationTitle);
        k->addMethod(sel_doneLoadingApps, &Page_doneLoadingApps);
        k->addMethod(sel_showMiniAppsInScrollView, &Page_showMiniAppsInScrollView);
        k->addMethod(sel_showNoHiddenAppsLabel, &Page_showNoHiddenAppsLabel);
        k->addMethod(sel_buttonWasHit, &Page_buttonWasHit);
        k->addMethod(sel_viewDidDisappear, &Page_viewDidDisappear);
        picker::addLeavingOnTurn(k);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kVellgardShowAndLaunchHiddenAppsRegistered =
    VellgardShowAndLaunchHiddenApps::cls();
