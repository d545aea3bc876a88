/*
 * Registers UIDevice, whose instance holds no state of its own: each message reads
 * device::identity() at the moment it is called. currentDevice hands out one shared instance, made
 * on its first call.
 */
#include "platform/uikit/ui_device.h"

#include "platform/device/device_identity.h"

namespace {

objc::Ref<objc::Object> Device_currentDevice(objc::id, objc::SEL) {
  // Allocated with new and never deleted, so the instance survives static destruction and every
  // call returns the same object.
  static objc::Ref<UIDevice>* device = new objc::Ref<UIDevice>(objc::make<UIDevice>());
  return *device;
}
std::string Device_model(objc::id, objc::SEL) { return device::identity().model; }
std::string Device_name(objc::id, objc::SEL) { return device::identity().name; }
std::string Device_systemVersion(objc::id, objc::SEL) { return device::identity().systemVersion; }
long Device_userInterfaceIdiom(objc::id, objc::SEL) {
  // Any identity that is not a tablet counts as a phone.
  return device::identity().isTablet() ? UIUserInterfaceIdiomPad : UIUserInterfaceIdiomPhone;
}

}  // namespace

objc::Class* UIDevice::cls() {
  static objc::Class* c =
      objc::defineClass<UIDevice>("UIDevice", NSObject::cls(), [](objc::Class* k) {
        k->addClassMethod(sel_currentDevice, &Device_currentDevice);
        k->addMethod(sel_model, &Device_model);
        k->addMethod(sel_name, &Device_name);
        k->addMethod(sel_systemVersion, &Device_systemVersion);
        k->addMethod(sel_userInterfaceIdiom, &Device_userInterfaceIdiom);
      });
  return c;
}

[[maybe_unused]] static objc::Class* const kUIDeviceRegistered = UIDevice::cls();
