/*
 * Exercises the message runtime on two test classes, TestAnimal and its subclass TestDog, each
 * registered once through a function-local static. The tests cover lookup by name and dispatch
 * with overrides and inherited class methods. They check that typed selectors throw MessageError
 * on an unknown name or a signature mismatch. They cover MSHookMessageEx hooks that hand back the
 * previous implementation, dispatch after methods change on warm caches, and reference counts with
 * weak pointers.
 */
#include "platform/objc/runtime.h"

#include <gtest/gtest.h>

#include "platform/substrate/substrate.h"

namespace {

// A selector carries its signature as a type, so "scaled:" with a different signature is a
// different key, as the interning test checks.
constexpr objc::Selector<long(long)> sel_scaled{"scaled:"};
constexpr objc::Selector<std::string()> sel_kind{"kind"};
constexpr objc::Selector<objc::id()> sel_shared{"shared"};

class Animal : public NSObject {
 public:
  static objc::Class* cls();
  long factor = 2;
};

class Dog : public Animal {
 public:
  static objc::Class* cls();
};

long Animal_scaled(objc::id self, objc::SEL, long n) {
  return static_cast<Animal*>(self)->factor * n;
}
std::string Animal_kind(objc::id, objc::SEL) { return "animal"; }
std::string Dog_kind(objc::id, objc::SEL) { return "dog"; }
objc::id Animal_shared(objc::id self, objc::SEL) { return self; }

// The static local runs defineClass once; later calls return the same class, which the pointer
// comparisons below depend on.
objc::Class* Animal::cls() {
  static objc::Class* c =
      objc::defineClass<Animal>("TestAnimal", NSObject::cls(), [](objc::Class* k) {
        k->addMethod(sel_scaled, &Animal_scaled);
        k->addMethod(sel_kind, &Animal_kind);
        k->addClassMethod(sel_shared, &Animal_shared);
      });
  return c;
}

// Calling Animal::cls() here makes sure the superclass exists before TestDog is defined on top of
// it.
objc::Class* Dog::cls() {
  static objc::Class* c = objc::defineClass<Dog>(
      "TestDog", Animal::cls(), [](objc::Class* k) { k->addMethod(sel_kind, &Dog_kind); });
  return c;
}

// Classes register when their library loads, so lookups by name find them.
[[maybe_unused]] objc::Class* const kRegistered = Dog::cls();

TEST(Runtime, ClassesAreFoundByNameWithTheirChain) {
  objc::Class* dog = objc::getClass("TestDog");
  ASSERT_EQ(dog, Dog::cls());
  EXPECT_EQ(dog->superclass(), Animal::cls());
  EXPECT_EQ(objc::getClass("NoSuchClass"), nullptr);

  auto rex = objc::make<Dog>();
  EXPECT_TRUE(rex->isKindOfClass(Animal::cls()));
  EXPECT_TRUE(rex->isKindOfClass(NSObject::cls()));
  EXPECT_FALSE(objc::make<Animal>()->isKindOfClass(Dog::cls()));
  EXPECT_TRUE(rex->respondsToSelector("scaled:"));
  EXPECT_FALSE(rex->respondsToSelector("bark"));
  EXPECT_EQ(objc::cast<Animal>(rex.get()), rex.get());
  EXPECT_EQ(objc::cast<Dog>(objc::make<Animal>().get()), nullptr);
}

TEST(Runtime, MessagesDispatchThroughTheTableWithOverrides) {
  auto rex = objc::make<Dog>();
  // Dog inherits scaled: from Animal, whose factor starts at 2, so 2 * 21 = 42.
  EXPECT_EQ(objc::send(rex, sel_scaled, 21L), 42);
  EXPECT_EQ(objc::send(rex, sel_kind), "dog");
  EXPECT_EQ(objc::send(objc::make<Animal>(), sel_kind), "animal");
  // Animal_shared returns its receiver, so sending it to the Dog class gives back the Dog class.
  EXPECT_EQ(objc::send(Dog::cls(), sel_shared), Dog::cls());  // class method, inherited
  EXPECT_EQ(objc::send(static_cast<objc::Object*>(nullptr), sel_scaled, 1L), 0);  // nil
  EXPECT_EQ(objc::getClass("TestDog")->createInstance()->isa(), Dog::cls());
}

TEST(Runtime, UnknownSelectorsAndSignatureMismatchesFailLoudly) {
  constexpr objc::Selector<void()> sel_bark{"bark"};
  constexpr objc::Selector<int(long)> sel_scaled_wrong{"scaled:"};
  auto rex = objc::make<Dog>();
  EXPECT_THROW(objc::send(rex, sel_bark), objc::MessageError);
  EXPECT_THROW(objc::send(rex, sel_scaled_wrong, 1L), objc::MessageError);
}

// MSHookMessageEx stores the replaced implementation here so the hook can chain to it.
long (*origScaled)(objc::id, objc::SEL, long);
long Hooked_scaled(objc::id self, objc::SEL cmd, long n) { return origScaled(self, cmd, n) + 1; }
std::string (*origKind)(objc::id, objc::SEL);
std::string Hooked_kind(objc::id self, objc::SEL cmd) { return "hooked " + origKind(self, cmd); }

TEST(Substrate, HookSeesEveryCallAndCoversInheritingSubclasses) {
  MSHookMessageEx(objc::getClass("TestAnimal"), sel_scaled, &Hooked_scaled, &origScaled);
  ASSERT_NE(origScaled, nullptr);
  // The original gives 2 * 5 = 10, plus the hook's 1.
  EXPECT_EQ(objc::send(objc::make<Animal>(), sel_scaled, 5L), 11);
  EXPECT_EQ(objc::send(objc::make<Dog>(), sel_scaled, 5L), 11);  // inherited
}

TEST(Substrate, HookOnASubclassKeepsTheInheritedOriginal) {
  // Dog has its own kind, so only Dog's entry is replaced; Animal keeps answering "animal".
  MSHookMessageEx(Dog::cls(), sel_kind, &Hooked_kind, &origKind);
  EXPECT_EQ(objc::send(objc::make<Dog>(), sel_kind), "hooked dog");
  EXPECT_EQ(objc::send(objc::make<Animal>(), sel_kind), "animal");
}

TEST(Substrate, MissingClassOrMethodIsSkipped) {
  long (*orig)(objc::id, objc::SEL, long) = nullptr;
  constexpr objc::Selector<long(long)> sel_missing{"missing:"};
  // getClass gives null for an unknown class; neither call installs anything, so orig stays null
  // and no method is added.
  MSHookMessageEx(objc::getClass("NoSuchClass"), sel_scaled, &Hooked_scaled, &orig);
  MSHookMessageEx(Animal::cls(), sel_missing, &Hooked_scaled, &orig);
  EXPECT_EQ(orig, nullptr);
  EXPECT_FALSE(objc::make<Animal>()->respondsToSelector("missing:"));
}

long Dog_scaled(objc::id, objc::SEL, long n) { return 3 * n; }
long Animal_scaledAgain(objc::id, objc::SEL, long n) { return 4 * n; }
objc::id Animal_sharedAgain(objc::id, objc::SEL) { return nullptr; }
objc::id (*origShared)(objc::id, objc::SEL);
// Answers Animal's class only when the original returned its receiver, so the result shows both
// that the hook ran and that it chained.
objc::id Hooked_shared(objc::id self, objc::SEL cmd) {
  return origShared(self, cmd) == self ? Animal::cls() : nullptr;
}

// Sends answered from warm caches see every later method change, in the
// class itself and in subclasses that cached an inherited method.
TEST(Runtime, CachedSendsSeeEveryMethodChange) {
  auto rex = objc::make<Dog>();
  auto generic = objc::make<Animal>();
  // Three rounds of sends fill any dispatch caches before each change, so each expectation checks
  // that the change reached sends that were already cached.
  auto warm = [&] {
    for (int i = 0; i < 3; ++i) {
      objc::send(rex, sel_scaled, 1L);
      objc::send(generic, sel_scaled, 1L);
      objc::send(Dog::cls(), sel_shared);
    }
  };
  warm();
  MSHookMessageEx(Animal::cls(), sel_scaled, &Hooked_scaled, &origScaled);  // on the superclass
  EXPECT_EQ(objc::send(rex, sel_scaled, 5L), 11);
  EXPECT_EQ(objc::send(generic, sel_scaled, 5L), 11);

  warm();
  Dog::cls()->addMethod(sel_scaled, &Dog_scaled);  // an override on the subclass
  // Dog's own method gives 3 * 5 = 15 while Animal still answers 11.
  EXPECT_EQ(objc::send(rex, sel_scaled, 5L), 15);
  EXPECT_EQ(objc::send(generic, sel_scaled, 5L), 11);

  warm();
  // Animal's method becomes 4 * 5 = 20; Dog's override keeps answering 15.
  Animal::cls()->addMethod(sel_scaled, &Animal_scaledAgain);  // replaced, the override stays
  EXPECT_EQ(objc::send(rex, sel_scaled, 5L), 15);
  EXPECT_EQ(objc::send(generic, sel_scaled, 5L), 20);

  warm();
  Animal::cls()->addClassMethod(sel_shared, &Animal_sharedAgain);  // class method, inherited
  EXPECT_EQ(objc::send(Dog::cls(), sel_shared), nullptr);
  Animal::cls()->addClassMethod(sel_shared, &Animal_shared);
  warm();
  MSHookMessageEx(Animal::cls()->metaClass(), sel_shared, &Hooked_shared, &origShared);
  // The restored original returns the Dog class itself, so the hook answers Animal's class.
  EXPECT_EQ(objc::send(Dog::cls(), sel_shared), Animal::cls());
}

TEST(Runtime, SelectorsAreInternedByNameAndSignature) {
  constexpr objc::Selector<int(long)> sel_scaled_wrong{"scaled:"};
  const objc::Selector<long(long)> sel_scaled_again{"scaled:"};
  // Equal name and signature give one key; a different signature gives another key that shares the
  // same name.
  EXPECT_EQ(sel_scaled_again.key(), sel_scaled.key());
  EXPECT_NE(sel_scaled_wrong.key(), sel_scaled.key());
  EXPECT_EQ(sel_scaled_wrong.key()->name, sel_scaled.key()->name);  // one _cmd per name

  auto rex = objc::make<Dog>();
  objc::send(rex, sel_scaled, 1L);  // cached under the right signature only
  EXPECT_THROW(objc::send(rex, sel_scaled_wrong, 1L), objc::MessageError);
  EXPECT_THROW(objc::send(rex, sel_scaled_wrong, 1L), objc::MessageError);
  long (*orig)(objc::id, objc::SEL, long) = nullptr;
  constexpr objc::Selector<long(long)> sel_kind_wrong{"kind"};
  // The signature differs from that of kind, so the hook is refused and kind still answers "dog".
  MSHookMessageEx(Dog::cls(), sel_kind_wrong, &Hooked_scaled, &orig);  // logged, not installed
  EXPECT_EQ(orig, nullptr);
  EXPECT_EQ(objc::send(rex, sel_kind), "dog");
}

// Copying a Ref raises the count to 2 and dropping the copy returns it to 1; once the last Ref
// goes, the weak pointer reads null and lock gives nothing.
TEST(Ref, CountsAndWeakPointersClearOnDestruction) {
  objc::WeakPtr<Animal> weak;
  {
    auto a = objc::make<Animal>();
    weak = a.get();
    {
      objc::Ref<Animal> second = a;
      EXPECT_EQ(a->retainCount(), 2);
    }
    EXPECT_EQ(a->retainCount(), 1);
    EXPECT_EQ(weak.get(), a.get());
  }
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_FALSE(weak.lock());
}

}  // namespace
