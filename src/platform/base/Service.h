#pragma once

namespace velmora {

/// Base of a part of the platform that exists once: `T::Get()` reaches it from its construction to its destruction.
template <class T>
class Service {
public:
    static T& Get() { return *static_cast<T*>(s_Current); }
    static bool Exists() { return s_Current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { s_Current = this; }
    ~Service() {
        if (s_Current == this)
            s_Current = nullptr;
    }

private:
    static inline Service* s_Current = nullptr;
};

/// Base of a game object that others reach through `T::Instance`, and may find missing. The object sets `Instance`
/// itself when it is ready; its destruction clears it.
template <class T>
class Singleton {
public:
    static inline T* Instance = nullptr;

protected:
    ~Singleton() {
        if (Instance == this)
            Instance = nullptr;
    }
};

} // namespace velmora
