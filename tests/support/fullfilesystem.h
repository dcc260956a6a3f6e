#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace velmora::test {

// While it lives, this process cannot make a regular file longer than `room` bytes, as if the
// disk were full: a write past that fails (EFBIG) instead of stopping the process. A negative
// room changes nothing. Writes of other processes are not affected.
class FullFileSystem
{
public:
    explicit FullFileSystem(qint64 room)
    {
        if (room < 0)
            return;
        mActive = getrlimit(RLIMIT_FSIZE, &mOldLimit) == 0;
        if (!mActive)
            return;
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mOldLimit;
        limit.rlim_cur = static_cast<rlim_t>(room);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullFileSystem()
    {
        if (!mActive)
            return;
        setrlimit(RLIMIT_FSIZE, &mOldLimit);
        std::signal(SIGXFSZ, mOldHandler);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

private:
    bool mActive = false;
    rlimit mOldLimit{};
    void (*mOldHandler)(int) = SIG_DFL;
};

} // namespace velmora::test
