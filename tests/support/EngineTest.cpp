/*
 * Gives each test its own engine and scratch folder, steps time by hand, and gathers the error
 * lines that the log reports.
 */
#include "support/EngineTest.h"

#include "platform/Assets.h"
#include "platform/system/Log.h"

#include <filesystem>

namespace velmora {

// mkdtemp replaces the six X characters in place, so m_Path ends up holding the real name.
TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "velmora-XXXXXX") {
    if (!mkdtemp(m_Path.data()))
        throw std::runtime_error("Cannot make " + m_Path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void EngineTest::Restart() {
    // The old engine is gone before its successor opens the same data folder.
    m_Engine.reset();
    m_Engine =
        std::make_unique<Engine>(EngineSetup{m_Device, m_Speaker, m_DataFolder.GetPath(), Assets::DefaultFolder()});
    Log::Get().SetObserver([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            m_Errors.emplace_back(line);
    });
}

void EngineTest::RunFrames(int count, double framesPerSecond) {
    for (int i = 0; i < count; ++i)
        m_Engine->RunFrame(1 / framesPerSecond);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded to whole frames at 60 a second: 0.15 seconds makes 9.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

} // namespace velmora
