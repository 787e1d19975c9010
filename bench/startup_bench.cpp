// From process start to the first window shown: the program is started with
// --startup-probe, which prints a line once its first window has been
// painted and then quits; the time runs from the start of the process to
// that line. The start-up reads and writes its preference file in a scratch
// data folder, and runs on the offscreen platform unless QT_QPA_PLATFORM
// names another.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment of the started program: ours, with a scratch home.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& home)
{
    std::vector<std::string> environment;
    const auto replaced = [](const std::string& variable) {
        for (const char* name : {"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME="}) {
            if (variable.rfind(name, 0) == 0)
                return true;
        }
        return false;
    };
    for (char** entry = environ; *entry; ++entry) {
        if (!replaced(*entry))
            environment.emplace_back(*entry);
    }
    environment.push_back("HOME=" + home.string());
    environment.push_back("XDG_DATA_HOME=" + (home / "data").string());
    environment.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    if (!std::getenv("QT_QPA_PLATFORM"))
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    return environment;
}

// Starts the program and answers the seconds until it reported its first
// window, or a negative value when it never did.
double StartOnce(const std::vector<std::string>& environment)
{
    int output[2];
    if (::pipe(output) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string program = KESTRANE_EXECUTABLE;
    std::string probe = "--startup-probe";
    char* arguments[] = {program.data(), probe.data(), nullptr};
    std::vector<char*> variables;
    for (const std::string& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    double seconds = -1;
    if (spawned == 0) {
        std::string printed;
        char buffer[256];
        ssize_t read = 0;
        while ((read = ::read(output[0], buffer, sizeof buffer)) > 0) {
            printed.append(buffer, static_cast<std::size_t>(read));
            if (printed.find("first-window-shown\n") != std::string::npos) {
                seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(output[0]);
    return seconds;
}

void BM_StartUpToFirstWindow(benchmark::State& state)
{
    char pattern[] = "/tmp/kestrane-startup-XXXXXX";
    const std::filesystem::path home = ::mkdtemp(pattern) ? pattern : "/tmp";
    const std::vector<std::string> environment = ProgramEnvironment(home);
    for (auto _ : state) {
        const double seconds = StartOnce(environment);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its first window");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::error_code ec;
    if (home != "/tmp")
        std::filesystem::remove_all(home, ec);
}
BENCHMARK(BM_StartUpToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
