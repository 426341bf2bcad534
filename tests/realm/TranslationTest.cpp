/*
 * Parses the translation answer and checks its first element, a list of segments holding
 * translated text, then source text.
 */
#include <gtest/gtest.h>

#include "realm/Json.h"
#include "realm/features/Translation.h"

namespace realm {
namespace {

TEST(TranslationStandIn, AnswersOneSegmentPerSentenceInTheServicesShape) {
  const Json answer = Json::parse(translationAnswer("Hola! Where is the ford?", "en"));
  ASSERT_EQ(answer[0].size(), 2u);
  // The space after "Hola!" stays in its segment, so joined segments keep the text's spacing.
  EXPECT_EQ(answer[0][0][0], "Hello! ");
  EXPECT_EQ(answer[0][0][1], "Hola! ");
  EXPECT_EQ(answer[0][1][0], "Where is the ford?");
  EXPECT_TRUE(Json::parse(translationAnswer("", "en"))[0].empty());
}

}  // namespace
}  // namespace realm
