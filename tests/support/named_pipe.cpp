/*
 * Replaces a path with a FIFO and starts a watcher thread. After the patience runs out, the
 * watcher keeps opening the pipe for writing without blocking, which releases any reader blocked
 * there and records that one waited. ReaderWaited, also called by the destructor, stops and joins
 * the watcher.
 */
#include "named_pipe.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedPipeGuard::NamedPipeGuard(const wxString& pipePath, std::chrono::milliseconds patience)
    : path(pipePath.fn_str())
{
    // mkfifo fails when the path exists, so whatever stands there is removed first.
    std::remove(path.c_str());
    created = mkfifo(path.c_str(), 0644) == 0;
    if (created)
        watcher = std::thread([this, patience] { Watch(patience); });
}

NamedPipeGuard::~NamedPipeGuard()
{
    ReaderWaited();
}

bool NamedPipeGuard::ReaderWaited()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // stopping is set under the mutex so the watcher cannot check it and then miss the
        // notification.
        stopping = true;
    }
    stopped.notify_all();
    if (watcher.joinable())
        watcher.join();
    return waited;
}

void NamedPipeGuard::Watch(std::chrono::milliseconds patience)
{
    std::unique_lock<std::mutex> lock(mutex);
    // If stopped within the patience, the watcher exits without ever opening the pipe.
    if (stopped.wait_for(lock, patience, [this] { return stopping; }))
        return;
    // Opening for writing without blocking succeeds only while a reader has
    // the pipe open: that reader has waited all this time.
    while (!stopping) {
        lock.unlock();
        // The lock is released around open so ReaderWaited is never held up by it.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            waited = true;
            ::close(fd);
        }
        lock.lock();
        // The watcher retries every 50 ms until it is stopped.
        stopped.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping; });
    }
}
