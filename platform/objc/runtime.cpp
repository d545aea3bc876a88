/*
 * Implements the class and metaclass registry, the process-wide selector table and per-class
 * method tables with open-addressed dispatch caches. A send looks its key up in the receiver's
 * class cache; a miss walks the superclass chain in findMethod, checks the signature and stores
 * the answer with remember. putMethod flushes the class's cache and, through subclasses_, every
 * descendant's, since those may hold implementations inherited from it. The registry and selector
 * table are heap objects never freed, so pointers into them stay valid until the process ends.
 */
#include "platform/objc/runtime.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <unordered_map>

namespace objc {
namespace {

struct Registry {
  std::unordered_map<std::string, std::unique_ptr<Class>> classes;
  std::unordered_map<std::string, std::unique_ptr<Class>> metaclasses;
};

Registry& registry() {
  static Registry* r = new Registry;  // lives for the whole process
  return *r;
}

// Interned selectors live for the whole process: caches and selector objects
// point at them. A deque keeps them at fixed addresses, next to each other,
// which spreads them evenly over a cache's slots.
struct SelectorTable {
  // One name maps to one key per signature; std::less<> lets find take a string_view without
  // building a std::string.
  std::map<std::string, std::vector<const SelectorKey*>, std::less<>> byName;
  std::deque<SelectorKey> keys;
};

SelectorTable& selectorTable() {
  static SelectorTable* t = new SelectorTable;
  return *t;
}

}  // namespace

const SelectorKey* internSelector(const char* name, const std::type_info& signature) {
  SelectorTable& t = selectorTable();
  auto named = t.byName.find(std::string_view(name));
  if (named == t.byName.end())
    named = t.byName.emplace(name, std::vector<const SelectorKey*>{}).first;
  for (const SelectorKey* key : named->second)
    if (*key->signature == signature) return key;
  // The key's name points into the map's own key string, which std::map never moves, so every key
  // of this name shares one name pointer.
  const SelectorKey* key = &t.keys.emplace_back(SelectorKey{named->first.c_str(), &signature});
  named->second.push_back(key);
  return key;
}

Class::MethodCache::Entry Class::emptyCacheEntry{nullptr, nullptr};

Class::Class(std::string name, Class* superclass, Class* metaclass, Factory factory)
    : name_(std::move(name)),
      superclass_(superclass),
      metaclass_(metaclass),
      factory_(std::move(factory)),
      cache_{&emptyCacheEntry, 0, 0} {
  // A class object's isa is its metaclass; a metaclass gets null here because its own metaclass_
  // is null.
  setIsa(metaclass);
  // Recorded so a method change on the superclass can flush this class's cache.
  if (superclass_) superclass_->subclasses_.push_back(this);
}

Class::~Class() {
  if (superclass_) std::erase(superclass_->subclasses_, this);
  if (cache_.entries != &emptyCacheEntry) delete[] cache_.entries;
}

bool Class::isSubclassOf(const Class* other) const {
  for (const Class* c = this; c; c = c->superclass_)
    if (c == other) return true;
  return false;
}

void Class::putMethod(const char* name, const std::type_info& signature, AnyImp imp) {
  methods_[name] = Method{imp, &signature};
  flushCaches();
}

// Where a selector meets an implementation (a cache miss, a hook): the one
// place the signature is checked.
const Class::Method* Class::findMethod(const SelectorKey* key) const {
  for (const Class* c = this; c; c = c->superclass_) {
    auto it = c->methods_.find(key->name);
    if (it == c->methods_.end()) continue;
    if (*it->second.signature != *key->signature)
      throw MessageError(std::string("selector ") + key->name + " of " + c->name_ +
                         " was used with another signature");
    return &it->second;
  }
  return nullptr;
}

AnyImp Class::resolve(const SelectorKey* key) const {
  const Method* method = findMethod(key);
  if (!method) return nullptr;
  remember(key, method->imp);
  return method->imp;
}

void Class::remember(const SelectorKey* key, AnyImp imp) const {
  // Grows before inserting so at least half the slots stay empty, which makes the probe in
  // implementation() reach an empty slot. An empty cache has mask 0, so 2 * 1 > 1 always grows it
  // to 8 slots first and the shared empty entry is never written. With 8 slots, the fifth insert
  // gives 2 * 5 > 8 and doubles to 16.
  if (2 * (cache_.used + 1) > cache_.mask + 1) {  // keep at most half full
    const MethodCache old = cache_;
    const std::size_t capacity = std::max<std::size_t>(8, 2 * (old.mask + 1));
    // The () zero-fills the entries, so every slot starts with a null key.
    cache_ = {new MethodCache::Entry[capacity](), capacity - 1, 0};
    // At most half the old capacity is re-inserted into double that, a quarter of the new slots,
    // so these recursive calls never grow again.
    for (std::size_t i = 0; i <= old.mask; ++i)
      if (old.entries[i].key) remember(old.entries[i].key, old.entries[i].imp);
    if (old.entries != &emptyCacheEntry) delete[] old.entries;
  }
  std::size_t i = cache_.slot(key);
  while (cache_.entries[i].key) i = cache_.next(i);
  cache_.entries[i] = {key, imp};
  ++cache_.used;
}

void Class::flushCaches() {
  if (cache_.entries != &emptyCacheEntry) {
    delete[] cache_.entries;
    cache_ = {&emptyCacheEntry, 0, 0};
  }
  for (Class* sub : subclasses_) sub->flushCaches();
}

AnyImp Class::replaceMethod(const SelectorKey* sel, AnyImp imp) {
  const Method* current = findMethod(sel);
  if (!current) return nullptr;
  AnyImp previous = current->imp;
  putMethod(sel->name, *sel->signature, imp);  // an inherited method gets an own entry here
  return previous;
}

bool Object::isKindOfClass(const Class* cls) const { return isa_ && isa_->isSubclassOf(cls); }

bool Object::respondsToSelector(const char* selectorName) const {
  // Checks method tables by name only, so it ignores signatures and the cache and never throws.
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
  // A repeated name returns the existing class; the new factory and setup go unused.
  if (auto it = r.classes.find(name); it != r.classes.end()) return it->second.get();
  Class* superMeta = superclass ? superclass->metaClass() : nullptr;
  // The metaclass's superclass is the superclass's metaclass, so class methods inherit along the
  // same chain; its null metaclass is what makes isMetaClass true.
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

// Registers NSObject during static initialisation even if nothing calls cls(); a call from another
// file's initialiser before this one still registers it once, through the function-local static.
[[maybe_unused]] static objc::Class* const kNSObjectRegistered = NSObject::cls();
