#pragma once

// While an object of this class lives, chmod() and fchmod() fail with EPERM for the whole
// process, as they do on file systems that keep no Unix permissions. The test executable's own
// definitions of the two functions take the place of the C library's for Qt as well.
class ChmodFailure
{
public:
    ChmodFailure();
    ~ChmodFailure();
    ChmodFailure(const ChmodFailure&) = delete;
    ChmodFailure& operator=(const ChmodFailure&) = delete;

    // How many calls were refused, to show that the code under test really asked.
    static int refusals();
};
