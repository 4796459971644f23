/*
 * Replaces a file by writing a draft beside it, moving the current file to the backup's name and
 * then the draft to the file's name. The old files are touched only once the draft is written and
 * not empty. A failure is logged, and the backup is moved back if the file is gone.
 */
#include "toolkit/save/SafeFileUtil.h"

#include "platform/system/Files.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The order matters: the old backup is deleted only while path still holds the current text. On a
// first save there is nothing to move, and an existing backup stays.
void Promote(Files& files, const std::string& draft, const std::string& path, const std::string& backup) {
    if (files.IsFile(path)) {
        if (files.IsFile(backup))
            files.Delete(backup);
        files.Rename(path, backup);
    }
    // Until this succeeds nothing is at path; if it throws, Recover brings the backup back.
    files.Rename(draft, path);
    if (files.IsFile(draft))
        files.Delete(draft);
}

// Runs inside a catch block, so it must log its own errors and not let them out. A file that is
// still at path is left alone.
void Recover(Files& files, const std::string& path, const std::string& backup) {
    try {
        if (!files.IsFile(path) && files.IsFile(backup))
            files.Rename(backup, path);
    } catch (const FileError& error) {
        OutLog::LogErrorFormat("[SafeFileUtil] Fatal! Failed to recover from backup: {0}", error.what());
    }
}

} // namespace

void SafeFileUtil::SafeWriteAllText(const std::string& path, std::string_view content) {
    if (path.empty())
        return;
    Files& files = Files::Get();
    const std::string draft = path + ".tmp";
    const std::string backup = path + kBackupSuffix;
    try {
        files.Write(draft, std::string(kByteOrderMark).append(content));
        if (files.SizeOf(draft) > 0)
            Promote(files, draft, path, backup);
        else
            OutLog::LogError("[SafeFileUtil] Tmp file is invalid or empty! Aborting save: " + draft);
    } catch (const FileError& error) {
        OutLog::LogErrorFormat(
            "[SafeFileUtil] Critical error during saving file: {0}\n  at SafeFileUtil::SafeWriteAllText({1})",
            error.what(), path);
        Recover(files, path, backup);
    }
}

std::optional<std::string> SafeFileUtil::SafeReadAllText(const std::string& path, bool isTxt) {
    const std::string source = isTxt ? path : path + kBackupSuffix;
    if (path.empty() || !Files::Get().IsFile(source))
        return std::nullopt;
    try {
        std::string text = Files::Get().Read(source);
        if (text.starts_with(kByteOrderMark))
            text.erase(0, kByteOrderMark.size());
        // A file that holds just the mark counts as empty, as does one written from empty content.
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    } catch (const FileError& error) {
        OutLog::LogErrorFormat("[SafeFileUtil] Target file corrupted, trying backup: {0}", error.what());
        // The backup is read only when the caller asks for it with isTxt false.
        return std::nullopt;
    }
}

} // namespace velmora
