/*
 * Runs one web request at a time through a libcurl that is opened at run time instead of linked.
 * start() checks the address, sets up an easy handle inside a Transfer and adds it to the client's
 * multi handle. poll() then drives that multi handle, while on_data() collects the body into the
 * Transfer. Once curl reports the end, poll() moves the answer out and finish() frees the
 * Transfer, which makes the client ready for the next start(). Every curl call goes through the
 * table that curl() returns, so a null table leaves multi_ null and start() refuses.
 */
#include "autoload/HttpsClient.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <type_traits>

namespace zt {

namespace {

// libcurl is opened the first time a client is made or an address checked,
// not when the game starts: the partner account is the only part of the
// game that goes on the web, and curl with the libraries it brings would
// add to every start-up's time and memory. Null when it cannot be opened;
// the client then takes no request and allows no address.
struct Curl {
  // decltype only borrows the signatures from curl.h and never uses the functions themselves, so
  // the table adds no link dependency on libcurl.
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_free) free;
  decltype(&::curl_multi_init) multi_init;
  decltype(&::curl_multi_cleanup) multi_cleanup;
  decltype(&::curl_multi_add_handle) multi_add_handle;
  decltype(&::curl_multi_remove_handle) multi_remove_handle;
  decltype(&::curl_multi_perform) multi_perform;
  decltype(&::curl_multi_poll) multi_poll;
  decltype(&::curl_multi_info_read) multi_info_read;
  decltype(&::curl_url) url;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_url_get) url_get;
};

// The initializer of a function-local static runs once, so a failed load is remembered and not
// tried again. The library is never closed, which keeps the pointers in the table valid until the
// program ends.
const Curl* curl() {
  static const Curl* const lib = []() -> const Curl* {
    void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    // Some systems carry only the GnuTLS build of libcurl, which has its own file name.
    if (!h) h = dlopen("libcurl-gnutls.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    static Curl c;
    bool ok = true;
    // Takes the pointer type from the field it fills. A missing symbol only clears ok; the
    // remaining lookups still run and the whole table is turned down below.
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
      ok = ok && fn;
    };
    get(c.global_init, "curl_global_init");
    get(c.easy_init, "curl_easy_init");
    get(c.easy_setopt, "curl_easy_setopt");
    get(c.easy_getinfo, "curl_easy_getinfo");
    get(c.easy_strerror, "curl_easy_strerror");
    get(c.easy_cleanup, "curl_easy_cleanup");
    get(c.slist_append, "curl_slist_append");
    get(c.slist_free_all, "curl_slist_free_all");
    get(c.free, "curl_free");
    get(c.multi_init, "curl_multi_init");
    get(c.multi_cleanup, "curl_multi_cleanup");
    get(c.multi_add_handle, "curl_multi_add_handle");
    get(c.multi_remove_handle, "curl_multi_remove_handle");
    get(c.multi_perform, "curl_multi_perform");
    get(c.multi_poll, "curl_multi_poll");
    get(c.multi_info_read, "curl_multi_info_read");
    get(c.url, "curl_url");
    get(c.url_cleanup, "curl_url_cleanup");
    get(c.url_set, "curl_url_set");
    get(c.url_get, "curl_url_get");
    // global_init may itself be null when a lookup failed, so ok has to be tested first.
    if (!ok || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &c;
  }();
  return lib;
}

// The lambda takes unsigned char because tolower is undefined for negative char values.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool loopback_host(const std::string& host_in) {
  const std::string host = lower(host_in);
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  // 127.0.0.0/8 written as four plain numbers.
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 0;
  std::size_t i = 0;
  // The bound is <= so that a trailing dot yields one more, empty part and is refused: in
  // "127.0.0.1." the last i equals the size, 10.
  while (i <= host.size()) {
    std::size_t j = host.find('.', i);
    if (j == std::string::npos) j = host.size();
    const std::string part = host.substr(i, j - i);
    // The length and digit tests come before stoi, which would throw on text that is not a number.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), ::isdigit) || std::stoi(part) > 255)
      return false;
    ++parts;
    i = j + 1;
  }
  return parts == 4;
}

// Parts of an address, as curl reads it.
bool scheme_and_host(const std::string& url, std::string& scheme, std::string& host) {
  const Curl* c = curl();
  CURLU* u = c ? c->url() : nullptr;
  if (!u) return false;
  // With no flags curl guesses no scheme, so an address written without one fails here.
  bool ok = c->url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* s = nullptr;
  char* h = nullptr;
  ok = ok && c->url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && c->url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
  if (ok) {
    scheme = lower(s);
    host = h;
  }
  // curl allocated both strings, so curl has to free them. Either is still null if its step was
  // not reached, which curl_free accepts.
  c->free(s);
  c->free(h);
  c->url_cleanup(u);
  return ok;
}

}  // namespace

