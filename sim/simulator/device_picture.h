// Pictures of the simulated device's screen, drawn from the same screen trees
// as `screen` by the UIKit stand-in's renderer (platform/uikit/
// screen_renderer.h): what a person sees, or the windows of one process, with
// the status bar over them (the shared clock's time from 9:41 in the morning,
// a full battery). Images are read from the device's files at their device
// paths; one that lives only in a process's memory (drawn or filtered there)
// is asked of that process.
//
//   sim::DeviceScreen screen = sim::DeviceScreen::look(device);
//   gfx::Image picture = sim::pictureOfScreen(device, screen);
//   sim::savePicture(picture, "home.png");    // relative to the working folder
#pragma once

#include <filesystem>
#include <string>

#include "platform/graphics/image.h"
#include "platform/uikit/screen_tree.h"
#include "sim/simulator/device_screen.h"
#include "sim/simulator/simulator.h"

namespace sim {

// Pixels per point of every picture (the Retina screens of the devices).
inline constexpr double kPictureScale = 2;

// Throw SimError when the picture cannot be drawn or an image cannot be had.
gfx::Image pictureOfScreen(Simulator& device, const DeviceScreen& screen);
gfx::Image pictureOfProcess(Simulator& device, HostProcess& process, const ui::ScreenTree& tree);

// Writes the picture as a PNG file at a path of the machine the simulator
// runs on (missing folders are made). An existing regular file is replaced
// whole; anything else there (a folder, a link, a device) is refused. Throws
// SimError saying why.
void savePicture(const gfx::Image& picture, const std::filesystem::path& file);

}  // namespace sim
