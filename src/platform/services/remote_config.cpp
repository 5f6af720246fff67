/*
 * Keeps three maps of text values and moves server answers through them: fetch() gets an answer
 * from a file or over HTTP, finishFetch() parses it into the fetched map, activate() copies that
 * map over the active one, and getValue() reads active before defaults. This state needs no lock,
 * because the worker thread only makes the request and posts finishFetch() to the main-thread
 * queue. Completion callbacks go through that queue as well, even when the outcome is known at
 * once.
 */
#include "platform/services/remote_config.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/services/http_client.h"
#include "platform/services/services_module.h"

namespace engine {

namespace {

using WallClock = std::chrono::system_clock;

// How long a server that throttles without saying for how long is left alone.
constexpr int kDefaultThrottleSeconds = 60;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// Takes a whole, positive decimal number only: "120" gives 120, while "", "0", "12s", a date or a
// number too large for int gives the default of 60.
int throttleSeconds(const std::string& retryAfter) {
  int seconds = 0;
  const auto [end, ec] = std::from_chars(retryAfter.data(), retryAfter.data() + retryAfter.size(), seconds);
  return ec == std::errc() && end == retryAfter.data() + retryAfter.size() && seconds > 0 ? seconds
                                                                                          : kDefaultThrottleSeconds;
}

const std::string kFileScheme = "file:";

// A file address is answered as a server would answer with the file's contents.
http::Result readAnswerFile(const std::string& path, size_t maxBytes) {
  http::Result r;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    r.error = "cannot read " + path + ": no such file";
    return r;
  }
  if (!std::filesystem::is_regular_file(status)) {
    r.error = path + " is not a regular file";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  // One byte more than the limit is asked for, so an oversized file shows itself without being
  // read to its end: with a limit of 262144, a count of 262145 means too long.
  std::string body(maxBytes + 1, '\0');
  in.read(body.data(), static_cast<std::streamsize>(body.size()));
  // A file shorter than the buffer sets both the fail and the end-of-file bits, which is the
  // normal case; failure without end of file means the open or the read went wrong.
  if (in.bad() || (!in && !in.eof())) {
    r.error = "cannot read " + path;
    return r;
  }
  body.resize(static_cast<size_t>(in.gcount()));
  if (body.size() > maxBytes) {
    r.error = path + " is longer than " + std::to_string(maxBytes) + " bytes";
    return r;
  }
  r.status = 200;
  r.body = std::move(body);
  return r;
}

}  // namespace

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

std::string formatUtc(WallClock::time_point time) {
  const std::time_t t = WallClock::to_time_t(time);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return out;
}

// --- values -------------------------------------------------------------------------------------

std::optional<std::int64_t> ConfigValue::longValue() const {
  size_t begin = 0, end = text_.size();
  while (begin < end && isBlank(text_[begin])) ++begin;
  while (end > begin && isBlank(text_[end - 1])) --end;
  // from_chars takes a minus but no plus, so a plus is skipped by hand; the test below then
  // refuses a second sign, so "+-5" gives nothing while " +42 " gives 42.
  const bool plus = begin < end && text_[begin] == '+';
  if (plus) ++begin;
  if (begin == end || !((!plus && text_[begin] == '-') || (text_[begin] >= '0' && text_[begin] <= '9'))) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const char* first = text_.data() + begin;
  const char* last = text_.data() + end;
  const auto [stop, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || stop != last) return std::nullopt;
  return value;
}

// Blanks are not trimmed here, unlike in longValue(): " yes" gives nothing, "Yes\n" gives true,
// and "\n" gives false through the empty entry.
std::optional<bool> ConfigValue::booleanValue() const {
  // The pattern's end also matches before one final line break.
  std::string t = lower(text_);
  if (!t.empty() && t.back() == '\n') t.pop_back();
  for (const char* s : {"1", "true", "t", "yes", "y", "on"}) {
    if (t == s) return true;
  }
  for (const char* s : {"0", "false", "f", "no", "n", "off", ""}) {
    if (t == s) return false;
  }
  return std::nullopt;
}

// --- the client ---------------------------------------------------------------------------------

struct RemoteConfig::Response : http::Result {};

// Owns the request's thread: destroying a Worker blocks until the thread has ended, so resetting
// the pointer is how fetch() waits for an earlier request.
struct RemoteConfig::Worker {
  std::thread thread;
  ~Worker() {
    if (thread.joinable()) thread.join();
  }
#if defined(__EMSCRIPTEN__)
  // The browser's requests answer on the main thread, with no thread to wait for; an answer that
  // arrives after its client is gone finds this expired and goes nowhere.
  std::shared_ptr<int> alive = std::make_shared<int>();
#endif
};

void RemoteConfig::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // Nothing on this platform needs installing: the answer only has to arrive asynchronously.
  MainThreadQueue::current()->post([done = std::move(done)] { done(DependencyStatus::Available); });
}

RemoteConfig& RemoteConfig::defaultInstance() { return ServicesModule::current().remoteConfig(); }

RemoteConfig::RemoteConfig(std::string address) : address_(std::move(address)) {}

// Defined here because Worker is complete only in this file. worker_ is the last member, so it is
// destroyed first and its thread joined while the other members still exist.
RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::setDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done) {
  defaults_ = defaults;
  MainThreadQueue::current()->post(std::move(done));
}

