// ALAssetsLibrary: an application's access to the photo library. A library
// reads the camera roll when it is initialised; applications make one
// whenever they show or pick pictures.
//
//   auto library = objc::make<ALAssetsLibrary>();
//   objc::send(library, sel_init);
//   library->assets;   // device paths of the pictures, oldest first
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/photos/selectors.h"

class ALAssetsLibrary : public NSObject {
 public:
  static objc::Class* cls();

  std::vector<std::string> assets;
};