// All that one request needs while it runs. It lives on the heap, so the pointers curl holds to it
// stay good when ownership moves to in_flight_.
struct HttpsClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  HttpsAnswer answer;
  bool done = false;
  CURLcode result = CURLE_OK;

  // The easy handle must already be out of the multi handle, which finish() sees to. The header
  // list goes after the handle that refers to it.
  ~Transfer() {
    if (easy) curl()->easy_cleanup(easy);
    curl()->slist_free_all(headers);
  }

  static size_t on_data(char* data, size_t size, size_t count, void* self_v) {
    auto* self = static_cast<Transfer*>(self_v);
    const size_t n = size * count;
    // Counts what really arrives, so it also stops a body whose length was not announced. A total
    // of exactly MAX_BODY_BYTES, 1048576, still passes.
    if (self->answer.body.size() + n > MAX_BODY_BYTES) {
      self->answer.too_large = true;
      return 0;  // curl stops the transfer
    }
    self->answer.body.append(data, n);
    return n;
  }
};

HttpsClient::HttpsClient() {
  if (const Curl* c = curl()) multi_ = c->multi_init();
}

HttpsClient::~HttpsClient() {
  // The running transfer has to leave the multi handle before that handle is destroyed.
  finish();
  if (multi_) curl()->multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpsClient::allowed_address(const std::string& url) {
  std::string scheme, host;
  if (!scheme_and_host(url, scheme, host)) return false;
  if (scheme == "https") return true;
  return scheme == "http" && loopback_host(host);
}

bool HttpsClient::start(const HttpsRequest& request) {
  if (busy() || !multi_ || !allowed_address(request.url)) return false;
  std::string scheme, host;
  scheme_and_host(request.url, scheme, host);

  const Curl& c = *curl();
  // From here on each early return frees the easy handle and the headers through the Transfer's
  // destructor.
  auto t = std::make_unique<Transfer>();
  t->easy = c.easy_init();
  if (!t->easy) return false;
  CURL* e = t->easy;
  // ok follows just the two settings the request can't go without: the address and the scheme
  // limit. If curl refuses either, nothing is sent.
  bool ok = c.easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
  // Only the scheme the address was checked for, and never a redirect.
  ok = ok && c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, scheme.c_str()) == CURLE_OK;
  c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  c.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  c.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_file_.empty()) c.easy_setopt(e, CURLOPT_CAINFO, ca_file_.c_str());
  // Keeps curl from using signals for its time-outs, which could disturb other threads.
  c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Calls are rare: each has a connection of its own, closed after it.
  c.easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  // Loopback calls go direct even when the environment names a proxy.
  c.easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Zero would mean no time limit to curl, so the least is 1 ms: 0.0005 s gives 0 after the cast
  // and becomes 1.
  const long timeout_ms = std::max(1L, static_cast<long>(request.timeout_s * 1000));
  c.easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms);
  // Turns down an answer whose announced length is already too large, before its body is read;
  // on_data() covers the rest.
  c.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
  c.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::on_data);
  c.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  for (const std::string& h : request.headers) t->headers = c.slist_append(t->headers, h.c_str());
  // curl would otherwise add "Expect: 100-continue" to larger posts.
  t->headers = c.slist_append(t->headers, "Expect:");
  c.easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (request.method == "POST") {
    // curl keeps only a pointer to the post data, so the body is copied into the Transfer, which
    // outlives the caller's request.
    t->body = request.body;
    c.easy_setopt(e, CURLOPT_POST, 1L);
    c.easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
    c.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
  } else {
    c.easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  if (!ok || c.multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return false;
  in_flight_ = std::move(t);
  return true;
}

std::optional<HttpsAnswer> HttpsClient::poll(int wait_ms) {
  if (!in_flight_) return std::nullopt;
  const Curl& c = *curl();
  CURLM* m = static_cast<CURLM*>(multi_);
  int running = 0;
  c.multi_perform(m, &running);
  // The second perform handles whatever the wait brought in, so a call that waits can finish the
  // request itself.
  if (running && wait_ms > 0) {
    c.multi_poll(m, nullptr, 0, wait_ms, nullptr);
    c.multi_perform(m, &running);
  }
  int left = 0;
  while (CURLMsg* msg = c.multi_info_read(m, &left)) {
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == in_flight_->easy) {
      in_flight_->done = true;
      // The message belongs to curl and dies with the handle's removal, so its result is copied
      // out here.
      in_flight_->result = msg->data.result;
    }
  }
  if (!in_flight_->done) return std::nullopt;

  // The answer is moved out, and the status read below, before finish() destroys the Transfer and
  // its easy handle.
  HttpsAnswer a = std::move(in_flight_->answer);
  // A body refused for its announced length never reached on_data(), so the flag is set here to
  // make both cases look alike.
  if (in_flight_->result == CURLE_FILESIZE_EXCEEDED) a.too_large = true;
  if (in_flight_->result == CURLE_OK && !a.too_large) {
    c.easy_getinfo(in_flight_->easy, CURLINFO_RESPONSE_CODE, &a.status);
  } else {
    a.status = 0;
    // Part of a body may have come before the failure; the caller gets none of it.
    a.body.clear();
    a.transport_error = a.too_large ? "answer too large" : c.easy_strerror(in_flight_->result);
  }
  finish();
  return a;
}

void HttpsClient::wait(int ms) {
  if (in_flight_) curl()->multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, ms, nullptr);
}

void HttpsClient::finish() {
  if (!in_flight_) return;
  // curl wants an easy handle taken out of its multi handle before cleanup, and reset() does that
  // cleanup.
  curl()->multi_remove_handle(static_cast<CURLM*>(multi_), in_flight_->easy);
  in_flight_.reset();
}

}  // namespace zt
