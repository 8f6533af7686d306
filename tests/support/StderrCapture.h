#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// Takes what the process, and any child it forks, writes to stderr while it
// lives: the program's own report lines and the toolkit's log alike. A pipe,
// not a file, so that a file size limit set for a test does not stop it.
class StderrCapture
{
public:
    StderrCapture()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::close(ends[1]);
        reader = std::thread([this, from = ends[0]] {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(from, buffer, sizeof buffer)) > 0) {
                const std::lock_guard<std::mutex> lock(mutex);
                text.append(buffer, static_cast<size_t>(n));
            }
            ::close(from);
        });
    }
    ~StderrCapture()
    {
        Stop();
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Gives stderr back; what was written until now stays readable.
    void Stop()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        // The pipe ends when no writer is left: ours goes here, a child's
        // when it ends.
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
        reader.join();
    }

    // Stops taking stderr and answers the lines taken that hold the text.
    std::vector<std::string> Lines(const std::string& holding = std::string())
    {
        Stop();
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(start, end - start);
            if (line.find(holding) != std::string::npos)
                lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

private:
    int saved = -1;
    std::thread reader;
    std::mutex mutex;
    std::string text;
};
