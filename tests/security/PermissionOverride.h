#pragma once

// While an object of this class lives, the process obeys file permissions even when it runs as
// root: CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH leave the effective capability set (they stay
// permitted and come back in the destructor). For an ordinary user it changes nothing. Tests use
// it so that a read-only file or directory is read-only for them too.
class PermissionOverrideSuspended
{
public:
    PermissionOverrideSuspended();
    ~PermissionOverrideSuspended();
    PermissionOverrideSuspended(const PermissionOverrideSuspended&) = delete;
    PermissionOverrideSuspended& operator=(const PermissionOverrideSuspended&) = delete;

    // False when the capabilities could not be dropped: the test cannot make its point.
    bool active() const { return dropped; }

private:
    bool dropped = false;
    unsigned int savedEffective[2] = {0, 0};
};
