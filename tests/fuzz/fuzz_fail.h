// How every fuzz harness stops on a broken invariant: the reason on the
// error stream, then an abort, which libFuzzer reports with the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zoltera::fuzz {

[[noreturn]] inline void fail(const std::string& reason) {
    std::fprintf(stderr, "invariant broken: %s\n", reason.c_str());
    std::abort();
}

}  // namespace zoltera::fuzz
