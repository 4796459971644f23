#pragma once

#include "platform/system/Json.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Asks again and again. False when it still does not hold after a time that even a very busy machine does not need.
bool Eventually(const std::function<bool()>& condition);

/// The path of one of our programs, which lie beside the test's own.
std::string BuiltProgram(std::string_view name);

/// A running program with its three streams in the test's hands. It ends with this object at the latest.
class Process {
public:
    /// The program and its arguments, after any settings of its environment ("NAME=value").
    using Command = std::vector<std::string>;

    explicit Process(Command command);
    Process(const Process&) = delete;
    ~Process();

    void Write(std::string_view text) const;
    void CloseInput() const;

    /// Waits for it; nothing at the end of the output.
    std::optional<std::string> ReadLine();

    /// All that it has written to standard error so far.
    std::string GetErrors() const;

    void Signal(int signal) const;

    /// From now on, a write that would make a file larger than that stops short and fails.
    void LimitFileSize(std::size_t bytes) const;

    /// Waits for its end, and gives the exit code, or the negated number of the signal that ended it.
    int Wait();

private:
    pid_t m_Id = 0;
    int m_Talk = -1; ///< Its input and its output.
    int m_Errors = -1;
    std::string m_Unread;
    std::optional<int> m_Result;
};

/// velmora-playtest on a data folder.
class Playtest : public Process {
public:
    explicit Playtest(const std::string& dataFolder, const Command& options = {});

    /// Throws JsonError unless the answer is a line of JSON.
    Json Ask(const std::string& command);
    bool Do(const std::string& command) { return Ask(command).Find("ok")->AsBool().value(); }

    /// The player's, as JSON text.
    std::string GetRecord();
};

} // namespace velmora
