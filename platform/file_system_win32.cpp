// File access on Windows (see file_system.h): FindFirstFile listings,
// CreateFile/WriteFile into a temporary file, MoveFileEx over the old one; the
// system's paths are Windows paths as they are.
#include <windows.h>

#include "file_system.h"
#include "io_errors.h"

// GetLastError in the numbering the error report names: the low codes are the
// same; a full disk and reading past the end get their own numbers.
static int error_number(DWORD e) {
    switch (e) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return io_disk_full;
    case ERROR_HANDLE_EOF: return io_read_past_end;
    default: return e == 0 ? io_access_denied : static_cast<int>(e);
    }
}

// A zero byte cannot stand in a path: the system would take the path only up to it.
static bool nameable(const std::string& path) { return path.find('\0') == std::string::npos; }

std::vector<folder_entry> list_folder(const std::string& pattern) {
    std::vector<folder_entry> out;
    if (!nameable(pattern)) return out;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return out;
    do {
        folder_entry de;
        de.name = fd.cFileName;
        de.folder = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        de.hidden = (fd.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
        de.system = (fd.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
        out.push_back(de);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return out;
}

bool is_file(const std::string& path) {
    if (!nameable(path)) return false;
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool is_folder(const std::string& path) {
    if (!nameable(path)) return false;
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int read_whole_file(const std::string& path, std::string& out) {
    out.clear();
    if (!nameable(path)) return io_path_not_found;
    // Shared as the C library's fopen shares a file it reads: a file another program
    // holds open for writing is still read.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return error_number(GetLastError());
    char buf[65536];
    int err = io_ok;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(h, buf, sizeof buf, &got, nullptr)) {
            err = error_number(GetLastError());
            break;
        }
        if (got == 0) break;
        out.append(buf, got);
    }
    CloseHandle(h);
    if (err != 0) out.clear();
    return err;
}

std::FILE* open_for_reading(const std::string& path) {
    return nameable(path) ? std::fopen(path.c_str(), "rb") : nullptr;
}

static int write_all_synced(HANDLE h, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD put = 0;
        DWORD want = static_cast<DWORD>(bytes.size() - done);
        if (!WriteFile(h, bytes.data() + done, want, &put, nullptr)) return error_number(GetLastError());
        if (put == 0) return io_disk_full;  // nothing more fits
        done += put;
    }
    return FlushFileBuffers(h) ? io_ok : error_number(GetLastError());
}

int replace_file(const std::string& path, const std::string& bytes) {
    if (!nameable(path)) return io_path_not_found;
    // A file marked read-only stays as it is, refused as writing it in place would
    // be: not every file system refuses to rename over a read-only file.
    DWORD attrs = GetFileAttributesA(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY) != 0) return io_access_denied;
    std::string temp = path + ".tmp";
    HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return error_number(GetLastError());
    int err = write_all_synced(h, bytes);
    if (!CloseHandle(h) && err == 0) err = error_number(GetLastError());
    if (err == 0 && !MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        err = error_number(GetLastError());
    if (err != 0) DeleteFileA(temp.c_str());
    return err;
}

int64_t file_size(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA d;
    if (!nameable(path) || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &d) ||
        (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return -1;
    return static_cast<int64_t>((static_cast<uint64_t>(d.nFileSizeHigh) << 32) | d.nFileSizeLow);
}

int start_replacement(file_replacement& out, const std::string& path) {
    out = file_replacement{};
    if (!nameable(path)) return out.error = io_path_not_found;
    DWORD attrs = GetFileAttributesA(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY) != 0) return out.error = io_access_denied;
    out.path = path;
    out.temp = path + ".tmp";
    HANDLE h = CreateFileA(out.temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return out.error = error_number(GetLastError());
    out.handle = reinterpret_cast<std::intptr_t>(h);
    return io_ok;
}

void write_part(file_replacement& out, const void* bytes, size_t count) {
    const char* p = static_cast<const char*>(bytes);
    HANDLE h = reinterpret_cast<HANDLE>(out.handle);
    while (out.error == io_ok && count > 0) {
        // At most 64 MB a call: WriteFile takes a 32-bit count.
        const DWORD want = static_cast<DWORD>(count < (size_t(1) << 26) ? count : (size_t(1) << 26));
        DWORD put = 0;
        if (!WriteFile(h, p, want, &put, nullptr)) out.error = error_number(GetLastError());
        else if (put == 0) out.error = io_disk_full;  // nothing more fits
        else {
            p += put;
            count -= put;
        }
    }
}

int finish_replacement(file_replacement& out) {
    if (out.handle == -1) return out.error != io_ok ? out.error : io_access_denied;
    if (!CloseHandle(reinterpret_cast<HANDLE>(out.handle)) && out.error == io_ok) out.error = error_number(GetLastError());
    out.handle = -1;
    if (out.error == io_ok && !MoveFileExA(out.temp.c_str(), out.path.c_str(), MOVEFILE_REPLACE_EXISTING))
        out.error = error_number(GetLastError());
    if (out.error != io_ok) DeleteFileA(out.temp.c_str());
    return out.error;
}

bool make_folders(const std::string& path) {
    if (!nameable(path)) return false;
    // Each folder of the path from the top (a drive or share name fails, and is
    // there), then the path itself.
    for (size_t at = path.find_first_of("\\/", 1); at != std::string::npos; at = path.find_first_of("\\/", at + 1))
        if (path[at - 1] != '\\' && path[at - 1] != '/') CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    if (!path.empty()) CreateDirectoryA(path.c_str(), nullptr);
    return is_folder(path);
}

bool remove_file(const std::string& path) { return nameable(path) && DeleteFileA(path.c_str()); }

bool remove_empty_folder(const std::string& path) { return nameable(path) && RemoveDirectoryA(path.c_str()); }

std::string current_folder() {
    DWORD n = GetCurrentDirectoryA(0, nullptr);
    if (n == 0) return {};
    std::string out(n, '\0');
    DWORD got = GetCurrentDirectoryA(n, &out[0]);
    if (got == 0 || got >= n) return {};
    out.resize(got);
    return out;
}

bool change_folder(const std::string& path) { return nameable(path) && SetCurrentDirectoryA(path.c_str()); }

std::string absolute_path(const std::string& path) {
    if (!nameable(path) || path.empty()) return {};
    DWORD n = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (n == 0) return {};
    std::string out(n, '\0');
    DWORD got = GetFullPathNameA(path.c_str(), n, &out[0], nullptr);
    if (got == 0 || got >= n) return {};
    out.resize(got);
    return out;
}
