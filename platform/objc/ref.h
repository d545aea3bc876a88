// Reference counting for platform objects: one intrusive family.
//
//   Ref<UIView> view = objc::make<UIView>();   // strong
//   WeakPtr<UIView> weak = view;                // becomes null when the view dies
//   if (auto strong = weak.lock()) strong->setHidden(true);
//
// Objects start with a count of one held by the Ref that `make` returns.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace objc {

class RefCounted;

// Shared between an object and its weak pointers; says whether the object still lives.
class WeakControl {
 public:
  void retain() { ++count_; }
  void release() {
    if (--count_ == 0) delete this;
  }
  RefCounted* target = nullptr;

 private:
  std::atomic<int> count_{1};
};

class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void retain() const { ++count_; }
  void release() const {
    if (--count_ == 0) delete this;
  }
  int retainCount() const { return count_; }

  WeakControl* weakControl() const {
    if (!weak_) {
      weak_ = new WeakControl;
      weak_->target = const_cast<RefCounted*>(this);
    }
    return weak_;
  }

 protected:
  virtual ~RefCounted() {
    if (weak_) {
      weak_->target = nullptr;
      weak_->release();
    }
  }

 private:
  mutable std::atomic<int> count_{1};
  mutable WeakControl* weak_ = nullptr;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Takes a new strong reference.
  Ref(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <typename U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  template <typename U>
  Ref(Ref<U>&& o) noexcept : p_(o.leak()) {}
  ~Ref() {
    if (p_) p_->release();
  }
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  // Wraps a pointer whose +1 count the caller hands over.
  static Ref adopt(T* p) {
    Ref r;
    r.p_ = p;
    return r;
  }
  T* leak() { return std::exchange(p_, nullptr); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_; }

 private:
  T* p_ = nullptr;
};

template <typename T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  WeakPtr(T* p) { reset(p); }
  WeakPtr(const Ref<T>& r) { reset(r.get()); }
  WeakPtr(const WeakPtr& o) { reset(o.get()); }
  WeakPtr& operator=(const WeakPtr& o) {
    reset(o.get());
    return *this;
  }
  WeakPtr& operator=(T* p) {
    reset(p);
    return *this;
  }
  ~WeakPtr() { reset(nullptr); }

  // The object, or null once it has been destroyed.
  T* get() const { return control_ && control_->target ? ptr_ : nullptr; }
  Ref<T> lock() const { return Ref<T>(get()); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  void reset(T* p) {
    WeakControl* next = p ? p->weakControl() : nullptr;
    if (next) next->retain();
    if (control_) control_->release();
    control_ = next;
    ptr_ = p;
  }
  WeakControl* control_ = nullptr;
  T* ptr_ = nullptr;
};

template <typename T, typename... Args>
Ref<T> adoptNew(Args&&... args) {
  return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace objc
