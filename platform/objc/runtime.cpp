#include "platform/objc/runtime.h"

#include <cstdio>
#include <memory>

namespace objc {
namespace {

struct Registry {
  std::map<std::string, std::unique_ptr<Class>, std::less<>> classes;
  std::map<std::string, std::unique_ptr<Class>, std::less<>> metaclasses;
};

Registry& registry() {
  static Registry* r = new Registry;  // lives for the whole process
  return *r;
}

}  // namespace

Class::Class(std::string name, Class* superclass, Class* metaclass, Factory factory)
    : name_(std::move(name)),
      superclass_(superclass),
      metaclass_(metaclass),
      factory_(std::move(factory)) {
  setIsa(metaclass);
}

bool Class::isSubclassOf(const Class* other) const {
  for (const Class* c = this; c; c = c->superclass_)
    if (c == other) return true;
  return false;
}

void Class::putMethod(const char* name, const std::type_info& signature, AnyImp imp) {
  methods_[name] = Method{imp, &signature};
}

AnyImp Class::lookup(const char* name, const std::type_info& signature) const {
  for (const Class* c = this; c; c = c->superclass_) {
    auto it = c->methods_.find(name);
    if (it == c->methods_.end()) continue;
    if (*it->second.signature != signature)
      throw MessageError(std::string("selector ") + name + " of " + c->name_ +
                         " was sent with another signature");
    return it->second.imp;
  }
  return nullptr;
}

AnyImp Class::replaceMethod(const char* name, const std::type_info& signature, AnyImp imp) {
  AnyImp previous = lookup(name, signature);
  if (!previous) return nullptr;
  putMethod(name, signature, imp);  // an inherited method gets an own entry here
  return previous;
}

bool Object::isKindOfClass(const Class* cls) const { return isa_ && isa_->isSubclassOf(cls); }

bool Object::respondsToSelector(const char* selectorName) const {
  for (const Class* c = isa_; c; c = c->superclass())
    if (c->hasOwnMethod(selectorName)) return true;
  return false;
}

const std::string& Object::className() const {
  static const std::string none = "(null)";
  return isa_ ? isa_->name() : none;
}

Class* registerClass(const std::string& name, Class* superclass, Class::Factory factory,
                     const std::function<void(Class*)>& setup) {
  Registry& r = registry();
  if (auto it = r.classes.find(name); it != r.classes.end()) return it->second.get();
  Class* superMeta = superclass ? superclass->metaClass() : nullptr;
  auto meta = std::make_unique<Class>(name, superMeta, nullptr, nullptr);
  auto cls = std::make_unique<Class>(name, superclass, meta.get(), std::move(factory));
  Class* result = cls.get();
  r.metaclasses.emplace(name, std::move(meta));
  r.classes.emplace(name, std::move(cls));
  if (setup) setup(result);
  return result;
}

Class* getClass(const std::string& name) {
  auto& classes = registry().classes;
  auto it = classes.find(name);
  return it == classes.end() ? nullptr : it->second.get();
}

Class* getMetaClass(const std::string& name) {
  Class* cls = getClass(name);
  return cls ? cls->metaClass() : nullptr;
}

void unrecognizedSelector(const Object* receiver, const char* name) {
  const char* kind = receiver->isa() && receiver->isa()->isMetaClass() ? "+" : "-";
  throw MessageError(std::string(kind) + "[" + receiver->className() + " " + name +
                     "]: unrecognized selector sent to instance");
}

}  // namespace objc

objc::Class* NSObject::cls() {
  static objc::Class* c = objc::defineClass<NSObject>("NSObject", nullptr);
  return c;
}

[[maybe_unused]] static objc::Class* const kNSObjectRegistered = NSObject::cls();
