#pragma once

#include "platform/Engine.h"
#include "platform/host/Headless.h"
#include "platform/scene/Stage.h"

#include <gmock/gmock.h>

namespace velmora {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& GetPath() const { return m_Path; }

private:
    std::string m_Path;
};

/// A test with an engine of its own: no window, an empty stage, an empty data folder and a stepped clock.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// A new engine on the same data folder.
    void Restart();

    Node& Spawn(const Blueprint& blueprint) { return Stage::Get().GetRoot().Instantiate(blueprint); }

    void RunFrames(int count = 1, double framesPerSecond = 60);
    void RunSeconds(double seconds);

    /// The lines logged as errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

    TempFolder m_DataFolder;
    HeadlessDevice m_Device;
    RecordingSpeaker m_Speaker;
    std::vector<std::string> m_Errors;
    std::unique_ptr<Engine> m_Engine;
};

} // namespace velmora
