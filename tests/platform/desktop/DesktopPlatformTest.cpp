#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopPlatform.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

/// Whether the signal, sent to a game as it runs, reaches it as a request to quit, the one way out that refreshes the
/// save's good copy. A signal that the game leaves alone ends the child another way.
bool QuitsOn(int signal) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // As from a terminal, whatever the test program was started from.
    std::signal(signal, SIG_DFL);
    const TemporaryFolder folder;
    DesktopPlatform platform("Brindlemar", folder.Path());
    std::raise(signal);
    return std::ranges::any_of(platform.PollEvents(),
                               [](const InputEvent& event) { return event.kind == InputEvent::Kind::Quit; });
}

TEST(DesktopPlatformDeathTest, QuitsCleanlyWhenInterruptedTerminatedOrLeftByItsTerminal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        EXPECT_EXIT(std::_Exit(QuitsOn(signal) ? EXIT_SUCCESS : EXIT_FAILURE), testing::ExitedWithCode(EXIT_SUCCESS),
                    "")
            << strsignal(signal);
    }
}

}  // namespace
}  // namespace brindlemar
