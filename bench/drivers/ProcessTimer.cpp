// Starts a program several times and reports, as one JSON object, the median and the spread of
// the wall time from launch to exit and the largest peak resident memory of the runs.
// Usage: zandavo_process_timer RUNS PROGRAM [ARGS...]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zandavo_process_timer RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> millis;
    long maxRssKb = 0;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child < 0)
            return 2;
        if (child == 0) {
            // The program's own output would mix with the report.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) < 0)
            return 2;
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failures;
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        maxRssKb = std::max(maxRssKb, usage.ru_maxrss);
    }
    std::sort(millis.begin(), millis.end());
    const double median = millis.size() % 2
                              ? millis[millis.size() / 2]
                              : (millis[millis.size() / 2 - 1] + millis[millis.size() / 2]) / 2;
    std::printf("{\"runs\": %d, \"median_ms\": %.3f, \"min_ms\": %.3f, \"max_ms\": %.3f, "
                "\"max_rss_kb\": %ld, \"failures\": %d}\n",
                runs, median, millis.front(), millis.back(), maxRssKb, failures);
    return failures == 0 ? 0 : 1;
}
