#pragma once
// The daily chance that one of the player's secrets comes out. An uncovered
// secret counts in `secrets_unlocked` of the run record and, by which one it
// is, switches butterfly mode on, adds a gik or seeds a secret account. No
// state of its own.
#include <string>
#include <vector>

#include "autoload/EventPayload.hpp"
#include "core/Signal.hpp"

namespace zt {

class Services;

struct SecretRow {
  const char* id;
  const char* title;
  const char* title_th;
  const char* body;
  const char* body_th;
};

class SecretManager {
public:
  explicit SecretManager(Services& svc) : svc_(svc) {}

  static const std::vector<SecretRow>& men_secrets();
  static const std::vector<SecretRow>& women_secrets();

  // 12 % a night: a secret of the player's side comes out.
  EventPayload tick_day();
  // Uncovers one secret of the side now (repeats allowed) and answers it.
  EventPayload unlock_random();

  Signal<const std::string&> secret_unlocked;

private:
  Services& svc_;
};

}  // namespace zt
