// The web page build's stand-in for the partner account's transport: the
// page makes no web requests of its own, so every call fails at its start
// and the partner hub shows that failure. Only https addresses count as
// callable (plain http to a loopback host is for the desktop's tests).
#include "autoload/HttpsClient.hpp"

#include <algorithm>
#include <cctype>

namespace zt {

struct HttpsClient::Transfer {};

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The host of "scheme://[user@]host[:port][/...]", lower-cased; "" when none.
std::string host_of(const std::string& rest) {
  std::string auth = rest.substr(0, rest.find_first_of("/?#"));
  if (std::size_t at = auth.rfind('@'); at != std::string::npos) auth = auth.substr(at + 1);
  if (!auth.empty() && auth[0] == '[') return lower(auth.substr(0, auth.find(']') + 1));
  return lower(auth.substr(0, auth.find(':')));
}

}  // namespace

HttpsClient::HttpsClient() = default;
HttpsClient::~HttpsClient() = default;

bool HttpsClient::allowed_address(const std::string& url) {
  return lower(url.substr(0, 8)) == "https://" && !host_of(url.substr(8)).empty();
}

bool HttpsClient::start(const HttpsRequest&) { return false; }
std::optional<HttpsAnswer> HttpsClient::poll(int) { return std::nullopt; }
void HttpsClient::wait(int) {}
void HttpsClient::finish() { in_flight_.reset(); }

}  // namespace zt
