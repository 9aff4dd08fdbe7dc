/*
 * Runs the writes of BackgroundWriter on one worker thread fed by a queue, with all shared state
 * under one mutex. Submit gives each job a ticket equal to its index in results_ and queues it.
 * Run pops jobs in order, records the one in progress in writingPath_, writes it and stores its
 * result. Jobs finish in ticket order, so finishedCount_ alone tells Wait and Drain which tickets
 * are done. Every finished job wakes all waiters on finished_.
 */
#include "io/background_writer.h"

#include <system_error>
#include <utility>

#include "io/data_stream.h"

namespace {

// The part after the last '/', or the whole string when there is none: "a/b.dat" gives "b.dat".
std::string LastComponent(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether path's last component is name, ignoring the case of ASCII letters.
bool HasName(const std::string& path, const std::string& name)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    if (path.size() - start != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (FoldAscii(path[start + i]) != FoldAscii(name[i]))
            return false;
    return true;
}

}  // namespace

BackgroundWriter::BackgroundWriter()
{
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread: Submit writes at once instead.
    }
}

BackgroundWriter::~BackgroundWriter()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    submitted_.notify_one();
    // The thread leaves only once the queue is empty.
    if (thread_.joinable())
        thread_.join();
}

BackgroundWriter::Ticket BackgroundWriter::Submit(std::string path, std::string bytes, unsigned mode)
{
    // Without a worker the write happens here. The ticket is then finishedCount_, which equals the
    // index just pushed, so Wait answers at once.
    if (!thread_.joinable()) {
        const bool ok = WriteFileAtomically(path, bytes, mode);
        const std::lock_guard<std::mutex> lock(mutex_);
        results_.push_back(ok ? 1 : 0);
        return finishedCount_++;
    }
    Ticket ticket = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ticket = results_.size();
        results_.push_back(0);
        queue_.push_back(Job{ticket, std::move(path), std::move(bytes), mode});
    }
    submitted_.notify_one();
    return ticket;
}

bool BackgroundWriter::Wait(Ticket ticket)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (ticket >= results_.size())
        return false;
    // Tickets finish in order, so a ticket below finishedCount_ already has its result set.
    finished_.wait(lock, [this, ticket] { return ticket < finishedCount_; });
    return results_[ticket] != 0;
}

bool BackgroundWriter::NamePendingLocked(const std::string& name) const
{
    // The job being written has already left the queue, so it is checked on its own.
    if (writing_ && HasName(writingPath_, name))
        return true;
    for (const Job& job : queue_)
        if (HasName(job.path, name))
            return true;
    return false;
}

void BackgroundWriter::WaitForName(const std::string& pathOrName)
{
    const std::string name = LastComponent(pathOrName);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this, &name] { return !NamePendingLocked(name); });
}

void BackgroundWriter::Drain()
{
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return finishedCount_ == results_.size(); });
}

void BackgroundWriter::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            submitted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitForName never finds the job in neither
            // place.
            writingPath_ = job.path;
            writing_ = true;
        }
        const bool ok = WriteFileAtomically(job.path, job.bytes, job.mode);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            results_[job.ticket] = ok ? 1 : 0;
            ++finishedCount_;
            writing_ = false;
        }
        finished_.notify_all();
    }
}
