// The guard of a prediction against a refresh that left the realm before the game's own change.
#include "app/ChangedHere.h"

#include <gtest/gtest.h>

#include "net/http/Road.h"

namespace vellgard {
namespace {

/// A post of the game's, which takes its place as every request does.
std::uint64_t post() { return road::nextTurn(); }

TEST(ChangedHere, ARefreshPostedBeforeTheAnswerThatChangedItIsKeptOut) {
  ChangedHere taken;
  const auto refresh = post();
  EXPECT_FALSE(taken.since(refresh));  // nothing changed yet
  const auto pick = post();
  taken.note(pick);
  EXPECT_TRUE(taken.since(refresh));
  EXPECT_TRUE(taken.since(pick));  // the answer that made the change holds it already
  EXPECT_FALSE(taken.since(post()));
}

// Two picks and three refreshes, each answer read in an order other than that of the posts.
TEST(ChangedHere, InterleavedAnswersKeepOutEveryRefreshPostedBeforeTheLatestChange) {
  ChangedHere taken;
  const auto first = post(), pickA = post(), second = post(), pickB = post(), third = post();
  taken.note(pickA);
  EXPECT_TRUE(taken.since(first));
  EXPECT_FALSE(taken.since(second));
  EXPECT_FALSE(taken.since(third));
  taken.note(pickB);
  EXPECT_TRUE(taken.since(second));  // it knew the first pick, not the second
  EXPECT_FALSE(taken.since(third));
  // An answer to the earlier pick read after the later one moves nothing back.
  taken.note(pickA);
  EXPECT_TRUE(taken.since(second));
  EXPECT_FALSE(taken.since(third));
}

TEST(ChangedHere, AChangeOutsideAnyAnswerKeepsOutWhatWasPostedBeforeIt) {
  ChangedHere lent;
  const auto before = post();
  lent.note(0);
  const auto place = lent.madeHere();
  EXPECT_GT(place, before);
  EXPECT_TRUE(lent.since(before));
  EXPECT_FALSE(lent.since(post()));
  lent.note(0);
  EXPECT_GT(lent.madeHere(), place);  // each change is one of its own
}

TEST(ChangedHere, ARefreshAppliedOutsideAnyAnswerIsNeverKeptOut) {
  ChangedHere gems;
  EXPECT_FALSE(gems.since(0));
  gems.note(post());
  EXPECT_FALSE(gems.since(0));
}

// Opt-in: the figures of a refresh are the prediction's, and an answer to an earlier post changes nothing more.
TEST(ChangedHere, AnAnswerOlderThanTheFiguresTakenNotesNothing) {
  ChangedHere counts;
  const auto purchase = post(), refresh = post(), use = post(), next = post();
  counts.taken(refresh);
  EXPECT_FALSE(counts.note(purchase));
  EXPECT_FALSE(counts.since(refresh));
  EXPECT_TRUE(counts.note(use));
  EXPECT_TRUE(counts.since(refresh));
  EXPECT_FALSE(counts.since(next));
  EXPECT_TRUE(counts.note(0));  // what is made here always counts
  EXPECT_TRUE(counts.since(next));
}

}  // namespace
}  // namespace vellgard
