#include "autoload/CredentialStore.hpp"

#include <libsecret/secret.h>

namespace zt {

namespace {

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
  explicit SecretServiceStore(std::string account_file) : file_(std::move(account_file)) {
    GError* err = nullptr;
    gchar* found = secret_password_lookup_sync(token_schema(), nullptr, &err, "account_file", file_.c_str(), nullptr);
    if (err) {
      g_error_free(err);
      online_ = false;
    } else if (found) {
      memory_.save(found);
    }
    if (found) secret_password_free(found);
  }

  bool remembers() const override { return online_; }
  std::string load() override { return memory_.load(); }

  bool save(const std::string& token) override {
    memory_.save(token);
    if (!online_) return true;
    GError* err = nullptr;
    if (token.empty()) {
      secret_password_clear_sync(token_schema(), nullptr, &err, "account_file", file_.c_str(), nullptr);
    } else {
      secret_password_store_sync(token_schema(), SECRET_COLLECTION_DEFAULT, "Zovrek Tamblo partner account",
                                 token.c_str(), nullptr, &err, "account_file", file_.c_str(), nullptr);
    }
    if (err) {
      // The keyring is there but will not take it: keep it for this run only.
      g_error_free(err);
      online_ = false;
    }
    return true;
  }

private:
  std::string file_;
  bool online_ = true;
  MemoryCredentialStore memory_;
};

}  // namespace

std::unique_ptr<CredentialStore> make_system_credential_store(const std::string& account_file) {
  return std::make_unique<SecretServiceStore>(account_file);
}

}  // namespace zt
