// SIGINT, SIGTERM and SIGHUP during `zoltera calcular`: every temporary
// file not yet put in place is removed (the old output and old reports
// stay as they were), one Spanish line on standard error says what
// happened to the table, and the process ends with status 128 + the
// signal's number. A signal the process was started ignoring (nohup, a
// background job without job control) stays ignored.
//
// The signals are taken by a thread of their own (sigwait), not by a
// handler: they are blocked in the thread that builds this object and in
// every thread it starts afterwards (Qt's, for the reports), so that the
// cleaning up runs as ordinary code, and never while the table is being
// put in place.
#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace zoltera::app {

class BatchInterruption {
public:
    // Built before any other thread exists.
    BatchInterruption();

    // What the line says after "interrumpido por la señal SIGX", from now
    // on: "; no se ha escrito la tabla «salida.csv»".
    void set_outcome(std::string text);
    // Runs `put_in_place` (the table's commit) with no signal acted on
    // meanwhile; `outcome` then replaces the line's ending when it returns
    // true.
    bool put_in_place(const std::function<bool()>& put_in_place, std::string outcome);

private:
    // Shared with the thread, which outlives this object: never freed.
    struct State {
        std::mutex lock;
        std::string outcome;
    };
    [[noreturn]] static void end(State& state, int signal_number);

    State* state_;
};

}  // namespace zoltera::app
