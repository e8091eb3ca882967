// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program against a bare Qt Widgets program, each started as a process of its own: the
// time from the start of the process to the first paint of its first window, and the peak memory
// once every window of the program exists.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A process that has not finished its start-up by then is counted as failed.
constexpr int kDeadlineMs = 60000;

struct Measurement {
    double firstPaintMs = 0; // from the spawn to the first paint of the first window
    double windowSetMs = 0;  // from the spawn to the last window created
    long peakKb = 0;         // the child's peak resident set (ru_maxrss)
};

double Now() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts the program with NM_REPORT_FIRST_PAINT set, reads the moments it reports on standard
// error (the same monotonic clock as ours) and its peak memory once it has left.
std::optional<Measurement> Measure(const std::string& program) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);

    std::vector<std::string> variables = {"NM_REPORT_FIRST_PAINT=1"};
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "NM_REPORT_FIRST_PAINT=", 22) != 0)
            variables.emplace_back(*entry);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string path = program;
    char* arguments[] = {path.data(), nullptr};

    pid_t child = 0;
    const double start = Now();
    const int spawned =
        posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        return std::nullopt;
    }

    std::string output;
    bool timedOut = false;
    for (;;) {
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int left = kDeadlineMs - static_cast<int>(Now() - start);
        if (left <= 0 || poll(&readable, 1, left) <= 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    std::map<std::string, double> moments;
    std::string said;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        char what[64];
        double at = 0;
        if (std::sscanf(line.c_str(), "nm-start-up %63s %lf", what, &at) == 2)
            moments[what] = at - start;
        else
            said += line + "\n";
    }
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !moments.count("first-paint") || !moments.count("window-set")) {
        // What the program said is shown only here: Qt's notices of a healthy start are noise.
        std::fprintf(stderr, "%s%s did not report its start-up%s\n", said.c_str(), path.c_str(),
                     timedOut ? " in time" : "");
        return std::nullopt;
    }
    return Measurement{moments["first-paint"], moments["window-set"], usage.ru_maxrss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string program = NM_PROGRAM_PATH;
    std::string bare = NM_BARE_PATH;
    int runs = 9;
    int warmUps = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool valued = i + 1 < argc;
        if (option == "--runs" && valued)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (option == "--warm-up" && valued)
            warmUps = std::max(0, std::atoi(argv[++i]));
        else if (option == "--program" && valued)
            program = argv[++i];
        else if (option == "--bare" && valued)
            bare = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--warm-up N] [--program PATH] [--bare PATH]\n"
                         "Run it under a window system (xvfb-run) or with "
                         "QT_QPA_PLATFORM=offscreen.\n",
                         argv[0]);
            return 2;
        }
    }

    // Both programs start in turn, so that whatever else the machine does weighs on both alike;
    // the first starts of each only warm the file cache.
    std::vector<double> barePaint, programPaint, programSet, barePeak, programPeak;
    std::vector<double> paintRatios, peakRatios;
    std::printf("%4s %12s %14s %13s %11s %13s\n", "run", "bare paint", "program paint",
                "program set", "bare peak", "program peak");
    for (int run = -warmUps; run < runs; ++run) {
        const std::optional<Measurement> b = Measure(bare);
        const std::optional<Measurement> p = Measure(program);
        if (!b || !p)
            return 1;
        if (run < 0)
            continue;
        barePaint.push_back(b->firstPaintMs);
        programPaint.push_back(p->firstPaintMs);
        programSet.push_back(p->windowSetMs);
        barePeak.push_back(static_cast<double>(b->peakKb));
        programPeak.push_back(static_cast<double>(p->peakKb));
        paintRatios.push_back(p->firstPaintMs / b->firstPaintMs);
        peakRatios.push_back(static_cast<double>(p->peakKb) / static_cast<double>(b->peakKb));
        std::printf("%4d %9.1f ms %11.1f ms %10.1f ms %8ld kB %10ld kB\n", run + 1, b->firstPaintMs,
                    p->firstPaintMs, p->windowSetMs, b->peakKb, p->peakKb);
    }
    // A run's two starts met the same load, so the ratio within a run is the steadier figure.
    std::printf("\nmedians of %d runs\n", runs);
    std::printf("first paint:  bare %.1f ms, program %.1f ms (splash), ratio %.2f "
                "(ratio of the medians %.2f)\n",
                Median(barePaint), Median(programPaint), Median(paintRatios),
                Median(programPaint) / Median(barePaint));
    std::printf("window set:   every window of the program exists after %.1f ms\n",
                Median(programSet));
    std::printf("peak memory:  bare %.0f kB, program %.0f kB (all windows), ratio %.2f\n",
                Median(barePeak), Median(programPeak), Median(peakRatios));
    return 0;
}
