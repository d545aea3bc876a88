// The device's photo library: the pictures in the camera roll folder
// "/var/mobile/Media/DCIM/100APPLE", oldest first (by file name), and the
// views that show them.
//
//   std::vector<std::string> pictures = photos::cameraRoll();   // device paths
//   auto grid = photos::pictureGrid(pictures, CGRect{0, 64, 768, 960});
#pragma once

#include <string>
#include <vector>

#include "platform/objc/runtime.h"
#include "platform/uikit/geometry.h"

namespace photos {

inline constexpr const char* kCameraRollFolder = "/var/mobile/Media/DCIM/100APPLE";
inline constexpr const char* kCameraRollName = "Camera Roll";

// Device paths of the PNG pictures of the camera roll, sorted.
std::vector<std::string> cameraRoll();

// A view of `pictures` as square thumbnails, four to a row; each one an
// image view whose image is read from its file.
objc::Ref<objc::Object> pictureGrid(const std::vector<std::string>& pictures, CGRect frame);

}  // namespace photos
