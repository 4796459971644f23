#pragma once

#include "playtest/Harness.h"

namespace velmora {

/// The text front of the harness: one command a line, and one line of JSON for each. README.md lists the commands.
class Driver {
public:
    explicit Driver(PlayOptions options) : m_Harness(std::move(options)) {}

    /// `{"ok":true, …}` or `{"ok":false,"error":"…"}`.
    std::string Answer(std::string_view line);

    /// After the command "quit".
    bool IsDone() const { return m_Done; }

private:
    /// Gives the members of the answer, each after a comma.
    std::string Run(std::string_view command, const std::string& rest);

    Harness m_Harness;
    bool m_Done = false;
};

} // namespace velmora
