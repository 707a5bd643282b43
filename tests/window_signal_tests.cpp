// The window program and the termination signals: each ends the game with the shell's status, unless the
// program was started with it ignored.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

// Starts the game on SDL's invisible display and sound driver, sends it the signals in turn with a pause
// before each, and returns its exit status. prefix runs in the shell first (for example to ignore a signal).
int status_after(const std::string& prefix, const std::string& signals) {
    // Job control on, so that the game in the background gets SIGINT as a game started from a terminal does.
    const std::string script = "set -m; " + prefix + "; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                               VELMIRATH_GAME + "' 2>/dev/null & game=$!; for s in " + signals +
                               "; do sleep 0.5; kill -$s $game 2>/dev/null; done; wait $game";
    return test_programs::status_of("bash -c '" + script + "'");
}

TEST(WindowSignals, EachSignalEndsTheGameWithItsShellStatusUnlessItWasIgnoredAtStart) {
    EXPECT_EQ(status_after("true", "INT"), 130);
    EXPECT_EQ(status_after("true", "TERM"), 143);
    EXPECT_EQ(status_after("trap \"\" INT", "INT TERM"), 143) << "an inherited ignore of SIGINT holds";
    EXPECT_EQ(status_after("trap \"\" TERM", "TERM INT"), 130) << "an inherited ignore of SIGTERM holds";
}

}  // namespace
