// The store review stand-ins: completions only on Pump and in order, chained
// steps one Pump apart, scripted failures, and the log lines a developer sees.
#include "engine/core/Log.h"
#include "engine/platform/ScriptedStoreReview.h"
#include "engine/platform/StandInStoreReview.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace sf {
namespace {

// Runs the two steps of a store review, the ticket request and then the launch, with Pump as the
// point where their callbacks arrive. Where the launch is made inside the ticket callback, the
// whole flow takes two Pumps. Flow errors often start as "not called", so an exact comparison also
// notices a callback that did not run.
TEST(StandInStoreReview, StepsCompleteOnlyOnPumpAndInOrder) {
  LogCapture log;
  StandInStoreReview review;
  std::vector<std::string> calls;
  ReviewInfo first, second;
  review.RequestReviewInfo([&](const std::string& error, const ReviewInfo& info) {
    calls.push_back("first:" + error);
    first = info;
  });
  review.RequestReviewInfo([&](const std::string& error, const ReviewInfo& info) {
    calls.push_back("second:" + error);
    second = info;
  });
  EXPECT_TRUE(calls.empty()) << "nothing completes inside the call";
  EXPECT_TRUE(log.Has("Store review: requesting a review ticket from the store"));

  review.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"first:", "second:"}));
  EXPECT_TRUE(first.IsValid());
  EXPECT_TRUE(second.IsValid());
  // Two requests answered by the same Pump still get separate tickets.
  EXPECT_NE(first.id, second.id);
  EXPECT_TRUE(log.Contains("Store review: review ticket"));

  review.Pump();
  EXPECT_EQ(calls.size(), 2u) << "each completion arrives once";
}

TEST(StandInStoreReview, LaunchFromTheTicketCallbackCompletesOnTheFollowingPump) {
  LogCapture log;
  StandInStoreReview review;
  int launches = 0;
  std::string flowError = "not called";
  review.RequestReviewInfo([&](const std::string& error, const ReviewInfo& info) {
    // Inside a lambda a failed ASSERT leaves just the lambda, not the test; the launch would then
    // be skipped and the check on launches would report it.
    ASSERT_EQ(error, "");
    ++launches;
    review.LaunchReviewFlow(info, [&](const std::string& e) { flowError = e; });
  });
  review.Pump();
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(flowError, "not called") << "the second step takes its own Pump";
  review.Pump();
  EXPECT_EQ(flowError, "");
  EXPECT_TRUE(log.Contains("Store review: launching the review card"));
  EXPECT_TRUE(log.Contains("flow finished"));
}

TEST(StandInStoreReview, LaunchWithoutAValidTicketFails) {
  LogCapture log;
  StandInStoreReview review;
  std::string flowError;
  // A default ReviewInfo carries no valid ticket, yet the refusal still comes through the callback
  // on Pump, as a success would.
  review.LaunchReviewFlow(ReviewInfo{}, [&](const std::string& e) { flowError = e; });
  review.Pump();
  EXPECT_NE(flowError, "") << "a launch that cannot happen is not reported as success";
  EXPECT_TRUE(log.Contains("Store review: review flow failed"));
}

TEST(StandInStoreReview, MissingCallbacksAreAllowed) {
  StandInStoreReview review;
  review.RequestReviewInfo(nullptr);
  // The ticket is built by hand, since a null request callback cannot hand one over.
  review.LaunchReviewFlow(ReviewInfo{1}, nullptr);
  review.Pump();
}

// One row of the table: the errors to script, then what the callbacks should receive. An
// expectFlowError of "*" accepts any non-empty text, for a launch that fails without a scripted
// message.
struct FailureCase {
  const char* name;
  std::string requestError, launchError;
  bool ticketValid;
  std::string expectRequestError, expectFlowError;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase; failures then print the row's name instead of its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ScriptedStoreReviewFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScriptedStoreReviewFailures, TheGameSeesTheScriptedOutcome) {
  const FailureCase& c = GetParam();
  LogCapture log;
  ScriptedStoreReview review;
  review.FailRequests(c.requestError);
  review.FailLaunches(c.launchError);

  std::string requestError = "not called", flowError = "not called";
  review.RequestReviewInfo([&](const std::string& error, const ReviewInfo& info) {
    requestError = error;
    EXPECT_EQ(info.IsValid(), c.ticketValid);
    // Launches even after a failed request, so LaunchCount is 1 in every row. In
    // TicketRequestFails the ticket is invalid and the launch fails though no launch error was
    // scripted.
    review.LaunchReviewFlow(info, [&](const std::string& e) { flowError = e; });
  });
  // The first Pump answers the request and queues the launch; the second answers the launch.
  review.Pump();
  review.Pump();
  EXPECT_EQ(requestError, c.expectRequestError);
  if (c.expectFlowError == "*") {
    EXPECT_NE(flowError, "");
  } else {
    EXPECT_EQ(flowError, c.expectFlowError);
  }
  EXPECT_EQ(review.RequestCount(), 1);
  EXPECT_EQ(review.LaunchCount(), 1);
  if (!c.requestError.empty()) {
    EXPECT_TRUE(log.Contains("review ticket request failed: " + c.requestError));
  }
}

// The last argument makes each row's name part of its test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Platform, ScriptedStoreReviewFailures,
                         ::testing::Values(FailureCase{"BothSucceed", "", "", true, "", ""},
                                           FailureCase{"TicketRequestFails", "no store account", "", false,
                                                       "no store account", "*"},
                                           FailureCase{"LaunchFails", "", "quota exceeded", true, "",
                                                       "quota exceeded"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ScriptedStoreReview, FailuresLastUntilCleared) {
  ScriptedStoreReview review;
  review.FailRequests("offline");
  std::vector<std::string> errors;
  auto record = [&](const std::string& error, const ReviewInfo&) { errors.push_back(error); };
  review.RequestReviewInfo(record);
  review.RequestReviewInfo(record);
  // Cleared before anything is pumped, yet the first two requests still report "offline": the
  // outcome is fixed when a request is made, not when it is delivered.
  review.FailRequests("");
  review.RequestReviewInfo(record);
  review.Pump();
  EXPECT_EQ(errors, (std::vector<std::string>{"offline", "offline", ""}));
}

}  // namespace
}  // namespace sf
