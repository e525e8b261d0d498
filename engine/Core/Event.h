// Multicast event: handlers keyed by (receiver, member function) or by a token, raised over a snapshot.
// Sink is the side that subscribes; Event adds the raise. Connection and ScopedConnection are handles that
// take one handler off again and stay safe when the event is gone first.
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

// What a Connection reaches: an event's handler list. Only the event owns it; connections hold it weakly.
class ConnectionTarget {
public:
    virtual ~ConnectionTarget() = default;
    virtual void RemoveHandler(std::uint64_t id) = 0;
    virtual bool HasHandler(std::uint64_t id) const = 0;
};

// A copyable handle on one handler. Copies name the same handler; disconnecting through any of them takes it
// off once. Doing nothing is the answer when the handler or the event is already gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<ConnectionTarget> target, std::uint64_t id) : target_(std::move(target)), id_(id) {}

    // Takes the handler off; a raise already running still calls it (it ran over its own snapshot).
    void Disconnect() {
        if (auto target = target_.lock()) target->RemoveHandler(id_);
        target_.reset();
    }

    // True while the event lives and still holds the handler.
    bool Connected() const {
        auto target = target_.lock();
        return target && target->HasHandler(id_);
    }
    explicit operator bool() const { return Connected(); }

private:
    std::weak_ptr<ConnectionTarget> target_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event;

// The side of an event that subscribes. Interfaces hand this out, so that only the owner of the Event raises.
template <class... Args>
class Sink {
public:
    using Function = std::function<void(Args...)>;

    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // Appends receiver->method; the same pair may be added several times and is then called that many times.
    template <class Receiver, class Method>
    void Add(Receiver* receiver, Method method) {
        AppendMember(receiver, method);
    }

    // Removes the last handler equal to receiver->method; nothing happens when there is none.
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        RemoveKey(HandlerKey::Of(receiver, method));
    }

    // Appends a free-standing handler; the token removes it.
    EventToken Add(Function function) { return AppendFunction(std::move(function)); }

    void Remove(EventToken token) {
        HandlerKey key;
        key.token = token;
        RemoveKey(key);
    }

    // As Add, returning a handle that takes exactly this handler off. Remove(receiver, method) still works on it.
    template <class Receiver, class Method>
    [[nodiscard]] Connection Connect(Receiver* receiver, Method method) {
        return Handle(AppendMember(receiver, method));
    }

    [[nodiscard]] Connection Connect(Function function) { return Handle(AppendFunction(std::move(function))); }

    std::size_t Count() const { return state_ && state_->handlers ? state_->handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }

    // True when receiver has at least one handler here (used by debug checks and tests).
    bool HasReceiver(const void* receiver) const {
        if (!state_ || !state_->handlers) return false;
        for (const Entry& e : *state_->handlers)
            if (e.key.receiver == receiver) return true;
        return false;
    }

protected:
    Sink() = default;
    ~Sink() = default;

    void RaiseAll(Args... args) const {
        if (!state_ || !state_->handlers || state_->handlers->empty()) return;
        // The snapshot, not this object, is read from here on: a handler may destroy the event's owner.
        std::shared_ptr<const List> snapshot = state_->handlers;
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

    void ClearAll() {
        if (state_) state_->handlers.reset();
    }

private:
    struct Entry {
        HandlerKey key;
        Function function;
        std::uint64_t id = 0;                   // what a Connection names
        std::shared_ptr<const LifeToken> life;  // debug builds only, for scene-object receivers
    };
    using List = std::vector<Entry>;

    struct State final : ConnectionTarget {
        std::shared_ptr<List> handlers;

        // Copy on write: a raise in progress keeps its own snapshot alive.
        List& Writable() {
            if (!handlers) {
                handlers = std::make_shared<List>();
            } else if (handlers.use_count() > 1) {
                handlers = std::make_shared<List>(*handlers);
            }
            return *handlers;
        }

        template <class Match>
        void EraseLast(Match match) {
            if (!handlers) return;
            for (std::size_t i = handlers->size(); i-- > 0;) {
                if (match((*handlers)[i])) {
                    List& list = Writable();
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
        }

        void RemoveHandler(std::uint64_t id) override {
            EraseLast([id](const Entry& e) { return e.id == id; });
        }

        bool HasHandler(std::uint64_t id) const override {
            if (!handlers) return false;
            for (const Entry& e : *handlers)
                if (e.id == id) return true;
            return false;
        }
    };

    template <class Receiver, class Method>
    std::uint64_t AppendMember(Receiver* receiver, Method method) {
        Receiver* r = receiver;
        Entry& entry = Append(HandlerKey::Of(receiver, method), [r, method](Args... args) { (r->*method)(args...); });
#ifndef NDEBUG
        if constexpr (std::is_polymorphic_v<Receiver>) {
            if (const auto* object = dynamic_cast<const Object*>(receiver)) entry.life = LifeOf(object);
        }
#endif
        return entry.id;
    }

    std::uint64_t AppendFunction(Function function) {
        HandlerKey key;
        key.token = NextEventToken();
        return Append(key, std::move(function)).id;
    }

    Entry& Append(const HandlerKey& key, Function function) {
        if (!state_) state_ = std::make_shared<State>();
        List& list = state_->Writable();
        const std::uint64_t id = key.token != 0 ? key.token : NextEventToken();
        list.push_back(Entry{key, std::move(function), id, nullptr});
        return list.back();
    }

    void RemoveKey(const HandlerKey& key) {
        if (state_) state_->EraseLast([&key](const Entry& e) { return e.key == key; });
    }

    Connection Handle(std::uint64_t id) const { return Connection(std::weak_ptr<ConnectionTarget>(state_), id); }

    std::shared_ptr<State> state_;
};

template <class... Args>
class Event : public Sink<Args...> {
public:
    Event() = default;

    // Calls the handlers in subscription order over the list as it stood when the raise began.
    // An exception from a handler stops the raise and reaches the caller.
    void Raise(Args... args) const { this->RaiseAll(args...); }
    void operator()(Args... args) const { this->RaiseAll(args...); }

    // Drops every handler; connections to them then read as disconnected.
    void Clear() { this->ClearAll(); }
};

// Owns one Connection and disconnects it when reset, given another, moved over or destroyed; a component holds
// it as a member instead of pairing Add and Remove by hand. Args names the event for the constructors that
// subscribe; any Connection can be held.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}  // NOLINT: converting on purpose
    ScopedConnection(Sink<Args...>& sink, typename Sink<Args...>::Function function)
        : connection_(sink.Connect(std::move(function))) {}
    template <class Receiver, class Method>
    ScopedConnection(Sink<Args...>& sink, Receiver* receiver, Method method)
        : connection_(sink.Connect(receiver, method)) {}

    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Reset();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection& operator=(Connection connection) {
        Reset();
        connection_ = std::move(connection);
        return *this;
    }
    ~ScopedConnection() { Reset(); }

    void Reset() {
        connection_.Disconnect();
        connection_ = {};
    }
    void Disconnect() { Reset(); }

    // Hands the connection over without disconnecting it.
    [[nodiscard]] Connection Release() { return std::exchange(connection_, {}); }

    bool Connected() const { return connection_.Connected(); }
    explicit operator bool() const { return Connected(); }

private:
    Connection connection_;
};

}  // namespace Engine
