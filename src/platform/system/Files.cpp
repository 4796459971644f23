/*
 * Claims a data folder for one running copy and works on files through POSIX calls and
 * std::filesystem. The constructor makes, locks and probes the folder, then keeps its descriptor
 * open, which holds the lock and lets Rename flush the folder. Reading, writing, renaming,
 * deleting and listing ask the fault hook first and throw on failure, whereas the questions about
 * a path answer false or 0.
 */
#include "platform/system/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace velmora {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view verb, const std::string& path, std::error_code reason) {
    throw FileError("Cannot " + std::string(verb) + " " + path + ": " + reason.message());
}

[[noreturn]] void Fail(std::string_view verb, const std::string& path) {
    // Takes the reason from errno, so nothing that might change errno may come between the failed
    // call and this one.
    Fail(verb, path, {errno, std::generic_category()});
}

/// An open file that is closed on every way out.
class Descriptor {
public:
    // The mode 0600 matters only when the call creates the file: its owner alone may then read and
    // write it.
    Descriptor(const std::string& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (m_Number < 0)
            Fail("open", path);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Number >= 0)
            close(m_Number);
    }

    int Get() const { return m_Number; }
    // Leaves -1 behind, so the destructor closes nothing and the caller now owns the number.
    int Release() { return std::exchange(m_Number, -1); }

private:
    int m_Number;
};

void WriteAll(const Descriptor& file, const std::string& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        // One call may take only part of the bytes, and the rest goes round again. EINTR means
        // that a signal came before any were written, so the same bytes are tried once more.
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write", path);
    }
}

/// Only trying tells: by its permissions, root may write anywhere.
bool TakesNewFiles(const Descriptor& folder) {
    constexpr const char* kProbe = ".probe";
    // Without O_EXCL, a probe left behind by a crash is opened and removed like a new one.
    const int probe = openat(folder.Get(), kProbe, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    return probe >= 0 && close(probe) == 0 && unlinkat(folder.Get(), kProbe, 0) == 0;
}

} // namespace

Files::Files(std::string dataFolder) : m_DataFolder(std::move(dataFolder)) {
    std::error_code error;
    fs::create_directories(m_DataFolder, error);
    if (error)
        Fail("make the data folder", m_DataFolder, error);

    // A file system that knows no locks must not keep anybody from playing.
    Descriptor folder(m_DataFolder, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
    if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FileError("The game is already running on the data folder " + m_DataFolder);
    if (!TakesNewFiles(folder))
        Fail("write to the data folder", m_DataFolder);
    // Released only as the last step: had anything above thrown, ~Files would not run, and the
    // local Descriptor would close the folder and so give up the lock.
    m_Lock = folder.Release();
}

Files::~Files() {
    close(m_Lock);
}

std::string Files::PathOf(std::string_view name) const {
    return fs::path(m_DataFolder) / name;
}

bool Files::IsFile(const std::string& path) const {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::IsFolder(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::size_t Files::SizeOf(const std::string& path) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

std::string Files::Read(const std::string& path) const {
    FailIfAsked(FileOperation::Open, "open", path);
    const Descriptor file(path, O_RDONLY);
    FailIfAsked(FileOperation::Read, "read", path);

    std::string bytes;
    char block[1 << 14];
    // A count of 0 is the end of the file and ends the loop. An error is -1, which counts as true
    // and so reaches the checks inside.
    while (const ssize_t count = read(file.Get(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes) {
    FailIfAsked(FileOperation::Open, "open", path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);

    if (m_Fault && m_Fault(FileOperation::Write, path)) {
        // Imitates a disk that fills up midway: of 5 bytes, 2 are written before the failure is
        // reported.
        WriteAll(file, path, bytes.substr(0, bytes.size() / 2));
        Fail("write", path, std::make_error_code(std::errc::no_space_on_device));
    }
    WriteAll(file, path, bytes);

    FailIfAsked(FileOperation::Flush, "flush", path);
    // A successful write may have reached only the system's cache; fsync waits for the disk.
    if (fsync(file.Get()) != 0)
        Fail("flush", path);

    FailIfAsked(FileOperation::Close, "close", path);
    // Closed by hand because the destructor would ignore an error. Release comes first, so the
    // number is not closed a second time, even when this fails.
    if (close(file.Release()) != 0)
        Fail("close", path);
}

void Files::Rename(const std::string& from, const std::string& to) {
    FailIfAsked(FileOperation::Rename, "rename", from);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);

    // The new name is only on the disk once its folder is. The rename stands whether or not that works.
    fsync(m_Lock);
}

void Files::Delete(const std::string& path) {
    FailIfAsked(FileOperation::Delete, "delete", path);
    std::error_code error;
    // A path that does not exist is no error here, so deleting it again does nothing.
    fs::remove_all(path, error);
    if (error)
        Fail("delete", path, error);
}

std::vector<std::string> Files::List(const std::string& folder) const {
    FailIfAsked(FileOperation::List, "list", folder);
    std::vector<std::string> paths;
    std::error_code error;
    // Passing `error` to both the constructor and increment keeps them from throwing their own
    // exception type, so that callers see only FileError.
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error))
        paths.push_back(entry->path());
    if (error)
        Fail("list", folder, error);
    // The system lists entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

void Files::FailIfAsked(FileOperation operation, std::string_view verb, const std::string& path) const {
    if (m_Fault && m_Fault(operation, path))
        Fail(verb, path, std::make_error_code(std::errc::io_error));
}

} // namespace velmora
