// The web page build keeps the partner account's token for the page's life
// only: there is no keyring to hand it to, and it is never written to a file.
#include "autoload/CredentialStore.hpp"

namespace zt {

std::unique_ptr<CredentialStore> make_system_credential_store(const std::string&) {
  return std::make_unique<MemoryCredentialStore>();
}

}  // namespace zt
