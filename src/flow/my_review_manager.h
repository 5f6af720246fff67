#pragma once
// MyReviewManager: asks the store's in-app review service for its review sheet. Whether the
// store shows it is the store's decision.
#include "platform/engine.h"

// The client of the store's review service. The desktop build has no store: its requests
// record themselves in the trace ("review_call") and never bring up a sheet.
class ReviewClient {
 public:
  struct Request {
    bool done = true;
    bool failed = false;
  };
  Request RequestReviewFlow();
  Request LaunchReviewFlow();
};

class MyReviewManager : public engine::Component {
 public:
  void ShowTheReview();
  engine::Routine RequestReviews();

  static void Register(engine::TypeBuilder<MyReviewManager>& t);

 private:
  ReviewClient _reviewManager;
};
