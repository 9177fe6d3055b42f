#include "batch_interruption.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "zoltera/files/disk_files.h"

namespace zoltera::app {

namespace {

constexpr int ENDING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// The signals that end the run, less those the process was started
// ignoring.
sigset_t ending_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : ENDING_SIGNALS) {
        struct sigaction current {};
        if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        sigaddset(&set, signal_number);
    }
    return set;
}

}  // namespace

BatchInterruption::BatchInterruption() : state_(new State) {
    const sigset_t set = ending_signals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([state = state_, set] {
        int signal_number = 0;
        while (sigwait(&set, &signal_number) != 0) {
        }
        end(*state, signal_number);
    }).detach();
}

void BatchInterruption::set_outcome(std::string text) {
    const std::lock_guard<std::mutex> hold(state_->lock);
    state_->outcome = std::move(text);
}

bool BatchInterruption::put_in_place(const std::function<bool()>& put_in_place,
                                     std::string outcome) {
    const std::lock_guard<std::mutex> hold(state_->lock);
    const bool done = put_in_place();
    if (done) state_->outcome = std::move(outcome);
    return done;
}

void BatchInterruption::end(State& state, int signal_number) {
    // Held until the process ends: nothing is put in place any more.
    state.lock.lock();
    files::abandon_all_replacements();
    const char* name = sigabbrev_np(signal_number);
    // A progress bar may be on the terminal's line.
    const char* start = isatty(STDERR_FILENO) ? "\n" : "";
    std::fprintf(stderr, "%szoltera calcular: interrumpido por la señal SIG%s%s\n", start,
                 name != nullptr ? name : "?", state.outcome.c_str());
    std::fflush(stderr);
    std::_Exit(128 + signal_number);
}

}  // namespace zoltera::app
