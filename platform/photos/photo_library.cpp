/*
 * Lists the camera roll's PNG pictures and lays them out as a grid of image views. cameraRoll
 * scans the host folder behind the device camera roll folder, keeps regular files whose extension
 * is ".png" in any letter case, and returns their device paths sorted. pictureGrid takes such a
 * list and adds one image view per path, loading each image from its file.
 */
#include "platform/photos/photo_library.h"

#include <algorithm>
#include <filesystem>

#include "platform/foundation/file_manager.h"
#include "platform/uikit/picker_selectors.h"
#include "platform/uikit/ui_image.h"
#include "platform/uikit/ui_image_view.h"

namespace photos {
namespace {

constexpr int kPerRow = 4;

bool isPNG(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".png";
}

}  // namespace

std::vector<std::string> cameraRoll() {
  std::vector<std::string> pictures;
  auto folder = ns::fs::hostPath(kCameraRollFolder);
  std::error_code ec;
  // A folder with no host mapping, or one that is not a directory, gives an empty list; filesystem
  // errors go into ec instead of throwing.
  if (!folder || !std::filesystem::is_directory(*folder, ec)) return pictures;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, ec))
    if (entry.is_regular_file(ec) && isPNG(entry.path()))
      pictures.push_back(ns::fs::join(kCameraRollFolder, entry.path().filename().string()));
  // Every path shares the folder prefix, so sorting the full paths orders the pictures by file
  // name.
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

objc::Ref<objc::Object> pictureGrid(const std::vector<std::string>& pictures, CGRect frame) {
  auto grid = objc::make<UIView>();
  objc::send(grid, sel_initWithFrame, frame);
  // Cells are square and sized from the width alone, e.g. a 768-wide frame gives 192-point cells.
  const double side = frame.size.width / kPerRow;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    auto image = objc::send(UIImage::cls(), sel_imageWithContentsOfFile, pictures[i]);
    // Picture i goes to column i % 4 and row i / 4; with 192-point cells the sixth picture (i = 5)
    // lands at (192, 192).
    auto cell = objc::make<UIImageView>();
    objc::send(cell, sel_initWithFrame,
               CGRect{side * static_cast<double>(i % kPerRow),
                      side * static_cast<double>(i / kPerRow), side, side});
    objc::send(cell, sel_setImage, image.get());
    objc::send(grid, sel_addSubview, cell.get());
  }
  return grid;
}

}  // namespace photos
