#pragma once
// A named pipe that no test can hang on. Opening a named pipe waits for its
// other end, and reading one waits for a writer: should the code under test
// do either, the watchdog, once its patience is spent, opens and closes the
// other end over and over until it is stopped, which lets the waiting call
// go on (a read then finds the end of the pipe), and records that it had to.
// A test of "the pipe is never opened" asserts that it did not fire: it fails
// rather than hangs CI. A test that passes never waits for it.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace TestFiles {

class FifoWatchdog
{
public:
    // Makes the named pipe (mode 0644) and starts watching it.
    explicit FifoWatchdog(std::filesystem::path fifo,
                          std::chrono::milliseconds patience = std::chrono::seconds(5))
        : fifo_(std::move(fifo))
    {
        made_ = ::mkfifo(fifo_.c_str(), 0644) == 0;
        thread_ = std::thread([this, patience] { Watch(patience); });
    }
    ~FifoWatchdog() { Stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool made() const { return made_; }
    // Whether the watch was still on when its patience ran out, so that
    // whatever waited on the pipe had to be let go (a test stops the watch
    // once the steps that might wait are done).
    bool fired() const { return fired_; }

    // Ends the watch; the pipe stays.
    void Stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        woken_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

private:
    void Watch(std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (woken_.wait_for(lock, patience, [this] { return stopped_; }))
            return;
        fired_ = true;
        while (!stopped_) {
            // Both ends at once, so neither a waiting reader nor a waiting
            // writer is left without its partner; none is kept open, so a
            // read finds the end of the pipe.
            const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            woken_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopped_; });
        }
    }

    std::filesystem::path fifo_;
    bool made_ = false;
    std::atomic<bool> fired_ {false};
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopped_ = false;
    std::thread thread_;
};

} // namespace TestFiles
