// Read-only folders for tests (see read_only_folder.h).
#include "read_only_folder.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#if defined(__linux__)
// Reads the folder's inode flags and writes them back with only the immutable flag changed, so its
// other flags stay as they were; false when the folder cannot be opened or either ioctl fails.
static bool set_immutable(const fs::path& folder, bool on) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}
#endif

read_only_folder::read_only_folder(const fs::path& path) : folder(path) {
#if defined(_WIN32)
    // Starts true and turns false at the first file whose mark cannot be set, yet every regular
    // file is still recorded so the destructor clears them all.
    made = true;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const DWORD attrs = GetFileAttributesW(e.path().c_str());
        made = made && SetFileAttributesW(e.path().c_str(), attrs | FILE_ATTRIBUTE_READONLY);
        marked.push_back(e.path());
    }
#elif defined(__linux__)
    // Without root, mode 0555 takes write permission from everyone, so no entry in the folder can
    // be added, removed or renamed.
    if (geteuid() != 0) {
        made = chmod(folder.c_str(), 0555) == 0;
        return;
    }
    immutable = set_immutable(folder, true);
    made = immutable;
#endif
}

// Undoes whichever way the constructor used, restoring mode 0755 only when the chmod succeeded.
read_only_folder::~read_only_folder() {
#if defined(_WIN32)
    for (const fs::path& p : marked)
        SetFileAttributesW(p.c_str(), GetFileAttributesW(p.c_str()) & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
#elif defined(__linux__)
    if (immutable) set_immutable(folder, false);
    else if (made) chmod(folder.c_str(), 0755);
#endif
}
