#pragma once

#include <sys/resource.h>

// While an object of this class lives, no file of the process can grow beyond bytes, as on a
// full disk: writes past the limit fail with EFBIG (SIGXFSZ is ignored meanwhile instead of
// ending the process). The previous limit and signal handling come back in the destructor.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set: the test cannot make its point.
    bool active() const { return limited; }

private:
    bool limited = false;
    bool handlerReplaced = false;
    rlimit saved = {};
    void (*savedHandler)(int) = nullptr;
};
