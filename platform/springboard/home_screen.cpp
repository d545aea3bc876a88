/*
 * Installs every described application, then rebuilds the icon model from empty, makes
 * SpringBoard's window and lays out the home screen. Icons are made recursively from the
 * description's entries. An application icon is reused from the model's leaf icons when one
 * already exists for that bundle identifier. The Newsstand folder's icon is also recorded on the
 * model as newsstandIcon.
 */
#include "platform/springboard/home_screen.h"

#include "platform/springboard/home_screen_view.h"

#include "platform/springboard/sb_application_controller.h"
#include "platform/springboard/sb_application_icon.h"
#include "platform/springboard/sb_bookmark_icon.h"
#include "platform/springboard/sb_folder_icon.h"
#include "platform/springboard/sb_icon_controller.h"
#include "platform/springboard/sb_newsstand.h"
#include "platform/springboard/sb_ui_controller.h"

namespace sb {
namespace {

objc::Ref<SBIcon> makeIcon(const IconEntry& entry, SBIconModel* model) {
  switch (entry.kind) {
    case IconEntry::Kind::Application: {
      // Reuse means an application named both on the home screen and in the dock or a folder
      // shares one icon object.
      if (SBIcon* existing = model->leafIcon(entry.bundleIdentifier)) return existing;
      SBApplication* app = SBApplicationController::shared()->find(entry.bundleIdentifier);
      objc::Ref<SBIcon> icon = SBApplicationIcon::create(app);
      model->addLeafIcon(icon);
      return icon;
    }
    case IconEntry::Kind::WebClip: {
      const WebClipEntry& clip = entry.webClip;
      objc::Ref<SBIcon> icon =
          SBBookmarkIcon::create(clip.identifier, clip.title, clip.url, clip.fullScreen);
      model->addLeafIcon(icon);
      return icon;
    }
    case IconEntry::Kind::Folder: {
      std::vector<objc::Ref<SBIcon>> members;
      for (const IconEntry& member : entry.members) members.push_back(makeIcon(member, model));
      auto folder = SBFolder::create(entry.folderName, std::move(members));
      // Only the Newsstand folder's icon is kept on the model; an ordinary folder icon lives only
      // where it is placed.
      if (!entry.newsstand) return SBFolderIcon::create(folder);
      model->newsstandIcon = SBNewsstandIcon::create(folder);
      return model->newsstandIcon;
    }
  }
  return nullptr;
}

}  // namespace

void buildHomeScreen(const DeviceDescription& description) {
  auto* apps = SBApplicationController::shared();
  for (const ApplicationEntry& entry : description.applications)
    apps->install(SBApplication::create(entry.bundleIdentifier, entry.name));

  SBIconModel* model = SBIconController::shared()->model;
  // Clearing first means a second build replaces the icons instead of adding to them.
  model->clear();
  for (const IconEntry& entry : description.homeScreen)
    model->rootFolder->icons.push_back(makeIcon(entry, model));
  for (const IconEntry& entry : description.dock) model->dock.push_back(makeIcon(entry, model));

  // The window must exist before layout, because layOutHomeScreen returns without drawing when
  // there is none.
  SBUIController::shared()->makeWindow();
  layOutHomeScreen();
}

}  // namespace sb
