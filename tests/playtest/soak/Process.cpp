/*
 * Runs work in a forked child and boils the child's end down to a Fate, with a watchdog in the
 * child against hangs. ShowSignOfLife, which also follows each watched frame, restarts the
 * watchdog's counts. A failure leaves the work as an exception, which WorkAndExit turns into an
 * exit status, or as a signal; RunApart reads either from the wait status.
 */
#include "playtest/soak/Process.h"

#include <csignal>
#include <cstring>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/Playtest.h"

namespace brindlemar {
namespace {

/// Of processor time, so that a busy machine is not taken for a hang.
constexpr int kLongestSilenceSeconds = 10;
/// By the clock on the wall, for a hang that uses no processor.
constexpr int kLongestSleepSeconds = 600;

volatile std::sig_atomic_t silentSeconds = 0;

void StartWatchdog() {
    std::signal(SIGPROF, [](int) {
        silentSeconds = silentSeconds + 1;
        // The count has to pass 10, so the eleventh second of processor time without a sign of
        // life raises SIGXCPU, which ends the process.
        if (silentSeconds > kLongestSilenceSeconds) raise(SIGXCPU);
    });
    const itimerval everySecond{{1, 0}, {1, 0}};
    setitimer(ITIMER_PROF, &everySecond, nullptr);
    alarm(kLongestSleepSeconds);
}

/// The address sanitizer reserves terabytes, and refuses absurd requests by itself.
void LimitMemory() {
#ifndef __SANITIZE_ADDRESS__
    constexpr rlimit kOneGibibyte{1 << 30, 1 << 30};
    setrlimit(RLIMIT_DATA, &kOneGibibyte);
#endif
}

[[noreturn]] void WorkAndExit(const std::function<void()>& work) {
    StartWatchdog();
    LimitMemory();
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "failure: {}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    // Not _Exit: leaks are looked for on the way out.
    std::exit(EXIT_SUCCESS);
}

}  // namespace

void Demand(bool holds, const std::string& problem) {
    if (!holds) throw TrialFailure(problem);
}

void DemandNoErrors(Playtest& game) {
    for (const std::string& error : game.TakeErrors()) throw TrialFailure("the game logged: " + error);
}

void PlayWatchedFrame(Engine& engine, float seconds) {
    engine.Step(seconds);
    ShowSignOfLife();
}

void ShowSignOfLife() {
    // In a process without the watchdog the count stays 0, so no alarm is set that would later end
    // it.
    if (silentSeconds == 0) return;
    silentSeconds = 0;
    alarm(kLongestSleepSeconds);
}

SharedNumber ShareNumber(int value) {
    void* memory = mmap(nullptr, sizeof value, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Demand(memory != MAP_FAILED, "no memory could be shared");
    return {new (memory) int(value), [](int* number) { munmap(number, sizeof *number); }};
}

Fate RunApart(const std::function<void()>& work) {
    // Output still in the buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    Demand(child >= 0, "no process could be started");
    if (child == 0) WorkAndExit(work);

    int status = 0;
    // A caller may be under a watchdog of its own, whose alarm must not go off during the wait.
    // Its remaining seconds are put back afterwards.
    const unsigned ownAlarm = alarm(0);
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    alarm(ownAlarm);
    if (WIFEXITED(status)) return WEXITSTATUS(status) == EXIT_SUCCESS ? Fate::Finished : Fate::Failed;
    if (WTERMSIG(status) == SIGKILL) return Fate::Killed;
    const bool hasHung = WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGALRM;
    fmt::print(stderr, "failure: {}\n", hasHung ? "the game hung" : strsignal(WTERMSIG(status)));
    return Fate::Failed;
}

}  // namespace brindlemar
