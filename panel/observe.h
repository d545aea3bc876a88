// A panel page's in-process observer: the page hears `name` (posted with any
// object) as `action` while it lives. The observer holds the page weakly, so
// it never keeps a page that has gone.
//
//   panel::observe(page, store::inprocess::kVellgardKillAlerts, sel_killAlerts);
#pragma once

#include "platform/foundation/notification_center.h"
#include "platform/objc/runtime.h"

namespace panel {

inline void observe(objc::Object* page, const char* name, objc::Selector<void()> action) {
  objc::WeakPtr<objc::Object> weak(page);
  ns::NotificationCenter::defaultCenter().addObserver(page, name, {},
                                                      [weak, action](const ns::Notification&) {
                                                        if (auto me = weak.lock())
                                                          objc::send(me, action);
                                                      });
}

}  // namespace panel
