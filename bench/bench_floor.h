#pragma once
// What the benchmarks measure the programs against: the plain work of the
// same files done with the system's calls alone, and the medians that turn
// pairs of timings into a ratio.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Reads one file whole with open and read; the number of bytes read.
inline std::size_t ReadFileBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return bytes.size();
}

// Lists a folder in one pass and reads the bytes of every entry that is not
// hidden: the least any loader of the folder's files must do.
inline std::size_t ListAndReadFolder(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::size_t total = 0;
    std::string bytes;
    for (const std::string& name : names)
        total += ReadFileBytes(folder + "/" + name, bytes);
    return total;
}

}  // namespace bench
