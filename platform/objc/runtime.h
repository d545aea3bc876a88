// The object model: classes by name, typed selectors, message sending through
// per-class method tables, class methods through metaclasses.
//
//   // A selector carries the method's signature (arguments after self and _cmd).
//   inline constexpr objc::Selector<long(long)> sel_twice{"twice:"};
//
//   long Counter_twice(objc::id self, objc::SEL, long n) { return 2 * n; }
//
//   objc::Class* Counter::cls() {
//     static objc::Class* c = objc::defineClass<Counter>("Counter", NSObject::cls(),
//         [](objc::Class* k) { k->addMethod(sel_twice, &Counter_twice); });
//     return c;
//   }
//
//   auto counter = objc::make<Counter>();
//   long four = objc::send(counter, sel_twice, 2L);   // dispatches through the table
//
// A method added or looked up under a signature other than its selector's does
// not compile; two selectors of one name with different signatures fail loudly
// at dispatch.
//
// Dispatch is cached: a selector is interned once (name and signature), and
// each class remembers the implementation it answers an interned selector with.
// The signature is checked when a selector first meets a method, on the way
// into the cache. Every method change on a class (add, replace, hook) flushes
// the caches of that class and of all its subclasses, so a cached send always
// answers as a walk up the class chain would. Like the rest of the object
// model, dispatch belongs to the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/objc/ref.h"

namespace objc {

class Class;
class Object;
using id = Object*;
using SEL = const char*;
using AnyImp = void (*)();

// A selector name with a signature, unique in the process: equal names share
// one `name` pointer, and each signature used with a name has its own key.
struct SelectorKey {
  SEL name;
  const std::type_info* signature;
};
const SelectorKey* internSelector(const char* name, const std::type_info& signature);

template <typename Signature>
struct Selector;

template <typename R, typename... A>
struct Selector<R(A...)> {
  using Imp = R (*)(id self, SEL cmd, A... args);
  const char* name;
  mutable const SelectorKey* interned = nullptr;  // filled by the first key()

  const SelectorKey* key() const {
    if (!interned) interned = internSelector(name, typeid(R(A...)));
    return interned;
  }
};

// Thrown for a message no class in the receiver's chain answers, or answered
// under another signature. On the device this is an uncaught exception.
class MessageError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object : public RefCounted {
 public:
  Class* isa() const { return isa_; }
  bool isKindOfClass(const Class* cls) const;
  bool isMemberOfClass(const Class* cls) const { return isa_ == cls; }
  bool respondsToSelector(const char* selectorName) const;
  const std::string& className() const;

  void setIsa(Class* cls) { isa_ = cls; }

 protected:
  Object() = default;
  ~Object() override = default;

 private:
  Class* isa_ = nullptr;
};

class Class final : public Object {
 public:
  using Factory = std::function<Ref<Object>()>;

  const std::string& name() const { return name_; }
  Class* superclass() const { return superclass_; }
  bool isMetaClass() const { return metaclass_ == nullptr; }
  // The class whose methods are this class's class methods.
  Class* metaClass() const { return metaclass_; }
  bool isSubclassOf(const Class* other) const;

  template <typename R, typename... A>
  void addMethod(const Selector<R(A...)>& sel, typename Selector<R(A...)>::Imp imp) {
    putMethod(sel.name, typeid(R(A...)), reinterpret_cast<AnyImp>(imp));
  }
  template <typename R, typename... A>
  void addClassMethod(const Selector<R(A...)>& sel, typename Selector<R(A...)>::Imp imp) {
    metaclass_->addMethod(sel, imp);
  }

  // The implementation this class answers `sel` with (its own or inherited), or null.
  template <typename R, typename... A>
  typename Selector<R(A...)>::Imp lookup(const Selector<R(A...)>& sel) const {
    return reinterpret_cast<typename Selector<R(A...)>::Imp>(implementation(sel.key()));
  }
  // The same for an interned selector, answered from this class's cache.
  AnyImp implementation(const SelectorKey* key) const {
    for (std::size_t i = cache_.slot(key);; i = cache_.next(i)) {
      const MethodCache::Entry& e = cache_.entries[i];
      if (e.key == key) [[likely]]
        return e.imp;
      if (!e.key) return resolve(key);
    }
  }
  bool hasOwnMethod(const char* name) const { return methods_.count(name) != 0; }

