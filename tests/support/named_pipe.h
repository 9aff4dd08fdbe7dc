#pragma once
// A named pipe in a file's place, for readers that must refuse it without
// waiting. A reader that opens the pipe for reading waits for a writer; should
// one still wait after a few seconds, the guard opens the pipe for writing and
// closes it, so the reader sees an empty stream and the test ends (and fails)
// instead of hanging.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <wx/string.h>

class NamedPipeGuard {
public:
    // Removes whatever stands at path and makes a named pipe there.
    explicit NamedPipeGuard(const wxString& path, std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~NamedPipeGuard();
    NamedPipeGuard(const NamedPipeGuard&) = delete;
    NamedPipeGuard& operator=(const NamedPipeGuard&) = delete;

    bool Created() const { return created; }
    // Stops watching; true when a reader waited on the pipe until the guard let it go.
    bool ReaderWaited();

private:
    void Watch(std::chrono::milliseconds patience);

    std::string path;
    bool created = false;
    std::atomic<bool> waited{false};
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread watcher;
};
