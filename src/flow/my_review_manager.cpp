/*
 * Runs the review in two steps inside a routine: request the flow, wait, launch it, wait again.
 * The launch is reached only if the request did not fail. ReviewClient answers at once, since a
 * default Request is done and not failed.
 */
#include "flow/my_review_manager.h"

ReviewClient::Request ReviewClient::RequestReviewFlow() {
  engine::TraceEvent("review_call").str("name", "RequestReviewFlow");
  return {};
}

ReviewClient::Request ReviewClient::LaunchReviewFlow() {
  engine::TraceEvent("review_call").str("name", "LaunchReviewFlow");
  return {};
}

void MyReviewManager::ShowTheReview() { startRoutine(RequestReviews(), "RequestReviews"); }

engine::Routine MyReviewManager::RequestReviews() {
  _reviewManager = ReviewClient{};
  const ReviewClient::Request request = _reviewManager.RequestReviewFlow();
  // The lambda holds its own copy of the request, so done must already be true when the call
  // returns.
  co_await engine::WaitUntil{[request] { return request.done; }};
  if (request.failed) co_return;
  const ReviewClient::Request launch = _reviewManager.LaunchReviewFlow();
  co_await engine::WaitUntil{[launch] { return launch.done; }};
}

void MyReviewManager::Register(engine::TypeBuilder<MyReviewManager>& t) {
  t.method("ShowTheReview", &MyReviewManager::ShowTheReview);
}

ENGINE_COMPONENT(MyReviewManager)
