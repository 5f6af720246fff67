#pragma once
// RemoteConfig: the client of the remote configuration service. It fetches one JSON object of
// string values over HTTP from the address in the settings ("remoteConfig.url") on a background
// thread, or reads it from a file for a "file:" address, and every completion is delivered on
// the main thread. Without an address a fetch is cancelled: there is nothing to ask. Fetched values take effect only
// after activate(); until then, and for keys the server did not send, the in-app defaults hold.
// docs/services.md describes the server's answer and the failures.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};
const char* dependencyStatusName(DependencyStatus status);

// How an asynchronous operation ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::chrono::system_clock::time_point fetchTime{};  // of the last successful fetch
};

// "2026-12-23 01:15:27 UTC"
std::string formatUtc(std::chrono::system_clock::time_point time);

enum class ValueSource { Static, Default, Remote };

// One value as the service holds it: always text, converted on request.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& stringValue() const { return text_; }
  // Decimal 64-bit integer, optional sign and surrounding blanks; empty when the text is not one.
  std::optional<std::int64_t> longValue() const;
  // true for 1, true, t, yes, y, on; false for 0, false, f, no, n, off and the empty text (any
  // letter case); empty for anything else.
  std::optional<bool> booleanValue() const;
  ValueSource source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::Static;
};

class RemoteConfig {
 public:
  // Checks what the service needs on this platform; the answer comes on the main thread.
  static void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
  // The client of the running Runtime.
  static RemoteConfig& defaultInstance();

  explicit RemoteConfig(std::string address);
  ~RemoteConfig();  // waits for a fetch in flight (bounded by its timeout)
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  void setDefaults(const std::map<std::string, std::string>& defaults, std::function<void()> done);
  // Asks the server unless the last successful fetch is younger than `cacheExpiration`. A fetch
  // while another is out first waits for that one to end. The request as a whole (connecting,
  // the headers and the body) takes at most kTimeoutSeconds.
  void fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done);
  const FetchInfo& info() const { return info_; }
  // Makes the last fetched values the active ones; `done` gets whether anything changed.
  void activate(std::function<void(bool)> done);
  ConfigValue getValue(const std::string& key) const;

  // Seconds a request may take from connecting to the end of the answer.
  static constexpr int kTimeoutSeconds = 3;
  // A longer answer is refused.
  static constexpr size_t kMaxResponseBytes = 256 * 1024;

  struct Response;
  // Reads the server's answer: an object whose values are strings (numbers and true/false are
  // taken as their text). Anything else is refused with the reason.
  static std::optional<std::map<std::string, std::string>> parseValues(const std::string& body, std::string& why);

 private:
  void finishFetch(const Response& response, std::function<void(TaskOutcome)> done);

  std::string address_;
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool hasFetched_ = false;  // fetched since the last activation
  FetchInfo info_;
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
