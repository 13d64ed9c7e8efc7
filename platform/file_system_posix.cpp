// File access on Linux and other POSIX systems (see file_system.h): dirent
// listings, open/write/fsync into a temporary file, rename over the old one; the
// system's backslashes become '/'.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_system.h"
#include "io_errors.h"
#include "system_path.h"

// errno in the numbering the error report names; others as io_posix_base + errno.
static int error_number(int e, bool creating) {
    switch (e) {
    case ENOENT: return creating ? io_path_not_found : io_file_not_found;  // creating: a folder is missing
    case ENOTDIR:
    case ENAMETOOLONG: return io_path_not_found;
    case EMFILE:
    case ENFILE: return io_too_many_open_files;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY: return io_access_denied;
    case ENOSPC:
    case EFBIG:  // the file may not grow (a size limit): full as far as this file goes
#ifdef EDQUOT
    case EDQUOT:
#endif
        return io_disk_full;
    default: return io_posix_base + e;
    }
}

static char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Wildcard match, * and ?, letter case ignored. On a mismatch only the last '*' is
// tried again, one character further: time grows with the product of the lengths,
// not exponentially with the number of stars (a cfgdir may hold any number).
static bool matches_wildcards(const char* mask, const char* name) {
    const char* star = nullptr;    // the last '*' met in the mask
    const char* resume = nullptr;  // where in the name its match ends so far
    while (*name) {
        if (*mask == '*') {
            star = mask++;
            resume = name;
        } else if (*mask && (*mask == '?' || lower_ascii(*mask) == lower_ascii(*name))) {
            ++mask;
            ++name;
        } else if (star) {
            mask = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*mask == '*') ++mask;
    return *mask == 0;
}

// As Windows matches a search mask: a closing ".*" may also match a name without
// any extension, so "*.*" matches every name.
static bool matches_search_mask(const std::string& mask, const std::string& name) {
    if (matches_wildcards(mask.c_str(), name.c_str())) return true;
    size_t n = mask.size();
    return n >= 2 && mask.compare(n - 2, 2, ".*") == 0 && matches_wildcards(mask.substr(0, n - 2).c_str(), name.c_str());
}

// A zero byte cannot stand in a path: the system would take the path only up to it.
static bool nameable(const std::string& path) { return path.find('\0') == std::string::npos; }

std::vector<folder_entry> list_folder(const std::string& pattern) {
    std::vector<folder_entry> out;
    if (!nameable(pattern)) return out;
    size_t cut = pattern.rfind('\\');
    std::string folder = cut == std::string::npos ? std::string(".") : pattern.substr(0, cut);
    std::string mask = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    if (folder.empty()) folder = "\\";
    std::string sysfolder = system_path(folder);
    DIR* d = opendir(sysfolder.c_str());
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (!matches_search_mask(mask, name)) continue;
        struct stat st {};
        folder_entry de;
        de.name = name;
        de.folder = stat((sysfolder + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        de.hidden = !name.empty() && name[0] == '.';
        out.push_back(de);
    }
    closedir(d);
    return out;
}

bool is_file(const std::string& path) {
    struct stat st {};
    return nameable(path) && stat(system_path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_folder(const std::string& path) {
    struct stat st {};
    return nameable(path) && stat(system_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int read_whole_file(const std::string& path, std::string& out) {
    out.clear();
    if (!nameable(path)) return io_path_not_found;
    int fd = open(system_path(path).c_str(), O_RDONLY);
    if (fd < 0) return error_number(errno, false);
    char buf[65536];
    for (;;) {
        ssize_t got = read(fd, buf, sizeof buf);
        if (got < 0) {
            int e = errno;
            close(fd);
            out.clear();
            return e == EISDIR ? io_access_denied : error_number(e, false);
        }
        if (got == 0) break;
        out.append(buf, static_cast<size_t>(got));
    }
    close(fd);
    return io_ok;
}

std::FILE* open_for_reading(const std::string& path) {
    return nameable(path) ? std::fopen(system_path(path).c_str(), "rb") : nullptr;
}

static int write_all_synced(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return error_number(errno, false);
        }
        if (put == 0) return io_disk_full;  // nothing more fits
        done += static_cast<size_t>(put);
    }
    return fsync(fd) == 0 ? io_ok : error_number(errno, false);
}

int replace_file(const std::string& path, const std::string& bytes) {
    if (!nameable(path)) return io_path_not_found;
    std::string target = system_path(path);
    std::string temp = target + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return error_number(errno, true);
    int err = write_all_synced(fd, bytes);
    if (close(fd) != 0 && err == 0) err = error_number(errno, false);
    if (err == 0 && rename(temp.c_str(), target.c_str()) != 0) err = error_number(errno, false);
    if (err != 0) unlink(temp.c_str());
    return err;
}

int64_t file_size(const std::string& path) {
    struct stat st {};
    if (!nameable(path) || stat(system_path(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

int start_replacement(file_replacement& out, const std::string& path) {
    out = file_replacement{};
    if (!nameable(path)) return out.error = io_path_not_found;
    out.path = system_path(path);
    out.temp = out.path + ".tmp";
    const int fd = open(out.temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return out.error = error_number(errno, true);
    out.handle = fd;
    return io_ok;
}

void write_part(file_replacement& out, const void* bytes, size_t count) {
    const char* p = static_cast<const char*>(bytes);
    while (out.error == io_ok && count > 0) {
        const ssize_t put = write(static_cast<int>(out.handle), p, count);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) out.error = error_number(errno, false);
        else if (put == 0) out.error = io_disk_full;  // nothing more fits
        else {
            p += put;
            count -= static_cast<size_t>(put);
        }
    }
}

int finish_replacement(file_replacement& out) {
    if (out.handle < 0) return out.error != io_ok ? out.error : io_access_denied;
    if (close(static_cast<int>(out.handle)) != 0 && out.error == io_ok) out.error = error_number(errno, false);
    out.handle = -1;
    if (out.error == io_ok && rename(out.temp.c_str(), out.path.c_str()) != 0) out.error = error_number(errno, false);
    if (out.error != io_ok) unlink(out.temp.c_str());
    return out.error;
}

bool make_folders(const std::string& path) {
    if (!nameable(path)) return false;
    const std::string p = system_path(path);
    // Each folder of the path from the top, then the path itself.
    for (size_t at = p.find('/', 1); at != std::string::npos; at = p.find('/', at + 1))
        if (p[at - 1] != '/') mkdir(p.substr(0, at).c_str(), 0777);
    if (!p.empty()) mkdir(p.c_str(), 0777);
    return is_folder(path);
}

bool remove_file(const std::string& path) { return nameable(path) && unlink(system_path(path).c_str()) == 0; }

bool remove_empty_folder(const std::string& path) { return nameable(path) && rmdir(system_path(path).c_str()) == 0; }

std::string current_folder() {
    std::string out(256, '\0');
    for (;;) {
        if (getcwd(&out[0], out.size())) return out.substr(0, out.find('\0'));
        if (errno != ERANGE) return {};
        out.resize(out.size() * 2);
    }
}

bool change_folder(const std::string& path) { return nameable(path) && chdir(system_path(path).c_str()) == 0; }

std::string absolute_path(const std::string& path) {
    if (!nameable(path)) return {};
    const std::string p = system_path(path);
    if (!p.empty() && p[0] == '/') return p;
    const std::string here = current_folder();
    if (here.empty()) return {};
    return here.back() == '/' ? here + p : here + "/" + p;
}
