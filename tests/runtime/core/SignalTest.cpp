/*
 * Checks whom a Signal calls, in which order, and what happens when handlers change it while it is
 * delivering. The tests connect receivers, emit, and compare a counter or a log of names with the
 * calls that should have come. The listeners of a test write into one shared log, so the order of
 * its entries is the order of delivery. Several tests connect, disconnect, throw or destroy from
 * inside a handler and then look at what is left for the next emit.
 */
#include "runtime/core/Signal.hpp"
#include "runtime/core/Object.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace kestrin {
namespace {

struct Counter : Object {
    void add(int amount) { total += amount; }
    void addOne() { ++total; }
    int total = 0;
};

TEST(Signal, CallsAMethodOnceHoweverOftenItIsSubscribed) {
    Signal<int> signal;
    const auto counter = std::make_shared<Counter>();
    signal.connect(counter.get(), &Counter::add);
    // This pair of receiver and method is already subscribed, so nothing is added: the emit gives
    // 10 + 1 = 11, where a second add would give 21.
    signal.connect(counter.get(), &Counter::add);
    signal.connect(counter.get(), &Counter::addOne);
    signal.emit(10);
    EXPECT_EQ(counter->total, 11);

    // Ends add alone; addOne stays, so the next emit brings 11 to 12.
    signal.disconnect(counter.get(), &Counter::add);
    signal.emit(10);
    EXPECT_EQ(counter->total, 12);
}

TEST(Signal, DeliversToASnapshot) {
    Signal<> signal;
    Trackable first, removed;
    std::string calls;
    // The handler ends its own subscription and then goes on using what it captured, so the signal
    // has to keep the callable alive until the call returns.
    signal.connect(&first, [&] {
        calls += "first ";
        signal.disconnect(&first);
        // This one is still waiting for its turn in the running delivery, and must be skipped.
        signal.disconnect(&removed);
        signal.connect([&] { calls += "added "; });
    });
    signal.connect(&removed, [&] { calls += "removed "; });
    signal.emit();
    EXPECT_EQ(calls, "first ");
    signal.emit();
    EXPECT_EQ(calls, "first added ");
}

TEST(Signal, HoldsItsReceiverDuringACallAndNoLonger) {
    Signal<> signal;
    auto owner = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watched = owner;
    int calls = 0;
    signal.connect(owner.get(), [&] {
        ++calls;
        // The last owner outside the signal lets go here, so the next line holds just because emit
        // keeps a reference of its own during the call.
        owner.reset();
        EXPECT_FALSE(watched.expired());
    });
    signal.emit();
    // Finds the receiver gone, so calls stays at 1 although nobody disconnected it.
    signal.emit();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(signal.empty());
    EXPECT_EQ(calls, 1);
}

/// Writes who was called, under a name that is new each time one is made.
struct Listener : Trackable {
    // Keeps a reference to the log, which therefore has to outlive the listener.
    Listener(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void first() { log.push_back(name + ".first"); }
    void second() { log.push_back(name + ".second"); }
    void third() { log.push_back(name + ".third"); }

    std::string name;
    std::vector<std::string>& log;
};

using Method = void (Listener::*)();
// Goes with methodNames by index: the methods write the log and the names make the expected text,
// so both arrays need the same order.
const Method methods[] = {&Listener::first, &Listener::second, &Listener::third};
const char* const methodNames[] = {"first", "second", "third"};

/// Many subscriptions made and ended at random, against a plain list of what should be called and in which order.
/// Listeners are made again in the same place, so a new one has the address of one that went without unsubscribing.
TEST(Signal, KeepsTheOrderOfSubscriptionThroughAnyMixOfConnectsAndDisconnects) {
    Signal<> signal;
    std::vector<std::string> log;
    std::vector<std::string> expected;
    std::array<std::optional<Listener>, 40> places;
    // The fixed seed gives the same steps on each run, so the step number in a failure can be
    // reached again.
    std::mt19937 draw(5);
    const auto pick = [&](int count) { return static_cast<int>(draw() % static_cast<unsigned>(count)); };
    int made = 0;
    int lambdas = 0;
    // The prefix ends in a dot, so forgetting "r1." leaves "r12.first" alone.
    const auto forget = [&](const std::string& prefix) {
        std::erase_if(expected, [&](const std::string& call) { return call.starts_with(prefix); });
    };

    for (int step = 0; step < 6000; ++step) {
        auto& place = places[pick(std::ssize(places))];
        const int method = pick(3);
        // Empty for an empty place, and forgetting an empty prefix would clear the whole list, so
        // its uses stay behind a check of the place. It is taken before the switch, which is why
        // the first case, where the place may just have been filled, reads place->name instead.
        const std::string prefix = place ? place->name + "." : "";
        // Of twenty equal draws, five connect a method, one a lambda, three disconnect a method,
        // one a whole receiver, two destroy a listener, one may clear the signal and seven emit
        // and compare: some 2100 comparisons in 6000 steps.
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            if (!place)
                place.emplace("r" + std::to_string(made++), log);
            signal.connect(&*place, methods[method]);
            // A repeated connect keeps its old place in the order, so the list grows just for a
            // new pair.
            if (std::ranges::find(expected, place->name + "." + methodNames[method]) == expected.end())
                expected.push_back(place->name + "." + methodNames[method]);
            break;
        case 5:
            if (place) {
                // Each lambda is a subscription of its own and gets a fresh number; disconnecting
                // by method leaves it in place.
                const std::string call = prefix + "lambda" + std::to_string(lambdas++);
                signal.connect(&*place, [&log, call] { log.push_back(call); });
                expected.push_back(call);
            }
            break;
        case 6:
        case 7:
        case 8:
            if (place) {
                signal.disconnect(&*place, methods[method]);
                std::erase(expected, prefix + methodNames[method]);
            }
            break;
        case 9:
            if (place) {
                signal.disconnect(&*place);
                forget(prefix);
            }
            break;
        case 10:
        case 11:
            // Gone without a word: its subscriptions end with it.
            if (place) {
                place.reset();
                forget(prefix);
            }
            break;
        case 12:
            // Comes up about 6 times in 6000 steps (1 in 20, then 1 in 50), which lets the list
            // grow long in between.
            if (pick(50) == 0) {
                signal.disconnectAll();
                expected.clear();
            }
            break;
        default:
            log.clear();
            signal.emit();
            ASSERT_EQ(log, expected) << "at step " << step;
            // Listeners destroyed above were not disconnected, so empty has to see past
            // subscriptions whose receiver is gone.
            ASSERT_EQ(signal.empty(), expected.empty());
        }
    }
}

/// What happens to the others when handlers change the list during a delivery: two deliveries, and who each reached.
TEST(Signal, DeliversToTheSubscribersOfTheMomentItBegan) {
    struct Case {
        const char* what;
        // Runs inside the first call to "a", while "b" to "e" still wait for theirs.
        std::function<void(Signal<>&, std::vector<std::shared_ptr<Listener>>&, std::vector<std::string>&)> firstDoes;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const Case cases[] = {
        {"two of three removed meanwhile are skipped",
         [](Signal<>& signal, auto& listeners, auto&) {
             for (std::size_t index = 1; index < listeners.size(); ++index) {
                 // Index 3 is spared, so b, c and e go and d remains.
                 if (index % 3 != 0)
                     signal.disconnect(listeners[index].get(), &Listener::first);
             }
         },
         {"a.first", "d.first"},
         {"a.first", "d.first"}},
        {"one added meanwhile waits",
         [](Signal<>& signal, auto& listeners, auto& log) {
             listeners.push_back(std::make_shared<Listener>("f" + std::to_string(listeners.size()), log));
             signal.connect(listeners.back().get(), &Listener::first);
         },
         {"a.first", "b.first", "c.first", "d.first", "e.first"},
         {"a.first", "b.first", "c.first", "d.first", "e.first", "f5.first"}},
        {"one subscribed again meanwhile waits, and is called once",
         [](Signal<>& signal, auto& listeners, auto&) {
             // Coming back makes c a newer subscription: it misses this delivery and stands behind
             // e in the next. Connecting d, which never left, changes neither its place nor its
             // number of calls.
             signal.disconnect(listeners[2].get(), &Listener::first);
             signal.connect(listeners[2].get(), &Listener::first);
             signal.connect(listeners[3].get(), &Listener::first);
         },
         {"a.first", "b.first", "d.first", "e.first"},
         {"a.first", "b.first", "d.first", "e.first", "c.first"}},
        {"a receiver gone meanwhile is skipped",
         [](Signal<>&, auto& listeners, auto&) { listeners[1].reset(); },
         {"a.first", "c.first", "d.first", "e.first"},
         {"a.first", "c.first", "d.first", "e.first"}},
        {"all removed meanwhile, and one added",
         [](Signal<>& signal, auto& listeners, auto&) {
             // This takes the subscription of "a" as well, so the second delivery reaches e.second
             // alone. In the first, the old e.first is already gone and the new one came too late.
             signal.disconnectAll();
             signal.connect(listeners[4].get(), &Listener::second);
         },
         {"a.first"},
         {"e.second"}},
        {"a delivery inside the delivery reaches the one added before it",
         [](Signal<>& signal, auto& listeners, auto& log) {
             // The outer delivery has logged a.first when the inner one runs a, c, d, e and f, as
             // f was connected before it began. Then the outer one goes on with c, d and e: b has
             // been removed, and f is newer than its start.
             listeners.push_back(std::make_shared<Listener>("f", log));
             signal.connect(listeners.back().get(), &Listener::first);
             signal.disconnect(listeners[1].get(), &Listener::first);
             signal.emit();
         },
         {"a.first", "a.first", "c.first", "d.first", "e.first", "f.first", "c.first", "d.first", "e.first"},
         {"a.first", "c.first", "d.first", "e.first", "f.first"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Signal<> signal;
        std::vector<std::string> log;
        std::vector<std::shared_ptr<Listener>> listeners;
        for (const char* name : {"a", "b", "c", "d", "e"})
            listeners.push_back(std::make_shared<Listener>(name, log));
        bool done = false;
        // Only the first call changes anything.
        signal.connect(listeners[0].get(), [&] {
            listeners[0]->first();
            // The flag is set before firstDoes runs, so an emit inside it comes back through this
            // handler without starting the change again.
            if (!std::exchange(done, true))
                each.firstDoes(signal, listeners, log);
        });
        for (std::size_t index = 1; index < 5; ++index)
            signal.connect(listeners[index].get(), &Listener::first);
        signal.emit();
        EXPECT_EQ(log, each.first);
        log.clear();
        signal.emit();
        EXPECT_EQ(log, each.second);
    }
}

/// Enough changes during one delivery for the list to be tidied, which must wait until the delivery ends.
TEST(Signal, TakesManyChangesDuringOneDelivery) {
    Signal<int> signal;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int index = 0; index < 1000; ++index)
        listeners.push_back(std::make_unique<Listener>(std::to_string(index), log));
    // Drops 900 of the 1000 subscriptions and gives the 100 listeners whose number ends in 5 a new
    // one, which goes to the end of the order.
    const auto changeAll = [&] {
        for (int index = 0; index < 1000; ++index) {
            if (index % 10 != 0)
                signal.disconnect(listeners[index].get());
            if (index % 10 == 5)
                signal.connect(listeners[index].get(), &Listener::second);
        }
    };
    for (int index = 0; index < 1000; ++index) {
        signal.connect(listeners[index].get(), [&, index](int delivery) {
            listeners[index]->first();
            // Listener 500 is a multiple of ten, so the handler that makes the changes keeps its
            // own subscription.
            if (index == 500 && delivery == 1)
                changeAll();
        });
    }

    signal.emit(1);
    std::vector<std::string> expected;
    for (int index = 0; index < 1000; ++index) {
        // The first 501 were reached before or at the change; after it just 510, 520 and so on to
        // 990 remain, 49 more. The new subscriptions to second have to wait.
        if (index <= 500 || index % 10 == 0)
            expected.push_back(std::to_string(index) + ".first");
    }
    EXPECT_EQ(log, expected);

    log.clear();
    signal.emit(2);
    expected.clear();
    for (int index = 0; index < 1000; index += 10)
        expected.push_back(std::to_string(index) + ".first");
    for (int index = 5; index < 1000; index += 10)
        expected.push_back(std::to_string(index) + ".second");
    EXPECT_EQ(log, expected);
}

TEST(Signal, GoesOnAfterAHandlerThrowsOrDestroysTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    std::vector<std::string> log;
    Listener first("first", log), second("second", log), third("third", log);
    bool throws = true;
    signal->connect(&first, &Listener::first);
    signal->connect(&second, [&] {
        second.first();
        // Cleared before the throw, so this branch runs once.
        if (std::exchange(throws, false)) {
            // Twenty additions during the delivery, all taken back by disconnectAll: no number may
            // show up in the log.
            for (int index = 0; index < 20; ++index)
                signal->connect([&log, index] { log.push_back(std::to_string(index)); });
            signal->disconnectAll();
            signal->connect(&third, &Listener::first);
            throw std::runtime_error("a handler failed");
        }
    });
    // The exception passes through emit to its caller, and the signal has to work afterwards as if
    // the delivery had ended normally. What it holds now is third.first, connected just before the
    // throw.
    EXPECT_THROW(signal->emit(), std::runtime_error);
    signal->connect(&first, &Listener::second);
    // Destroys the signal in the middle of its own delivery. third.second is still expected after
    // it, so the rest of the delivery cannot depend on the signal object.
    signal->connect(&second, [&] { signal.reset(); });
    signal->connect(&third, &Listener::second);
    log.clear();
    signal->emit();
    EXPECT_EQ(log, (std::vector<std::string>{"third.first", "first.second", "third.second"}));
    EXPECT_EQ(signal, nullptr);
}

TEST(Signal, LetsGoOfTheHandlersOfReceiversThatHaveGone) {
    Signal<> signal;
    // Its use count tells how many handlers holding a copy still exist.
    const auto captured = std::make_shared<int>();
    {
        std::vector<Trackable> gone(100);
        for (const Trackable& receiver : gone)
            signal.connect(&receiver, [captured] {});
    }
    // No emit happens in this test, so connecting 200 others has to be enough to release the 100
    // handlers whose receivers died with the block above.
    std::vector<Trackable> later(200);
    for (const Trackable& receiver : later)
        signal.connect(&receiver, [] {});
    EXPECT_EQ(captured.use_count(), 1);
}

} // namespace
} // namespace kestrin
