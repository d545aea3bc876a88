// Message sends through the method tables against a plain function-pointer
// call with the same arguments: a method found on the receiver's own class and
// up to eight classes up, on the platform's UIView, SBIconView and PSTableCell,
// a hooked method whose replacement calls the original, and sends while a
// method of the root class keeps changing. Prints each median with its range
// and the ratio to the function-pointer call.
//
//   cmake --preset bench && cmake --build build/bench --target message_send_bench
//   build/bench/bench/message_send_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/rounds.h"
#include "platform/objc/runtime.h"
#include "platform/preferences/ps_table_cell.h"
#include "platform/springboard/sb_icon_view.h"
#include "platform/substrate/substrate.h"
#include "platform/uikit/selectors.h"
#include "platform/uikit/ui_view.h"

namespace {

constexpr objc::Selector<long(long)> sel_value{"value:"};
constexpr objc::Selector<long(long)> sel_hookedValue{"hookedValue:"};
constexpr objc::Selector<long(long)> sel_other{"other:"};

long Level_value(objc::id, objc::SEL, long n) { return n + 1; }
long Level_other(objc::id, objc::SEL, long n) { return n + 2; }

long (*origHookedValue)(objc::id, objc::SEL, long);
long Bench_hookedValue(objc::id self, objc::SEL cmd, long n) {
  return origHookedValue(self, cmd, n);  // let it through
}

// Classes Level0 (three methods) <- Level1 <- ... <- Level8, each below Level0
// with two methods of its own, so every table on the way up holds entries.
template <int Depth>
class Level : public NSObject {
 public:
  static objc::Class* cls() {
    static objc::Class* c = objc::defineClass<Level>(
        "BenchLevel" + std::to_string(Depth), superclass(), [](objc::Class* k) {
          k->addMethod(sel_other, &Level_other);
          if (Depth > 0) {
            k->addMethod(objc::Selector<long(long)>{"other2:"}, &Level_other);
            return;
          }
          k->addMethod(sel_value, &Level_value);
          k->addMethod(sel_hookedValue, &Level_value);
        });
    return c;
  }

 private:
  static objc::Class* superclass() {
    if constexpr (Depth == 0)
      return NSObject::cls();
    else
      return Level<Depth - 1>::cls();
  }
};

using FunctionPointer = long (*)(objc::id, objc::SEL, long);

void functionPointerCall(benchmark::State& state) {
  FunctionPointer call = &Level_value;
  auto object = objc::make<Level<0>>();
  objc::id receiver = object.get();
  long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(call);  // an indirect call, as a send ends in one
    benchmark::DoNotOptimize(receiver);
    n = call(receiver, "value:", n);
  }
  benchmark::DoNotOptimize(n);
}

// The messages timed below, each carrying a running number through.
long sendValue(objc::id receiver, long n) { return objc::send(receiver, sel_value, n); }
long sendHookedValue(objc::id receiver, long n) { return objc::send(receiver, sel_hookedValue, n); }
long sendTag(objc::id receiver, long n) { return n + objc::send(receiver, sel_tag); }

template <typename Receiver, long (*kMessage)(objc::id, long)>
void sendLoop(benchmark::State& state) {
  auto object = objc::make<Receiver>();
  objc::id receiver = object.get();
  long n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(receiver);
    n = kMessage(receiver, n);
  }
  benchmark::DoNotOptimize(n);
}

// The cost of caching when methods do change: the root class's method is
// replaced every 1000 sends, flushing the caches of all nine classes.
void sendWhileMethodsChange(benchmark::State& state) {
  auto object = objc::make<Level<4>>();
  objc::id receiver = object.get();
  long n = 0;
  int untilChange = 1000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(receiver);
    n = objc::send(receiver, sel_value, n);
    if (--untilChange == 0) {
      Level<0>::cls()->addMethod(sel_value, &Level_value);
      untilChange = 1000;
    }
  }
  benchmark::DoNotOptimize(n);
}

}  // namespace

int main(int argc, char** argv) {
  bench::Rounds rounds(argc, argv, 15);
  Level<8>::cls();
  MSHookMessageEx(Level<0>::cls(), sel_hookedValue, &Bench_hookedValue, &origHookedValue);

  const struct {
    const char* name;
    void (*run)(benchmark::State&);
  } cases[] = {
      {"function pointer call", functionPointerCall},
      {"send, own class", sendLoop<Level<0>, sendValue>},
      {"send, 1 class up", sendLoop<Level<1>, sendValue>},
      {"send, 4 classes up", sendLoop<Level<4>, sendValue>},
      {"send, 8 classes up", sendLoop<Level<8>, sendValue>},
      {"send tag to UIView", sendLoop<UIView, sendTag>},
      {"send tag to SBIconView", sendLoop<SBIconView, sendTag>},
      {"send tag to PSTableCell", sendLoop<PSTableCell, sendTag>},
      {"hooked send calling the original", sendLoop<Level<0>, sendHookedValue>},
      {"send, 4 up, root method changed per 1000", sendWhileMethodsChange},
  };
  for (const auto& c : cases) benchmark::RegisterBenchmark(c.name, c.run);
  rounds.run();

  const bench::Summary call = rounds.summary("function pointer call");
  if (!call.measured()) return 0;
  std::printf("\nmedian / function pointer call (%.2f ns):\n", call.median);
  for (const auto& c : cases) {
    const bench::Summary s = rounds.summary(c.name);
    if (s.measured()) std::printf("  %-44s %5.2f\n", c.name, s.median / call.median);
  }
  return 0;
}
