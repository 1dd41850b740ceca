/*
 * Pins down which launches wait on a message box when refused, and how the reason is worded.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Refusal.h"

namespace brindlemar {
namespace {

TEST(Refusal, OnlyALaunchThatNoScriptOrTerminalWatchesWaitsOnABox) {
    EXPECT_TRUE(IsRefusalBoxed({}, false));
    EXPECT_FALSE(IsRefusalBoxed({}, true));
    EXPECT_FALSE(IsRefusalBoxed({.frames = 5}, false));
    // Zero is still a given frame count, so what decides is that the field is set, not its value.
    EXPECT_FALSE(IsRefusalBoxed({.frames = 0}, false));
}

TEST(Refusal, TheReasonReadsAsASentence) {
    EXPECT_EQ(RefusalReason("the data folder /x is not a folder"), "The data folder /x is not a folder.");
    EXPECT_EQ(RefusalReason("Another game is running."), "Another game is running.");
    EXPECT_EQ(RefusalReason("/x is not a folder"), "/x is not a folder.");
    // An empty reason gains no lone full stop.
    EXPECT_EQ(RefusalReason(""), "");
}

}  // namespace
}  // namespace brindlemar