  // Swaps in `imp` for `sel` and returns what answered before (own or
  // inherited), or null when nothing did: then nothing is installed.
  AnyImp replaceMethod(const SelectorKey* sel, AnyImp imp);

  // A new instance for classes registered with a factory, else null.
  Ref<Object> createInstance() const { return factory_ ? factory_() : nullptr; }

  // Use defineClass; public for the registry.
  Class(std::string name, Class* superclass, Class* metaclass, Factory factory);
  ~Class() override;

 private:
  struct Method {
    AnyImp imp;
    const std::type_info* signature;
  };
  // Interned selector -> implementation, open addressing with linear probing.
  // An empty cache is one shared empty entry, so a probe needs no size check.
  struct MethodCache {
    struct Entry {
      const SelectorKey* key;
      AnyImp imp;
    };
    Entry* entries;
    std::size_t mask;  // capacity - 1; capacity is a power of two
    std::size_t used;

    std::size_t slot(const SelectorKey* key) const {
      return (reinterpret_cast<std::uintptr_t>(key) / sizeof(SelectorKey)) & mask;
    }
    std::size_t next(std::size_t i) const { return (i + 1) & mask; }
  };

  void putMethod(const char* name, const std::type_info& signature, AnyImp imp);
  const Method* findMethod(const SelectorKey* key) const;  // own or inherited
  AnyImp resolve(const SelectorKey* key) const;            // a cache miss
  void remember(const SelectorKey* key, AnyImp imp) const;
  void flushCaches();  // this class and its subclasses

  std::string name_;
  Class* superclass_;
  Class* metaclass_;  // null for a metaclass
  Factory factory_;
  std::map<std::string, Method, std::less<>> methods_;
  std::vector<Class*> subclasses_;  // direct ones, whose caches depend on this table
  mutable MethodCache cache_;
  static MethodCache::Entry emptyCacheEntry;  // every empty cache; never written
};

// Registers a class under a unique name. `setup` adds its methods. Registering
// a name twice returns the first class (a module loaded twice keeps one class).
Class* registerClass(const std::string& name, Class* superclass, Class::Factory factory,
                     const std::function<void(Class*)>& setup);

template <typename T, typename... Args>
Ref<T> make(Args&&... args);

template <typename T>
Class* defineClass(const std::string& name, Class* superclass,
                   const std::function<void(Class*)>& setup = {}) {
  Class::Factory factory;
  if constexpr (std::is_default_constructible_v<T>) factory = [] { return Ref<Object>(make<T>()); };
  return registerClass(name, superclass, std::move(factory), setup);
}

// Creates a T whose class is T::cls().
template <typename T, typename... Args>
Ref<T> make(Args&&... args) {
  Ref<T> obj = adoptNew<T>(std::forward<Args>(args)...);
  obj->setIsa(T::cls());
  return obj;
}

Class* getClass(const std::string& name);      // objc_getClass: null when unknown
Class* getMetaClass(const std::string& name);  // objc_getMetaClass

[[noreturn]] void unrecognizedSelector(const Object* receiver, const char* name);

// Sends a message. Sending to null returns a value-initialised result, as the
// platform does for messages to nil.
template <typename R, typename... A, typename... P>
R send(const Object* receiver, const Selector<R(A...)>& sel, P&&... args) {
  if (!receiver) return R();
  const SelectorKey* key = sel.key();
  auto imp =
      reinterpret_cast<typename Selector<R(A...)>::Imp>(receiver->isa()->implementation(key));
  if (!imp) unrecognizedSelector(receiver, sel.name);
  return imp(const_cast<Object*>(receiver), key->name, std::forward<P>(args)...);
}

// Sends a class message: `send(getClass("SBIconController"), sel_sharedInstance)`.
// A Class is itself an object whose isa is its metaclass.

// Dynamic downcast by class membership: null when `obj` is not a T.
template <typename T>
T* cast(Object* obj) {
  return obj && obj->isKindOfClass(T::cls()) ? static_cast<T*>(obj) : nullptr;
}

}  // namespace objc

// The root class.
class NSObject : public objc::Object {
 public:
  static objc::Class* cls();
};
