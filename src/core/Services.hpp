#pragma once
// The one services object: every service is created once, reached by its
// type, and destroyed in reverse order of creation. The game makes one at
// start; each test makes a fresh one.
#include <filesystem>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

namespace zt {

class Rng;
class Clock;
class Log;

class Services {
public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The service of type T, created on first use. A service is built with
  // `T(Services&)` when it has such a constructor, else `T()`. Constructors
  // must not reach other services: do that lazily in methods.
  template <class T>
  T& get() {
    if (T* found = find<T>()) return *found;
    T* made = nullptr;
    if constexpr (std::is_constructible_v<T, Services&>) {
      made = new T(*this);
    } else {
      made = new T();
    }
    store(std::type_index(typeid(T)), made, [](void* p) { delete static_cast<T*>(p); });
    return *made;
  }

  // Puts a ready-made service (or a test double of a subclass) under T,
  // replacing any earlier one.
  template <class T, class U>
  U& install(std::unique_ptr<U> service) {
    static_assert(std::is_base_of_v<T, U>);
    U* raw = service.release();
    T* as_t = raw;
    store(std::type_index(typeid(T)), as_t, [](void* p) { delete static_cast<T*>(p); });
    return *raw;
  }
  template <class T>
  T& install(std::unique_ptr<T> service) { return install<T, T>(std::move(service)); }

  template <class T>
  T* find() {
    // Within one program a type has one type_info, so its name pointer
    // finds it without comparing names (type_index's == compares the
    // mangled names of every entry it passes); the full comparison only
    // runs when that misses.
    const char* name = typeid(T).name();
    for (auto& e : entries_)
      if (e.type.name() == name) return static_cast<T*>(e.ptr);
    for (auto& e : entries_)
      if (e.type == std::type_index(typeid(T))) return static_cast<T*>(e.ptr);
    return nullptr;
  }
  template <class T>
  bool has() { return find<T>() != nullptr; }

  Rng& rng();
  Clock& clock();
  Log& log();

  // The per-user data folder (the save and the account file live here).
  const std::filesystem::path& data_dir() const { return data_dir_; }
  void set_data_dir(std::filesystem::path dir) { data_dir_ = std::move(dir); }

private:
  struct Entry {
    std::type_index type;
    void* ptr;
    void (*del)(void*);
  };
  void store(std::type_index type, void* ptr, void (*del)(void*));
  std::vector<Entry> entries_;
  std::filesystem::path data_dir_;
};

// $ZOVREK_DATA_DIR if set, else the XDG data folder: $XDG_DATA_HOME or
// ~/.local/share, with "zovrek_tamblo" under it.
std::filesystem::path default_user_data_dir();

}  // namespace zt
