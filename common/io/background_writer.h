#pragma once
// One thread that writes files atomically (WriteFileAtomically) one after the
// other, in the order they were handed over, while the caller gets on with its
// work: a batch that saves many files need not wait on the disk for each.
// The writer sees only file-system paths and bytes (no toolkit strings), so
// the caller converts its paths first, the way WriteFileAtomically does.
//
// A write is pending from Submit until it has finished. Before the caller reads
// or checks a file that a pending write may replace, it waits for it with
// WaitForName. Destroying the writer finishes every pending write first.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class BackgroundWriter {
public:
    using Ticket = std::uint64_t;

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues bytes to be written to path with the permission bits mode; the
    // ticket names this write. Were no thread available, it is written at once.
    Ticket Submit(std::string path, std::string bytes, unsigned mode = 0644);
    // Waits until the write has finished; true when the file was written.
    // A ticket this writer never gave out answers false.
    bool Wait(Ticket ticket);
    // Waits until no pending write goes to a file of this name: the last
    // component of pathOrName against that of each pending path, ignoring the
    // case of ASCII letters (a folder that ignores case holds them as one file).
    void WaitForName(const std::string& pathOrName);
    // Waits until every write handed over has finished.
    void Drain();

private:
    struct Job {
        Ticket ticket = 0;
        std::string path;
        std::string bytes;
        unsigned mode = 0644;
    };

    void Run();
    bool NamePendingLocked(const std::string& name) const;

    std::mutex mutex_;
    std::condition_variable submitted_;  // a job was queued, or the writer stops
    std::condition_variable finished_;   // a job was written
    std::deque<Job> queue_;              // waiting, in order
    std::string writingPath_;            // the job being written, if writing_
    bool writing_ = false;
    std::vector<char> results_;          // by ticket: 1 written, 0 failed or not yet
    Ticket finishedCount_ = 0;           // tickets below it have finished
    bool stopping_ = false;
    std::thread thread_;  // last: started once every member above exists
};
