// The process's own memory as Linux reports it, for the benchmarks' resident-memory figures.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace bench {

// The kibibytes of a /proc/self/status line such as VmRSS (resident now) or VmHWM (the most resident so far).
inline long status_kib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word.size() == field.size() + 1 && word.compare(0, field.size(), field) == 0) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

inline long resident_kib() { return status_kib("VmRSS"); }

}  // namespace bench
