// The snapshot information an app switcher card should load: the launch
// image's in place of the last snapshot for a locked application while the
// option to show the default image is on; otherwise `info` unchanged.
//
//   auto shown = getSnapshotImage(snapshotView, info);
#pragma once

#include "platform/objc/runtime.h"

objc::Ref<objc::Object> getSnapshotImage(objc::id snapshotView, objc::id info);