void RemoteConfig::fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) {
  const std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::current();
  // Only a success opens the cache window: with an expiration of 3600 s, a success 600 s ago
  // completes without a request, while after a failure the next call asks again.
  if (info_.lastFetchStatus == LastFetchStatus::Success && WallClock::now() - info_.fetchTime < cacheExpiration) {
    queue->post([done = std::move(done)] { done(TaskOutcome::Completed); });
    return;
  }
  if (address_.empty()) {
    // Nowhere to ask: nothing was fetched and nothing failed, the in-app values hold.
    queue->post([done = std::move(done)] { done(TaskOutcome::Cancelled); });
    return;
  }
  info_.lastFetchStatus = LastFetchStatus::Pending;
  if (address_.starts_with(kFileScheme)) {
    // The file is read when the queue runs this task, not inside fetch(), so the caller sees
    // Pending first, as with a network request.
    queue->post([this, path = address_.substr(kFileScheme.size()), done = std::move(done)]() mutable {
      finishFetch(Response{readAnswerFile(path, kMaxResponseBytes)}, std::move(done));
    });
    return;
  }
#if defined(__EMSCRIPTEN__)
  // The page's fetch, without a thread: the answer waits in the queue for the next frame, as a
  // thread's would. A fetch in flight still delivers its own answer.
  if (!worker_) worker_ = std::make_unique<Worker>();
  // alive is tested twice because the client can go away before the answer arrives or while it
  // waits in the queue. The worker is kept between fetches here, since replacing it would expire
  // an earlier request's answer.
  http::getAsync(
      address_, kTimeoutSeconds, kMaxResponseBytes,
      [this, queue, alive = std::weak_ptr<int>(worker_->alive), done = std::move(done)](http::Result r) mutable {
        if (alive.expired()) return;
        queue->post([this, alive, r = Response{std::move(r)}, done = std::move(done)]() mutable {
          if (!alive.expired()) finishFetch(r, std::move(done));
        });
      });
  return;
#endif
  worker_.reset();  // a previous fetch has delivered its answer by now, or ends first
  worker_ = std::make_unique<Worker>();
  // The request ends by its timeout; the second more covers the thread's own start and end.
  queue->expect(std::chrono::seconds(kTimeoutSeconds + 1));
  worker_->thread = std::thread([this, queue, address = address_, done = std::move(done)]() mutable {
    Response r{http::get(address, kTimeoutSeconds, kMaxResponseBytes)};
    queue->postAnswer([this, r = std::move(r), done = std::move(done)]() mutable { finishFetch(r, std::move(done)); });
  });
}

// All or nothing: one null, array or nested object refuses the whole answer. {"a": 1, "b": true,
// "c": "x"} gives the texts "1", "true" and "x"; why is written only on refusal.
std::optional<std::map<std::string, std::string>> RemoteConfig::parseValues(const std::string& body, std::string& why) {
  nlohmann::json j;
  try {
    checkNesting(body);
    j = nlohmann::json::parse(body);
  } catch (const DataError& e) {
    why = e.what();
    return std::nullopt;
  } catch (const nlohmann::json::exception&) {
    why = "the answer is not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    why = "the answer is not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const nlohmann::json& v = it.value();
    if (v.is_string())
      values[it.key()] = v.get<std::string>();
    else if (v.is_boolean() || v.is_number())
      values[it.key()] = v.dump();
    else {
      why = "the value of '" + it.key() + "' is not text";
      return std::nullopt;
    }
  }
  return values;
}

// Failure is assumed first and only a parsed answer turns it into success, so a refused body
// leaves the earlier fetched values and hasFetched_ as they were. info_ is up to date before done
// runs, so the callback can read it.
void RemoteConfig::finishFetch(const Response& r, std::function<void(TaskOutcome)> done) {
  info_.lastFetchStatus = LastFetchStatus::Failure;
  info_.lastFetchFailureReason = FetchFailureReason::Error;
  std::string why = r.error;
  if (r.status == 429) {
    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    info_.throttledEndTime = WallClock::now() + std::chrono::seconds(throttleSeconds(r.retryAfter));
    why = "the server asks to wait";
  } else if (r.status != 0 && !r.ok()) {
    why = "the server answered " + std::to_string(r.status);
  } else if (r.ok()) {
    if (auto values = parseValues(r.body, why)) {
      fetched_ = std::move(*values);
      info_.lastFetchStatus = LastFetchStatus::Success;
      info_.fetchTime = WallClock::now();
      hasFetched_ = true;
      done(TaskOutcome::Completed);
      return;
    }
  }
  log::info("remote configuration not fetched: " + why);
  done(TaskOutcome::Faulted);
}

void RemoteConfig::activate(std::function<void(bool)> done) {
  // An answer queued ahead of this task is included. The fetched map replaces the active one
  // whole, so a key missing from the newer answer falls back to its default. done gets false for
  // equal maps and for a second activation with no fetch between.
  MainThreadQueue::current()->post([this, done = std::move(done)] {
    const bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    hasFetched_ = false;
    done(changed);
  });
}

// A key in neither map gives empty text with source Static, which longValue() reads as nothing and
// booleanValue() as false.
ConfigValue RemoteConfig::getValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {};
}

}  // namespace engine
