/* Starts a program, and prints how long it took from the start of the
 * process to its first painted main window and its peak resident memory:
 *
 *   measure <program> [args...]   ->   "<milliseconds> <peak KiB>"
 *
 * The probe beside this runner (libbench-first-paint.so, probe.cpp) is loaded
 * into the program; it reports "first-paint <monotonic ns>" on stdout and
 * ends the program right after that paint.
 */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_ns(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: measure <program> [args...]\n");
        return 2;
    }
    int out[2];
    if (pipe(out) != 0)
        return 1;
    char probe[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", probe, sizeof probe - 32);
    if (length <= 0)
        return 1;
    probe[length] = '\0';
    strcpy(strrchr(probe, '/') + 1, "libbench-first-paint.so");
    setenv("LD_PRELOAD", probe, 1);
    const long long start = now_ns();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    close(out[1]);
    char buffer[4096];
    size_t used = 0;
    ssize_t got;
    while (used < sizeof buffer - 1 && (got = read(out[0], buffer + used, sizeof buffer - 1 - used)) > 0)
        used += static_cast<size_t>(got);
    buffer[used] = '\0';
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    const char* mark = strstr(buffer, "first-paint ");
    if (!mark || !WIFEXITED(status)) {
        fprintf(stderr, "measure: %s did not report its first paint\n", argv[1]);
        return 1;
    }
    const long long painted = atoll(mark + strlen("first-paint "));
    printf("%.2f %ld\n", (painted - start) / 1e6, usage.ru_maxrss);
    return 0;
}
