#pragma once

#include "toolkit/save/Record.h"

#include <functional>
#include <memory>
#include <span>

namespace velmora {

/// Turns a record (see RecordMembers) into a save file of the data folder and back: compact JSON, two token swaps that
/// shorten it, the cipher and a write that survives a crash. No failure leaves it: it is logged, and a read gives null.
class ToolsJson {
public:
    using Replacement = std::pair<std::string_view, std::string_view>;

    static constexpr const char* savedDataName = "SData.txt";

    /// Does nothing without a record or a name.
    template <Record T>
    static void SaveJsonFile(const T* record, const std::string& fileName) {
        if (record && !fileName.empty())
            Save(fileName, [record] { return JsonEncode(*record); });
    }

    /// From the file itself, or with `isTxt` false from its backup. A missing or empty file gives null silently.
    template <Record T>
    static std::unique_ptr<T> LoadJsonFile(const std::string& fileName, bool isTxt) {
        std::unique_ptr<T> record;
        Load(fileName, isTxt, Into(record));
        return record;
    }

    /// From plain JSON, such as a server's reply. An empty text gives null silently.
    template <Record T>
    static std::unique_ptr<T> JsonDecode(std::string_view text) {
        std::unique_ptr<T> record;
        Decode(text, Into(record));
        return record;
    }

    /// Throws JsonError when an enumeration holds a value that is none of its members.
    template <Record T>
    static std::string JsonEncode(const T& record) {
        JsonWriter writer;
        JsonCodec::Write(writer, record);
        return writer.GetText();
    }

    /// False, and logged, when there is no such file or it cannot be deleted.
    static bool DelFile(const std::string& fileName);

    /// Replaces every occurrence, pair after pair.
    static std::string ReplaceUsingDictionary(std::string text, std::span<const Replacement> replacements);

    /// Writes the text as it is.
    static void SaveCDK(std::string_view text, const std::string& path);

    /// Of letters and digits that cannot be mistaken for each other.
    static std::string GenerateRandomPassword(int length);

private:
    using Reader = std::function<void(const Json&)>;

    /// `result` is set only once all of the record has been read.
    template <class T>
    static Reader Into(std::unique_ptr<T>& result) {
        return [&result](const Json& json) {
            auto record = std::make_unique<T>();
            JsonCodec::Read(json, *record);
            result = std::move(record);
        };
    }

    static void Save(const std::string& fileName, const std::function<std::string()>& encode);
    static void Load(const std::string& fileName, bool isTxt, const Reader& read);
    static void Decode(std::string_view text, const Reader& read);
};

} // namespace velmora
