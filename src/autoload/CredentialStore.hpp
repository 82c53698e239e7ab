#pragma once
// Where the partner account's access token is kept: the desktop's Secret
// Service (through libsecret) when one answers, otherwise only in memory
// for as long as the game runs. The token is never written to a file.
//
// Each token is filed under the account file it belongs to, so two data
// folders (two players on one machine, or tests) never share one.
#include <memory>
#include <string>

namespace zt {

class CredentialStore {
public:
  virtual ~CredentialStore() = default;
  // Whether the token outlives the program.
  virtual bool remembers() const = 0;
  // "" when none is kept.
  virtual std::string load() = 0;
  // An empty token removes the kept one. False when the store refused.
  virtual bool save(const std::string& token) = 0;
};

// Kept in memory only.
class MemoryCredentialStore : public CredentialStore {
public:
  bool remembers() const override { return false; }
  std::string load() override { return token_; }
  bool save(const std::string& token) override {
    token_ = token;
    return true;
  }

private:
  std::string token_;
};

// The Secret Service, asked once whether it answers; without it (or once it
// refuses a write) the token is kept in memory instead.
std::unique_ptr<CredentialStore> make_system_credential_store(const std::string& account_file);

}  // namespace zt
