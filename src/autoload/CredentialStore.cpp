/*
 * Keeps the partner token in memory and, while the keyring works, in the desktop's Secret Service
 * too. The keyring is read once, in the constructor; after that load answers from memory, and save
 * updates memory before the keyring. online_ starts true and goes false at the first failure, and
 * nothing sets it back, so the store then works from memory until it is destroyed.
 */
#include "autoload/CredentialStore.hpp"

#include <dlfcn.h>
#include <libsecret/secret.h>

#include <type_traits>

namespace zt {

namespace {

// libsecret is opened when the partner account first looks for its token,
// not when the game starts (it brings GLib, GIO and D-Bus along). Null when
// it cannot be opened: the token is then kept for the run only.
struct Secret {
  // decltype takes the exact signatures from the header without calling anything, so the program
  // needs no link to the library.
  decltype(&::secret_password_lookup_sync) lookup_sync;
  decltype(&::secret_password_store_sync) store_sync;
  decltype(&::secret_password_clear_sync) clear_sync;
  decltype(&::secret_password_free) password_free;
  decltype(&::g_error_free) error_free;
};

const Secret* secret() {
  // Runs once, and a failure is remembered as null too. The library handle is never closed because
  // the function pointers lead into it.
  static const Secret* const lib = []() -> const Secret* {
    void* h = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    static Secret s;
    bool ok = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
      // One missing function is enough to make the whole table count as unavailable, so callers
      // need to test only the table pointer.
      ok = ok && fn;
    };
    get(s.lookup_sync, "secret_password_lookup_sync");
    get(s.store_sync, "secret_password_store_sync");
    get(s.clear_sync, "secret_password_clear_sync");
    get(s.password_free, "secret_password_free");
    get(s.error_free, "g_error_free");
    return ok ? &s : nullptr;
  }();
  return lib;
}

const SecretSchema* token_schema() {
  static const SecretSchema schema = {
      "org.zovrek_tamblo.PartnerToken",
      SECRET_SCHEMA_NONE,
      {{"account_file", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

class SecretServiceStore : public CredentialStore {
public:
  explicit SecretServiceStore(std::string account_file) : file_(std::move(account_file)), lib_(secret()) {
    if (!lib_) {
      online_ = false;
      return;
    }
    GError* err = nullptr;
    gchar* found = lib_->lookup_sync(token_schema(), nullptr, &err, "account_file", file_.c_str(), nullptr);
    // No error and no text means that nothing is stored for this account file; the keyring then
    // stays in use.
    if (err) {
      lib_->error_free(err);
      online_ = false;
    } else if (found) {
      memory_.save(found);
    }
    // memory_ holds its own copy by now, and text from libsecret must go back through libsecret's
    // own free function.
    if (found) lib_->password_free(found);
  }

  bool remembers() const override { return online_; }
  std::string load() override { return memory_.load(); }

  bool save(const std::string& token) override {
    memory_.save(token);
    if (!online_) return true;
    GError* err = nullptr;
    if (token.empty()) {
      // The outcome is judged by err, not by the return value, since clearing also answers false
      // when there was nothing to remove.
      lib_->clear_sync(token_schema(), nullptr, &err, "account_file", file_.c_str(), nullptr);
    } else {
      lib_->store_sync(token_schema(), SECRET_COLLECTION_DEFAULT, "Zovrek Tamblo partner account", token.c_str(),
                       nullptr, &err, "account_file", file_.c_str(), nullptr);
    }
    if (err) {
      // The keyring is there but will not take it: keep it for this run only.
      lib_->error_free(err);
      online_ = false;
    }
    return true;
  }

private:
  std::string file_;
  const Secret* lib_;
  bool online_ = true;
  MemoryCredentialStore memory_;
};

}  // namespace

std::unique_ptr<CredentialStore> make_system_credential_store(const std::string& account_file) {
  return std::make_unique<SecretServiceStore>(account_file);
}

}  // namespace zt
