/*
 * Reads and writes files at paths that may turn out to be folders, pipes or devices. Opens do not
 * block, the opened descriptor must prove to be a regular file, and failures come back as text in
 * why. Both the plain-file check and the limited read go through openWithoutWaiting, whose caller
 * must close the descriptor it returns.
 */
#include "fr/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <SDL_image.h>

namespace fr {
namespace {

// Opened without blocking: a pipe with no writer would otherwise wait in open() itself.
int openWithoutWaiting(const std::filesystem::path& file, std::string& why, struct stat& info) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT || errno == ENOTDIR ? "missing" : std::strerror(errno);
        return -1;
    }
    // Asking the descriptor rather than the path means the file checked is the very one that will
    // be read.
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a file";
    }
    // An empty why is the mark of success, so callers must pass it in empty.
    if (why.empty()) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& why) {
    // Without O_NONBLOCK a named pipe with no reader would hold the writer in open().
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "it is not a file";
        ::close(fd);
        return false;
    }
    // The old contents are cut only once the target is known to be a regular file. After fdopen
    // succeeds the stream owns the descriptor, and closing it separately would close it twice.
    FILE* out = ::ftruncate(fd, 0) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!out) {
        why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // SDL_TRUE hands the stream to rw, so closing rw closes it too. If this fails, the stream is
    // still ours to close.
    SDL_RWops* rw = SDL_RWFromFP(out, SDL_TRUE);
    if (!rw) {
        why = SDL_GetError();
        std::fclose(out);
        return false;
    }
    // The 0 leaves rw open, so that the result of closing it can be checked separately below.
    const bool saved = IMG_SavePNG_RW(surface, rw, 0) == 0;
    if (!saved) why = IMG_GetError();
    // The last buffered bytes go out only now: a full disk shows here.
    const bool closed = SDL_RWclose(rw) == 0;
    if (saved && !closed) why = std::string("the last bytes could not be written: ") + SDL_GetError();
    if (saved && closed) return true;
    // A partial image is removed; the error code form keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
}

std::string sizeText(std::size_t bytes) {
    // Only whole units are shortened: 2097152 gives "2 MiB", 3072 gives "3 KiB", and 1536 stays
    // "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool isPlainFile(const std::filesystem::path& file, std::string& why) {
    why.clear();
    struct stat info {};
    const int fd = openWithoutWaiting(file, why, info);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

FileRead readFileWithin(const std::filesystem::path& file, std::size_t limit) {
    FileRead out;
    struct stat info {};
    const int fd = openWithoutWaiting(file, out.why, info);
    if (fd < 0) return out;
    const std::string tooLarge = "it is larger than " + sizeText(limit);
    if (std::size_t(info.st_size) > limit) {
        out.why = tooLarge;
        ::close(fd);
        return out;
    }
    // The size is only a first look: a file that grows while it is read still stops at the limit.
    std::string bytes;
    bytes.reserve(std::size_t(info.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal can interrupt a read before any data arrives; that is no failure, so it is
        // tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.why = std::strerror(errno);
            break;
        }
        if (got == 0) break;
        bytes.append(chunk, std::size_t(got));
        // A file of exactly the limit passes. The buffer can overshoot by at most one chunk before
        // the read is given up.
        if (bytes.size() > limit) {
            out.why = tooLarge;
            break;
        }
    }
    ::close(fd);
    if (out.why.empty()) out.bytes = std::move(bytes);
    return out;
}

}  // namespace fr
