#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, file permissions hold for this thread also when it runs as
// root (as CI does): the capabilities that override them are lowered from
// the effective set and raised again afterwards.
class without_permission_override
{
public:
    without_permission_override()
    {
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        active = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~without_permission_override()
    {
        if (active)
            ::syscall(SYS_capset, &header, saved);
    }
    without_permission_override(const without_permission_override&) = delete;
    without_permission_override& operator=(const without_permission_override&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};
