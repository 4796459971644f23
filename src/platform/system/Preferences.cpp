/*
 * Keeps typed settings in a map and mirrors them to a text file. The constructor loads the file if
 * it exists; after that, reads are answered from the map alone, and each effective change goes
 * through Set, which updates the map and has Save rewrite the whole file. A failed save raises
 * m_Unsaved, which makes the next Set or Flush try again.
 */
#include "platform/system/Preferences.h"

#include "platform/base/ParseNumber.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace velmora {
namespace {

// An entry of the file is one line, such as: float "SVolume" "0.3". These are in the order of Value's types.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};

} // namespace

Preferences::Preferences(Files& files) : m_Files(files), m_Path(files.PathOf("Preferences.txt")) {
    if (m_Files.IsFile(m_Path))
        Load();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    // A value held under another type gives null here, which the getters turn into their fallback.
    return found != m_Values.end() ? std::get_if<T>(&found->second) : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Flush() {
    if (m_Unsaved)
        Save();
}

void Preferences::DeleteAll() {
    m_Values.clear();
    m_Unsaved = false;
    try {
        m_Files.Delete(m_Path);
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

void Preferences::Set(std::string_view key, Value value) {
    if (m_Frozen)
        return;
    // Setting an equal value skips the disk, but not while an earlier save is outstanding: then
    // even an unchanged value triggers another attempt.
    if (const auto found = m_Values.find(key); !m_Unsaved && found != m_Values.end() && found->second == value)
        return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    Save();
}

void Preferences::Load() {
    std::istringstream file(m_Files.Read(m_Path));
    for (std::string type, key, text; file >> type >> std::quoted(key) >> std::quoted(text);) {
        // The text must parse and the type name must match. So string "12" parses as an int but
        // still ends up in the last branch as text, and int "abc" matches no branch and is
        // dropped.
        if (const auto whole = ParseNumber<int>(text); whole && type == kTypeNames[0])
            m_Values[key] = *whole;
        else if (const auto real = ParseNumber<float>(text); real && type == kTypeNames[1])
            m_Values[key] = *real;
        else if (type == kTypeNames[2])
            m_Values[key] = text;
    }
}

void Preferences::Save() {
    std::ostringstream file;
    for (const auto& [key, value] : m_Values) {
        // For a float this gives the shortest digits that read back as the same value.
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        file << kTypeNames[value.index()] << ' ' << std::quoted(key) << ' ' << std::quoted(text) << '\n';
    }
    try {
        // The old file stays in place until the draft is completely written, so a failed write
        // cannot damage it. m_Unsaved is cleared only once the rename has succeeded too.
        const std::string draft = m_Path + ".tmp";
        m_Files.Write(draft, file.str());
        m_Files.Rename(draft, m_Path);
        m_Unsaved = false;
    } catch (const FileError& error) {
        m_Unsaved = true;
        Log::Error(error.what());
    }
}

} // namespace velmora
