#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A failed file operation; the text names the path and the system's reason.
struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class FileOperation { Open, Read, Write, Flush, Close, Rename, Delete, List };

/// The app's persistent data folder and the operations on its files. All but the questions throw FileError.
class Files : public Service<Files> {
public:
    /// Asked before each system call; true makes that call fail. A failing write leaves half of its bytes behind.
    using Fault = std::function<bool(FileOperation, const std::string& path)>;

    /// Makes the folder and locks it. Throws when it cannot be written or another running copy holds it.
    explicit Files(std::string dataFolder);
    ~Files();

    const std::string& GetDataFolder() const { return m_DataFolder; }
    std::string PathOf(std::string_view name) const;

    bool IsFile(const std::string& path) const;
    bool IsFolder(const std::string& path) const;

    /// 0 for a missing file.
    std::size_t SizeOf(const std::string& path) const;

    std::string Read(const std::string& path) const;

    /// Creates or truncates. When this returns, all of `bytes` is on the disk.
    void Write(const std::string& path, std::string_view bytes);

    /// Replaces `to`, in one step.
    void Rename(const std::string& from, const std::string& to);

    /// A file, or a folder with all that is in it. Links are removed, never followed.
    void Delete(const std::string& path);

    /// The paths of everything directly in `folder`, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    void SetFault(Fault fault) { m_Fault = std::move(fault); }

private:
    void FailIfAsked(FileOperation operation, std::string_view verb, const std::string& path) const;

    std::string m_DataFolder;
    int m_Lock = -1;
    Fault m_Fault;
};

} // namespace velmora
