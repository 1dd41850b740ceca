#include "playtest/soak/Assassin.h"

#include <csignal>
#include <ctime>

#include <fcntl.h>

#include "playtest/soak/Process.h"

namespace brindlemar {

void KillAfter(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec delay{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
    timer_t timer{};
    Demand(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &delay, nullptr) == 0,
           "no timer could be set");
}

void KillAfterWrites(const std::filesystem::path& folder, int writes, bool (*counts)()) {
    static int writesLeft = writes;
    static const auto isCounted = counts;
    // The signal arrives as the process's own write returns, so the handler finds the game at a known point.
    std::signal(SIGIO, [](int) {
        if (isCounted() && --writesLeft == 0) raise(SIGKILL);
    });
    Demand(fcntl(open(folder.c_str(), O_RDONLY), F_NOTIFY, DN_MODIFY | DN_MULTISHOT) == 0,
           "the folder cannot be watched");
}

}  // namespace brindlemar
