#pragma once

#include "platform/base/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

class Files;

/// Small settings by key, in one file of the data folder. Every change replaces that file atomically and is on the disk
/// when the call returns. A key that is absent, or holds another type, reads as the fallback. Reads allocate nothing.
class Preferences : public Service<Preferences> {
public:
    /// Throws FileError when the file is there but cannot be read: going on without it would disown the player's save.
    explicit Preferences(Files& files);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const { return m_Values.contains(key); }

    /// A change that cannot be written is logged, holds for this run and is written with the next one.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Tries again to write such a change, if there is one.
    void Flush();

    /// Forgets every key and removes the file.
    void DeleteAll();

    /// From now on every change is ignored.
    void Freeze() { m_Frozen = true; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Save();

    Files& m_Files;
    std::string m_Path;
    bool m_Unsaved = false;
    bool m_Frozen = false;
    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace velmora
