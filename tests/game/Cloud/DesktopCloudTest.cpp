// The cloud copy over the desktop stand-in: what one run saves, the next run loads, through the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CloudTestSupport.h"
#include "OnlineServices/GameServices.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/DesktopGameServices.h"

namespace {

using namespace CloudTests;
using Kelbo::OnlineServices::GameServices;

// A scratch data folder for one test, put back afterwards.
class DataFolder {
public:
    // mkdtemp writes the folder's final name over the X characters, so it needs a writable buffer.
    // A failure throws before the data path is changed, which matters because the destructor does
    // not run for an object whose constructor threw.
    DataFolder() : _before(Engine::Application::PersistentDataPath()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "station-cloud-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
        Engine::Application::SetPersistentDataPath(_path.string());
    }
    // The old path is put back before the folder is removed. The error_code overload keeps a
    // failed removal from throwing out of a destructor.
    ~DataFolder() {
        Engine::Application::SetPersistentDataPath(_before);
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::string _before;
    std::filesystem::path _path;
};

// Holds no runtime of its own, so the base SetUp installs no fake platform. Each Run brings its
// own runtime, and only the data folder outlives them.
class DesktopCloudTest : public CloudFixture {
protected:
    // One run of the program: fresh engine, fresh stand-in on the same data folder, signed in.
    struct Run {
        Run() {
            Engine::Services::SetGameServices(std::make_shared<Engine::DesktopGameServices>());
            services = runtime.CreateObject("game services")->AddComponent<GameServices>();
            answers = std::make_unique<Recorder>(*services->CloudSaveLoad());
            StepUntil([this] { return services->IsInitialized(); });
        }
        template <class Done>
        void StepUntil(Done done) {
            // Stops after 30 steps, half a second of game time, so a missing answer fails the test
            // instead of hanging it. The condition is checked first, so an answer that is already
            // there costs no step.
            for (int i = 0; i < 30 && !done(); ++i) runtime.Step(1.0f / 60);
        }
        Recorder::Load Load() {
            const std::size_t before = answers->loads.size();
            services->CloudSaveLoad()->Load();
            StepUntil([&] { return answers->loads.size() > before; });
            // The recorder keeps earlier answers, so a new one shows only as a growing count.
            // Without it, a state that the tests never expect stands for no answer.
            if (answers->loads.size() == before) return {SaveLoadState::InitializetionError, "no answer"};
            return answers->loads.back();
        }
        SaveLoadState Save(const std::string& data) {
            const std::size_t before = answers->saves.size();
            services->CloudSaveLoad()->Save(data);
            StepUntil([&] { return answers->saves.size() > before; });
            return answers->saves.size() > before ? answers->saves.back() : SaveLoadState::InitializetionError;
        }

        Engine::Runtime runtime;
        GameServices* services = nullptr;
        std::unique_ptr<Recorder> answers;
    };

    DataFolder data;
};

TEST_F(DesktopCloudTest, ASaveOfOneRunIsLoadedByTheNextAndGuardedAgainstAShorterGame) {
    const std::string first = Record("game-a", 3600, "Зал ожидания");
    {
        Run run;
        ASSERT_TRUE(run.services->IsAuthenticated());
        const Recorder::Load empty = run.Load();
        EXPECT_EQ(empty.state, SaveLoadState::Success);
        EXPECT_EQ(empty.text, "");
        EXPECT_EQ(run.Save(first), SaveLoadState::Success);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(data.Path() / "cloud" / "save_data" / "current.sav"));
    {
        Run run;
        const Recorder::Load loaded = run.Load();
        EXPECT_EQ(loaded.state, SaveLoadState::Success);
        EXPECT_EQ(loaded.text, first);
        // A fresh game on this machine must not replace the longer one.
        EXPECT_EQ(run.Save(Record("game-b", 20)), SaveLoadState::WrittenError);
        EXPECT_EQ(run.Save(Record("game-a", 3700)), SaveLoadState::Success);
    }
    {
        Run run;
        // Reading 3700 from disk shows that the same game could be saved again after the refusal,
        // and that game-b left nothing behind.
        EXPECT_EQ(run.Load().text, Record("game-a", 3700));
    }
}

}  // namespace
