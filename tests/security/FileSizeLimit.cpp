/*
 * Lowers the soft file-size limit while SIGXFSZ is ignored, and restores both in the destructor.
 */
#include "FileSizeLimit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return;
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    handlerReplaced = savedHandler != SIG_ERR;
    rlimit reduced = saved;
    // Only the soft limit drops; the hard limit stays, so the old value can be put back.
    reduced.rlim_cur = bytes;
    limited = setrlimit(RLIMIT_FSIZE, &reduced) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (limited)
        setrlimit(RLIMIT_FSIZE, &saved);
    if (handlerReplaced)
        std::signal(SIGXFSZ, savedHandler);
}
