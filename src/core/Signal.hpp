#pragma once
// Synchronous signals. connect() answers a Connection; a listener that keeps
// a ScopedConnection (or a Listener) is disconnected when it goes away, and a
// connect() bound to a weak_ptr owner is skipped and dropped once the owner
// has expired. Emission walks a snapshot, so handlers may connect or
// disconnect freely while a signal is being announced.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zt {

class Connection {
public:
  Connection() = default;
  Connection(std::weak_ptr<void> slot, std::function<void()> drop)
      : slot_(std::move(slot)), drop_(std::move(drop)) {}
  void disconnect() {
    if (!slot_.expired() && drop_) drop_();
    slot_.reset();
    drop_ = nullptr;
  }
  bool connected() const { return !slot_.expired(); }

private:
  std::weak_ptr<void> slot_;
  std::function<void()> drop_;
};

// Disconnects on destruction; move-only.
class ScopedConnection {
public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : c_(std::move(c)) {}
  ScopedConnection(ScopedConnection&& o) noexcept : c_(std::move(o.c_)) { o.c_ = Connection(); }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      c_.disconnect();
      c_ = std::move(o.c_);
      o.c_ = Connection();
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { c_.disconnect(); }
  void disconnect() { c_.disconnect(); }
  bool connected() const { return c_.connected(); }

private:
  Connection c_;
};

// A bag of connections that dies with its owner: make it a member of any
// object that listens, and connect through it.
class Listener {
public:
  void keep(Connection c) { held_.emplace_back(std::move(c)); }
  void disconnect_all() { held_.clear(); }

private:
  std::vector<ScopedConnection> held_;
};

template <class... Args>
class Signal {
public:
  using Fn = std::function<void(Args...)>;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Fn fn) { return add(std::move(fn), false, {}, false); }
  // Delivered once, then dropped.
  Connection connect_once(Fn fn) { return add(std::move(fn), true, {}, false); }
  // Delivered only while `owner` lives; dropped once it has expired.
  template <class T>
  Connection connect(const std::shared_ptr<T>& owner, Fn fn) {
    return add(std::move(fn), false, std::weak_ptr<void>(owner), true);
  }
  // Connect through a Listener so the connection ends with it.
  void connect(Listener& listener, Fn fn) { listener.keep(connect(std::move(fn))); }
  void connect_once(Listener& listener, Fn fn) { listener.keep(connect_once(std::move(fn))); }

  void emit(Args... args) {
    // Hold the state: a handler may destroy the object that owns this signal.
    std::shared_ptr<State> state = state_;
    auto snapshot = state->slots;
    for (auto& slot : snapshot) {
      if (!slot->alive) continue;
      if (slot->has_owner && slot->owner.expired()) {
        slot->alive = false;
        continue;
      }
      if (slot->once) slot->alive = false;
      slot->fn(args...);
    }
    prune(*state);
  }
  void operator()(Args... args) { emit(args...); }

  std::size_t size() const {
    return static_cast<std::size_t>(std::count_if(state_->slots.begin(), state_->slots.end(), [](auto& s) {
      return s->alive && !(s->has_owner && s->owner.expired());
    }));
  }
  void disconnect_all() {
    for (auto& s : state_->slots) s->alive = false;
    prune(*state_);
  }

private:
  struct Slot {
    Fn fn;
    bool once = false;
    bool alive = true;
    bool has_owner = false;
    std::weak_ptr<void> owner;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
  };

  Connection add(Fn fn, bool once, std::weak_ptr<void> owner, bool has_owner) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    slot->once = once;
    slot->has_owner = has_owner;
    slot->owner = std::move(owner);
    state_->slots.push_back(slot);
    std::weak_ptr<State> weak_state = state_;
    std::weak_ptr<Slot> weak_slot = slot;
    return Connection(weak_slot, [weak_state, weak_slot] {
      if (auto s = weak_slot.lock()) s->alive = false;
      if (auto st = weak_state.lock()) {
        auto& v = st->slots;
        v.erase(std::remove_if(v.begin(), v.end(), [](auto& x) { return !x->alive; }), v.end());
      }
    });
  }
  static void prune(State& state) {
    auto& v = state.slots;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& x) { return !x->alive; }), v.end());
  }

  std::shared_ptr<State> state_;
};

}  // namespace zt
