#include "app/IQInstanceLock.h"

#include <cstdio>

// Another running copy, for the instance-lock tests: takes the lock of the directory named by
// its only argument, says whether it got it, and keeps it until its standard input closes or it
// is killed.
int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    IQInstanceLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.tryLock()) {
        std::puts("refused");
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
