#pragma once

#include "runtime/core/Trackable.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace kestrin {

namespace detail {

/// The part of Signal that does not depend on its arguments.
///
/// Connecting and disconnecting cost the same however many slots there are: the slots stand in order of
/// subscription, with a gap where one has gone, and are found by receiver and method through an index. A delivery
/// walks the slots that stood when it began, in place, and the gaps are closed once no delivery is under way.
class SlotList {
public:
    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    ~SlotList();

    /// Ends every subscription of one receiver.
    void disconnect(const Trackable* receiver);
    void disconnectAll();
    bool empty() const;

protected:
    /// The bytes of a pointer to a function; all zero for a callable that has no identity.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey keyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    void add(const Trackable* receiver, const MethodKey& method, std::function<void(void*)> call);
    void remove(const Trackable* receiver, const MethodKey& method);
    void deliver(void* arguments) const;

private:
    struct State;

    /// Shared with each delivery under way, since a handler may destroy the signal. Made by the first subscription.
    std::shared_ptr<State> state_;
};

} // namespace detail

/// A list of weak subscribers, called in order of subscription.
///
/// A delivery walks a snapshot: a subscriber added meanwhile waits for the next one, and one removed meanwhile is
/// skipped. The signal itself may be destroyed by a handler. A handler may leave out the signal's arguments.
template <class... Arguments>
class Signal : public detail::SlotList {
public:
    /// Subscribes a member function or a callable for as long as `receiver` lives.
    /// Subscribing the same function or member function for the same receiver again changes nothing.
    template <class Receiver, class Handler>
    void connect(Receiver* receiver, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            add(receiver, keyOf(handler), [receiver, handler](void* packed) { call(handler, packed, receiver); });
        } else if constexpr (std::is_pointer_v<Handler>) {
            add(receiver, keyOf(handler), [handler](void* packed) { call(handler, packed); });
        } else {
            add(receiver, {}, [handler = std::move(handler)](void* packed) mutable { call(handler, packed); });
        }
    }

    /// Subscribes a callable for as long as the signal lives.
    template <class Handler>
    void connect(Handler handler) {
        connect(static_cast<const Trackable*>(nullptr), std::move(handler));
    }

    using SlotList::disconnect;

    template <class Method>
    void disconnect(const Trackable* receiver, Method method) {
        remove(receiver, keyOf(method));
    }

    void emit(Arguments... arguments) const {
        Packed packed{arguments...};
        deliver(&packed);
    }

private:
    using Packed = std::tuple<Arguments&...>;

    template <class Handler, class... Receiver>
    static void call(Handler& handler, void* packed, Receiver*... receiver) {
        if constexpr (std::is_invocable_v<Handler&, Receiver*..., Arguments&...>) {
            std::apply([&](auto&... arguments) { std::invoke(handler, receiver..., arguments...); },
                       *static_cast<Packed*>(packed));
        } else {
            std::invoke(handler, receiver...);
        }
    }
};

} // namespace kestrin
