/*
 * Takes a record's JSON through the token swaps and the cipher to SafeFileUtil, and loads by
 * undoing these steps in reverse order. Plain JSON joins at the parsing step. Save, Load and
 * Decode catch and log standard exceptions, so after a failed read the caller's result is simply
 * still null.
 */
#include "toolkit/save/ToolsJson.h"

#include "platform/system/Files.h"
#include "platform/system/Random.h"
#include "toolkit/OutLog.h"
#include "toolkit/save/EncryptionHelper.h"
#include "toolkit/save/SafeFileUtil.h"

namespace velmora {
namespace {

// These shorten the entries of maps with integer keys. Nothing is escaped, so no saved text may hold "~" or "`".
constexpr ToolsJson::Replacement g_Replacements[] = {{",\"Value\":", "~"}, {"{\"Key\":", "`"}};
// Undoes g_Replacements, so the two must change together. With them {"Key":7,"Value":2.5} is
// stored as `7~2.5} and restored on loading.
constexpr ToolsJson::Replacement g_Replacements2[] = {{"~", ",\"Value\":"}, {"`", "{\"Key\":"}};

// A JSON null never reaches the reader, which would otherwise produce a record of defaults instead
// of no record.
void Parse(std::string_view text, const std::function<void(const Json&)>& read) {
    if (const Json json = Json::Parse(ToStandardJson(text)); !json.IsNull())
        read(json);
}

} // namespace

// The encoding is passed as a function so that it runs inside the try: an enumeration value
// without a name is then logged, and the file on disk stays untouched.
void ToolsJson::Save(const std::string& fileName, const std::function<std::string()>& encode) {
    try {
        const std::string content = EncryptionHelper::Encrypt(ReplaceUsingDictionary(encode(), g_Replacements));
        SafeFileUtil::SafeWriteAllText(Files::Get().PathOf(fileName), content);
    } catch (const std::exception& error) {
        OutLog::LogErrorFormat("[ToolsJson] SaveJsonFile Error ({0}): {1}", fileName, error.what());
    }
}

void ToolsJson::Load(const std::string& fileName, bool isTxt, const Reader& read) {
    try {
        if (const auto content = SafeFileUtil::SafeReadAllText(Files::Get().PathOf(fileName), isTxt))
            Parse(ReplaceUsingDictionary(EncryptionHelper::Decrypt(*content), g_Replacements2), read);
    } catch (const std::exception& error) {
        OutLog::LogErrorFormat("[ToolsJson] LoadJsonFile Critical Error ({0}): {1}", fileName, error.what());
    }
}

void ToolsJson::Decode(std::string_view text, const Reader& read) {
    try {
        if (!text.empty())
            Parse(text, read);
    } catch (const std::exception& error) {
        OutLog::LogErrorFormat("[ToolsJson] TryDeserialize Error:{0}", error.what());
    }
}

// Deletes the file alone. Its backup stays and can still be loaded with isTxt false.
bool ToolsJson::DelFile(const std::string& fileName) {
    const std::string path = Files::Get().PathOf(fileName);
    if (!Files::Get().IsFile(path)) {
        OutLog::LogError("[ToolsJson] Delete path not found:" + path);
        return false;
    }
    try {
        Files::Get().Delete(path);
        return true;
    } catch (const FileError& error) {
        OutLog::LogErrorFormat("[ToolsJson] DelFile Error: {0}", error.what());
        return false;
    }
}

std::string ToolsJson::ReplaceUsingDictionary(std::string text, std::span<const Replacement> replacements) {
    // Each pair works on the result of the one before, so a later pair also matches text that an
    // earlier one put in.
    for (const auto& [from, to] : replacements) {
        std::string replaced;
        std::size_t done = 0;
        // The search goes on behind each match, so "aaa" with "aa" to "b" gives "ba", and inserted
        // text is not searched again for the same pair. An empty from is skipped, since it would
        // match without end.
        for (std::size_t at; !from.empty() && (at = text.find(from, done)) != text.npos; done = at + from.size())
            replaced.append(text, done, at - done).append(to);
        text = std::move(replaced.append(text, done));
    }
    return text;
}

// Uses the path as given, not one in the data folder, and writes to it directly, without draft or
// backup.
void ToolsJson::SaveCDK(std::string_view text, const std::string& path) {
    try {
        Files::Get().Write(path, text);
    } catch (const FileError& error) {
        OutLog::LogErrorFormat("[ToolsJson] SaveCDK Error: {0}", error.what());
    }
}

std::string ToolsJson::GenerateRandomPassword(int length) {
    // Leaves out I, O, l, o and 0. A length of zero or less gives an empty text.
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz123456789";
    RandomStream random(Random::Get().ForLooks().NextBits());
    std::string password;
    for (int i = 0; i < length; ++i)
        password += kAlphabet[random.Range(0, static_cast<int>(kAlphabet.size()))];
    return password;
}

} // namespace velmora
