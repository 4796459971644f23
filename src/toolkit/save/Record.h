#pragma once

#include "platform/base/Enum.h"
#include "platform/base/OrderedMap.h"
#include "platform/system/Json.h"
#include "toolkit/save/JsonWriter.h"

#include <concepts>

namespace velmora {

/// Is shown the saved members of a record, and writes or reads each. A record lists them once, in the order of the
/// file:
///
///     void ListMembers(RecordMembers& members) {
///         VELMORA_MEMBERS(members, Version, OpenID, GC); // Saved under their own names.
///         members("UT015Day", m_Boosts[0].day);
///     }
///
/// A member is an int, int64_t, float, double, bool, string, VELMORA_ENUM, another record, or a vector, OrderedMap or
/// optional of these. An empty optional is written as null and read from it. Anywhere else a stored null does no harm:
/// a text, list, map, record or list element keeps its default, and a map's entry is left out. Only a record's number,
/// bool or enumeration cannot be null.
class RecordMembers {
public:
    explicit RecordMembers(JsonWriter& writer) : m_Writer(&writer) {}
    explicit RecordMembers(const Json& object) : m_Object(&object) {}

    template <class T>
    void operator()(std::string_view name, T& member);

    /// `names` are separated by ", ".
    template <class... Ts>
    void List(std::string_view names, Ts&... members) {
        ((*this)(TakeName(names), members), ...);
    }

private:
    static std::string_view TakeName(std::string_view& names);

    JsonWriter* m_Writer = nullptr;
    const Json* m_Object = nullptr;
};

#define VELMORA_MEMBERS(members, ...) (members).List(#__VA_ARGS__, __VA_ARGS__)

template <class T>
concept Record = requires(T record, RecordMembers members) {
    record.ListMembers(members);
};

/// How each type of member is written and read. Reading throws JsonError for a value that does not fit.
class JsonCodec {
public:
    static void Write(JsonWriter& out, bool value) { out.Bool(value); }
    static void Write(JsonWriter& out, std::signed_integral auto value) { out.Integer(value); }
    static void Write(JsonWriter& out, std::floating_point auto value) { out.Real(value); }
    static void Write(JsonWriter& out, const std::string& value) { out.String(value); }
    static void Write(JsonWriter& out, NamedEnum auto value) { out.String(NameOfKey(value)); }

    template <class T>
    static void Write(JsonWriter& out, const std::optional<T>& value) {
        value ? Write(out, *value) : out.Null();
    }

    template <class T>
    static void Write(JsonWriter& out, const std::vector<T>& list) {
        out.Open('[');
        for (const T& element : list)
            Write(out, element);
        out.Close(']');
    }

    template <class Key, class Value>
    static void Write(JsonWriter& out, const OrderedMap<Key, Value>& map) {
        const bool asPairs = std::integral<Key> && !map.empty();
        out.Open(asPairs ? '[' : '{');
        for (const auto& [key, value] : map)
            WriteEntry(out, key, value);
        out.Close(asPairs ? ']' : '}');
    }

    template <Record T>
    static void Write(JsonWriter& out, const T& record) {
        out.Open('{');
        RecordMembers members(out);
        const_cast<T&>(record).ListMembers(members); // Writing only looks at them.
        out.Close('}');
    }

    static void Read(const Json& json, bool& value);
    static void Read(const Json& json, int& value);
    static void Read(const Json& json, std::int64_t& value);
    static void Read(const Json& json, float& value);
    static void Read(const Json& json, double& value);
    static void Read(const Json& json, std::string& value);

    template <NamedEnum E>
    static void Read(const Json& json, E& value) {
        value = KeyNamed<E>(*Expect(json.AsString(), "a name"));
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.IsNull())
            value.reset();
        else
            Read(json, value ? *value : value.emplace());
    }

    /// Over the default elements, of which those beyond the stored ones remain.
    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (json.IsNull())
            return;
        const Json::Array& stored = *Expect(json.AsArray(), "a list");
        if (list.size() < stored.size())
            list.resize(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i)
            if (!stored[i].IsNull())
                list[i] = ReadNew<T>(stored[i]);
    }

    template <class Key, class Value>
    static void Read(const Json& json, OrderedMap<Key, Value>& map) {
        if (const Json::Array* pairs = json.AsArray()) {
            for (const Json& pair : *pairs)
                if (!pair.IsNull())
                    ReadEntry(map, ReadNew<Key>(*Expect(pair.Find("Key"), "a Key")),
                              *Expect(pair.Find("Value"), "a Value"));
        } else if (!json.IsNull()) {
            for (const auto& [name, value] : *Expect(json.AsObject(), "a map"))
                if (!IsReserved(name))
                    ReadEntry(map, KeyNamed<Key>(name), value);
        }
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        if (json.IsNull())
            return;
        Expect(json.AsObject(), "an object");
        RecordMembers members(json);
        record.ListMembers(members);
    }

private:
    [[noreturn]] static void Reject(std::string_view expected);
    static bool IsReserved(std::string_view name);
    static int IntegerNamed(std::string_view name);

    template <class Maybe>
    static Maybe Expect(Maybe found, std::string_view expected) {
        if (!found)
            Reject(expected);
        return found;
    }

    /// A value that is no member fails the write, since it would make the whole file unreadable.
    template <class Key>
    static std::string NameOfKey(const Key& key) {
        if constexpr (NamedEnum<Key>) {
            std::string name = NameOf(key);
            KeyNamed<Key>(name);
            return name;
        } else {
            return key;
        }
    }

    template <class Key>
    static Key KeyNamed(const std::string& name) {
        if constexpr (NamedEnum<Key>) {
            if (const std::optional<Key> member = ParseEnum<Key>(name))
                return *member;
            Reject("a member's name, not " + name);
        } else if constexpr (std::integral<Key>) {
            return IntegerNamed(name);
        } else {
            return name;
        }
    }

    template <class Key, class Value>
    static void WriteEntry(JsonWriter& out, const Key& key, const Value& value) {
        if constexpr (std::integral<Key>) {
            out.Open('{');
            out.Name("Key");
            Write(out, key);
            out.Name("Value");
            Write(out, value);
            out.Close('}');
        } else {
            out.Name(NameOfKey(key));
            Write(out, value);
        }
    }

    template <class T>
    static T ReadNew(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    template <class Key, class Value>
    static void ReadEntry(OrderedMap<Key, Value>& map, const Key& key, const Json& value) {
        if (!value.IsNull())
            map[key] = ReadNew<Value>(value);
    }
};

template <class T>
void RecordMembers::operator()(std::string_view name, T& member) {
    if (m_Writer) {
        m_Writer->Name(name);
        JsonCodec::Write(*m_Writer, std::as_const(member));
    } else if (const Json* stored = m_Object->Find(name)) {
        JsonCodec::Read(*stored, member);
    }
}

} // namespace velmora
