// Starts programs several times and reports, as JSON, the median and the spread of the wall time
// from launch to exit and the largest peak resident memory of the runs.
// Usage: zandavo_process_timer RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...
// With one program the report is one object; with several, the runs go round the programs in turn
// (first, second, ..., first, ...) and the report is an array of objects in the order given, so
// that a slow spell of a shared machine weighs on every program alike when they are compared.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct TProgram {
    std::vector<char *> argv; // ends with nullptr
    std::vector<double> millis;
    long maxRssKb = 0;
    int failures = 0;
};

bool RunOnce(TProgram &program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The program's own output would mix with the report.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(program.argv[0], program.argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0)
        return false;
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ++program.failures;
    program.millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    program.maxRssKb = std::max(program.maxRssKb, usage.ru_maxrss);
    return true;
}

void Report(TProgram &program)
{
    std::vector<double> &millis = program.millis;
    std::sort(millis.begin(), millis.end());
    const double median = millis.size() % 2
                              ? millis[millis.size() / 2]
                              : (millis[millis.size() / 2 - 1] + millis[millis.size() / 2]) / 2;
    std::printf("{\"runs\": %zu, \"median_ms\": %.3f, \"min_ms\": %.3f, \"max_ms\": %.3f, "
                "\"max_rss_kb\": %ld, \"failures\": %d}",
                millis.size(), median, millis.front(), millis.back(), program.maxRssKb,
                program.failures);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: zandavo_process_timer RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<TProgram> programs(1);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            programs.emplace_back();
            continue;
        }
        programs.back().argv.push_back(argv[i]);
    }
    for (TProgram &program : programs) {
        if (program.argv.empty()) {
            std::fprintf(stderr, "zandavo_process_timer: an empty program between \"--\"\n");
            return 2;
        }
        program.argv.push_back(nullptr);
    }
    for (int run = 0; run < runs; ++run)
        for (TProgram &program : programs)
            if (!RunOnce(program))
                return 2;
    int failures = 0;
    if (programs.size() > 1)
        std::printf("[");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (i > 0)
            std::printf(",\n ");
        Report(programs[i]);
        failures += programs[i].failures;
    }
    std::printf(programs.size() > 1 ? "]\n" : "\n");
    return failures == 0 ? 0 : 1;
}
