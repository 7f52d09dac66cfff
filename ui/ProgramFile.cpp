#include "ProgramFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

namespace {

struct Mapping {
    quintptr start = 0;
    quintptr end = 0;
    qint64 offset = 0; // of `start` in the file
    int file = -1;
};

std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
}

// The mappings found so far: the pictures of a program lie in one or two of them.
std::vector<Mapping>& found() {
    static std::vector<Mapping> mappings;
    return mappings;
}

// The file's descriptor where the file at `path` is still the one mapped (device and inode
// alike), -1 otherwise.
int openMapped(const std::string& path, unsigned major, unsigned minor, unsigned long inode) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    struct stat status {};
    if (::fstat(file, &status) != 0 || status.st_ino != inode || ::major(status.st_dev) != major ||
        ::minor(status.st_dev) != minor) {
        ::close(file);
        return -1;
    }
    return file;
}

// Looks the address up in the program's own list of its mappings.
std::optional<Mapping> mappingOf(quintptr address) {
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return std::nullopt;
    std::optional<Mapping> result;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0, end = 0, offset = 0, inode = 0;
        unsigned major = 0, minor = 0;
        char permissions[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %lx %x:%x %lu %n", &start, &end, permissions, &offset, &major,
                        &minor, &inode, &pathAt) < 7)
            continue;
        if (address < start || address >= end)
            continue;
        // Only a private, read-only mapping of a file: nothing can have changed its bytes there.
        if (inode == 0 || permissions[0] != 'r' || permissions[1] != '-' || permissions[3] != 'p')
            break;
        std::string path = line + pathAt;
        while (!path.empty() && (path.back() == '\n' || path.back() == ' '))
            path.pop_back();
        if (path.empty() || path.front() != '/')
            break;
        if (const int file = openMapped(path, major, minor, inode); file >= 0)
            result = Mapping{start, end, qint64(offset), file};
        break;
    }
    std::fclose(maps);
    return result;
}

} // namespace

std::optional<PlaceInFile> placeInFile(const void* bytes, qsizetype size) {
    const auto address = reinterpret_cast<quintptr>(bytes);
    if (!bytes || size < 0)
        return std::nullopt;
    const std::lock_guard lock(guard());
    auto within = [&](const Mapping& m) { return address >= m.start && address + quintptr(size) <= m.end; };
    for (const Mapping& mapping : found())
        if (within(mapping))
            return PlaceInFile{mapping.file, mapping.offset + qint64(address - mapping.start)};
    const std::optional<Mapping> mapping = mappingOf(address);
    if (!mapping)
        return std::nullopt;
    found().push_back(*mapping);
    if (!within(*mapping))
        return std::nullopt;
    return PlaceInFile{mapping->file, mapping->offset + qint64(address - mapping->start)};
}

bool readFromFile(const PlaceInFile& place, qint64 skip, void* into, qsizetype size) {
    auto* bytes = static_cast<char*>(into);
    qint64 at = place.offset + skip;
    while (size > 0) {
        const ssize_t got = ::pread(place.file, bytes, std::size_t(size), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        at += got;
        size -= got;
    }
    return true;
}

} // namespace ui
