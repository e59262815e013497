/*
 * Implements the platform layer on POSIX: names convert through iconv, files go through open,
 * pread, pwrite and copy_file_range, and views come from mmap. ReadAt, Write and WriteAt share
 * Whole's retry loop over short transfers and EINTR. Reading a mapped view of a file that shrank
 * raises SIGBUS. ReadMappedBytes points a per-thread jump target at its own frame, and a handler
 * installed once per process jumps back there so the read returns false.
 */
#include "platform.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <mutex>
#include <utility>

namespace setuppack {
namespace {

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open returns (iconv_t)-1 on failure, for example for a code page name iconv does not
    // know.
    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> Convert(const std::string& input) {
        std::string output;
        char buffer[256];
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        // Empty input returns an empty string without calling iconv.
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            // Each call converts into the 256-byte buffer. E2BIG only means the buffer filled up,
            // so its bytes are kept and the loop goes on with what is left.
            const size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out);
            if (done == static_cast<size_t>(-1) && errno != E2BIG) return std::nullopt;
            // glibc counts characters it could not map exactly, without failing.
            if (done != static_cast<size_t>(-1) && done > 0) return std::nullopt;
        }
        return output;
    }

private:
    iconv_t handle_;
};

int Fd(intptr_t handle) { return static_cast<int>(handle); }

// Repeats step(bytes, left, done) until all size bytes went through it; false
// on a fault or when it makes no progress (the end of the file for a read).
template <typename Byte, typename Step>
bool Whole(Byte* bytes, size_t size, Step step) {
    // done is passed on so a positioned step can add it to its starting offset.
    for (uint64_t done = 0; done < size;) {
        const ssize_t moved = step(bytes + done, static_cast<size_t>(size - done), done);
        if (moved < 0 && errno == EINTR) continue;
        // Zero bytes moved, as from pread at the end of the file, counts as failure, as does any
        // error other than EINTR.
        if (moved <= 0) return false;
        done += static_cast<uint64_t>(moved);
    }
    return true;
}

// A page of a mapped file that shrank raises SIGBUS when it is read. The
// handler can reach nothing but static storage: the thread's own place to
// jump back to while it reads mapped bytes, and the handler it replaced.
thread_local sigjmp_buf* busFaultReturn = nullptr;
struct sigaction previousBusFaultAction;

void OnBusFault(int, siginfo_t*, void*) {
    if (busFaultReturn) siglongjmp(*busFaultReturn, 1);
    // Not a read of ours: the fault repeats under the handler there was before.
    sigaction(SIGBUS, &previousBusFaultAction, nullptr);
}

void CatchBusFaults() {
    static std::once_flag installed;
    // call_once installs the handler only once however many threads read mapped bytes, and keeps
    // the first previous action.
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusFault;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &previousBusFaultAction);
    });
}

// Code page 932, for example, becomes the iconv name CP932.
std::string IconvName(unsigned codePage) { return "CP" + std::to_string(codePage); }

std::optional<std::string> Convert(const std::string& input, const std::string& to, const std::string& from) {
    Converter converter(to, from);
    if (!converter.IsOpen()) return std::nullopt;
    return converter.Convert(input);
}

}  // namespace

bool ReadMappedBytes(void (*read)(void*), void* context) {
    CatchBusFaults();
    sigjmp_buf faulted;
    if (sigsetjmp(faulted, 1) != 0) {  // the signal mask comes back with the jump
        busFaultReturn = nullptr;
        return false;
    }
    busFaultReturn = &faulted;
    read(context);
    // Clearing the target on both paths leaves later SIGBUS faults elsewhere to the previous
    // handler.
    busFaultReturn = nullptr;
    return true;
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::optional<std::string> Utf8ToCodePage(const std::string& utf8, unsigned codePage) {
    return Convert(utf8, IconvName(codePage), "UTF-8");
}

std::optional<std::string> CodePageToUtf8(const std::string& bytes, unsigned codePage) {
    return Convert(bytes, "UTF-8", IconvName(codePage));
}

SystemFile SystemFile::OpenToRead(const std::string& path) {
    // On failure open returns -1, the same value as kNone, so IsOpen reports false. O_CLOEXEC
    // keeps the descriptor from child processes.
    return SystemFile(open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

SystemFile SystemFile::CreateToWrite(const std::string& path) {
    // New files get mode 0666, narrowed by the process umask.
    return SystemFile(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

std::optional<uint64_t> SystemFile::Length() const {
    struct stat status {};
    if (fstat(Fd(handle_), &status) != 0) return std::nullopt;
    return static_cast<uint64_t>(status.st_size);
}

bool SystemFile::ReadAt(uint64_t position, void* buffer, size_t size) {
    return Whole(static_cast<char*>(buffer), size, [&](char* bytes, size_t left, uint64_t done) {
        return pread(Fd(handle_), bytes, left, static_cast<off_t>(position + done));
    });
}

bool SystemFile::Write(const void* buffer, size_t size) {
    return Whole(static_cast<const char*>(buffer), size,
                 [&](const char* bytes, size_t left, uint64_t) { return write(Fd(handle_), bytes, left); });
}

bool SystemFile::WriteAt(uint64_t position, const void* buffer, size_t size) {
    return Whole(static_cast<const char*>(buffer), size, [&](const char* bytes, size_t left, uint64_t done) {
        return pwrite(Fd(handle_), bytes, left, static_cast<off_t>(position + done));
    });
}

bool SystemFile::Close() {
    if (!IsOpen()) return true;
    // The handle is marked closed before close runs, so a failed close is not retried and a second
    // Close returns true.
    return close(Fd(std::exchange(handle_, kNone))) == 0;
}

size_t SystemFile::CopyInKernel(SystemFile& source, uint64_t position, size_t size) {
    // A local copy of the offset is passed, so the source's own file offset stays put. The null
    // output offset makes the copy land at, and advance, this file's current offset.
    auto from = static_cast<off_t>(position);
    for (;;) {
        const ssize_t done = copy_file_range(Fd(source.handle_), &from, Fd(handle_), nullptr, size, 0);
        if (done < 0 && errno == EINTR) continue;
        // One call may copy fewer than size bytes; the count tells the caller how far it got.
        return done < 0 ? 0 : static_cast<size_t>(done);
    }
}

MappedView SystemFile::Map(uint64_t position, size_t size) const {
    if (size == 0) return MappedView();
    void* address =
        mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, Fd(handle_), static_cast<off_t>(position));
    // A failed map yields an empty view, and callers then fall back to reading.
    if (address == MAP_FAILED) return MappedView();
    madvise(address, size, MADV_SEQUENTIAL);
    return MappedView(static_cast<const char*>(address), size);
}

void MappedView::Unmap() {
    // Resetting the fields makes a second Unmap do nothing.
    if (data_) munmap(const_cast<char*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace setuppack
