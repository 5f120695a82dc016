/*
 * Replaces chmod and fchmod for the whole process. While the shared flag is set, each call is
 * refused with EPERM and counted. Otherwise it goes to the next definition found through dlsym.
 * ChmodFailure's constructor sets the flag and its destructor clears it.
 */
#include "ChmodFailure.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

std::atomic<bool> failing{false};
std::atomic<int> refused{0};

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool refuse()
{
    if (!failing)
        return false;
    ++refused;
    errno = EPERM;
    return true;
}

} // namespace

extern "C" int chmod(const char* path, mode_t mode) noexcept
{
    // The lookup runs once, on the first call, and finds the definition that comes after this one.
    static const auto real = next<int (*)(const char*, mode_t)>("chmod");
    return refuse() ? -1 : real(path, mode);
}

extern "C" int fchmod(int descriptor, mode_t mode) noexcept
{
    static const auto real = next<int (*)(int, mode_t)>("fchmod");
    return refuse() ? -1 : real(descriptor, mode);
}

ChmodFailure::ChmodFailure()
{
    // The count is reset before refusals begin, so refusals() counts only calls made while this
    // object lives.
    refused = 0;
    failing = true;
}

ChmodFailure::~ChmodFailure()
{
    failing = false;
}

int ChmodFailure::refusals()
{
    return refused;
}
