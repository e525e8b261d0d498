// Multicast event: handlers keyed by (receiver, member function) or by a token, raised over a snapshot.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

// Debug builds: a handler whose receiver was freed while still subscribed is reported and skipped.
void ReportFreedReceiver(const void* receiver);
std::shared_ptr<const LifeToken> LifeOf(const Object* object);
bool IsFreed(const LifeToken& token);

// Identifies a handler so that it can be removed by naming the same receiver and operation again.
struct HandlerKey {
    const void* receiver = nullptr;
    const std::type_info* type = nullptr;  // type of the member pointer; null for token handlers
    std::array<unsigned char, 16> method{};
    std::uint64_t token = 0;

    bool operator==(const HandlerKey& other) const {
        if (receiver != other.receiver || token != other.token) return false;
        if ((type == nullptr) != (other.type == nullptr)) return false;
        if (type != nullptr && *type != *other.type) return false;
        return method == other.method;
    }

    template <class Receiver, class Method>
    static HandlerKey Of(const Receiver* receiver, Method method) {
        static_assert(sizeof(Method) <= 16, "member function pointer too large for a handler key");
        HandlerKey key;
        key.receiver = static_cast<const void*>(receiver);
        key.type = &typeid(Method);
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }
};

// Returned by Add for a lambda; pass it to Remove to take the handler off again.
using EventToken = std::uint64_t;

std::uint64_t NextEventToken();

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends receiver->method; the same pair may be added several times and is then called that many times.
    template <class Receiver, class Method>
    void Add(Receiver* receiver, Method method) {
        Receiver* r = receiver;
        Append(HandlerKey::Of(receiver, method), [r, method](Args... args) { (r->*method)(args...); });
#ifndef NDEBUG
        if constexpr (std::is_polymorphic_v<Receiver>) {
            if (const auto* object = dynamic_cast<const Object*>(receiver)) handlers_->back().life = LifeOf(object);
        }
#endif
    }

    // Removes the last handler equal to receiver->method; nothing happens when there is none.
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        RemoveKey(HandlerKey::Of(receiver, method));
    }

    // Appends a free-standing handler; the token removes it.
    EventToken Add(Function function) {
        HandlerKey key;
        key.token = NextEventToken();
        Append(key, std::move(function));
        return key.token;
    }

    void Remove(EventToken token) {
        HandlerKey key;
        key.token = token;
        RemoveKey(key);
    }

    // Calls the handlers in subscription order over the list as it stood when the raise began.
    // An exception from a handler stops the raise and reaches the caller.
    void Raise(Args... args) const {
        if (!handlers_ || handlers_->empty()) return;
        std::shared_ptr<const List> snapshot = handlers_;
        for (const Entry& entry : *snapshot) {
#ifndef NDEBUG
            if (entry.life && IsFreed(*entry.life)) {
                ReportFreedReceiver(entry.key.receiver);
                continue;
            }
#endif
            entry.function(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { handlers_.reset(); }

    // True when receiver has at least one handler here (used by debug checks and tests).
    bool HasReceiver(const void* receiver) const {
        if (!handlers_) return false;
        for (const Entry& e : *handlers_)
            if (e.key.receiver == receiver) return true;
        return false;
    }

private:
    struct Entry {
        HandlerKey key;
        Function function;
        std::shared_ptr<const LifeToken> life;  // debug builds only, for scene-object receivers
    };
    using List = std::vector<Entry>;

    // Copy on write: a raise in progress keeps its own snapshot alive.
    List& Writable() {
        if (!handlers_) {
            handlers_ = std::make_shared<List>();
        } else if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<List>(*handlers_);
        }
        return *handlers_;
    }

    void Append(const HandlerKey& key, Function function) {
        Writable().push_back(Entry{key, std::move(function), nullptr});
    }

    void RemoveKey(const HandlerKey& key) {
        if (!handlers_) return;
        for (std::size_t i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i].key == key) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> handlers_;
};

// Removes a lambda handler when it goes out of scope.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Event<Args...>& event, typename Event<Args...>::Function function)
        : event_(&event), token_(event.Add(std::move(function))) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        Disconnect();
        event_ = std::exchange(other.event_, nullptr);
        token_ = other.token_;
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (event_) event_->Remove(token_);
        event_ = nullptr;
    }

private:
    Event<Args...>* event_ = nullptr;
    EventToken token_ = 0;
};

}  // namespace Engine
