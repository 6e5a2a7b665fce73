#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public testing_support::EngineTest {
protected:
    std::string DbPath() const { return (fs::path(dataDir_.path()) / "settings.db").string(); }
};

TEST_F(SettingsStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dataDir_.path()));
        store.SetInt("LevelNumber", 10000);
        store.SetFloat("Volume", 0.75f);
        store.SetString("PlayerName", "Nova 'Ace' \"7\"");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        EXPECT_TRUE(store.Flush());
    }
    SettingsStore again;
    ASSERT_TRUE(again.Open(dataDir_.path()));
    EXPECT_EQ(again.GetInt("LevelNumber"), 10000);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(again.GetString("PlayerName"), "Nova 'Ace' \"7\"");
    EXPECT_FALSE(again.HasKey("Gone"));
    // A value read as another type gives the default, as a missing one does.
    EXPECT_EQ(again.GetInt("PlayerName", -1), -1);
    EXPECT_EQ(again.GetString("Missing", "dflt"), "dflt");
}

TEST_F(SettingsStoreTest, TheFileIsOneReadableTable) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dataDir_.path()));
        store.SetInt("T1CC", 1);
        store.SetFloat("Speed", 2.5f);
        store.SetString("Name", "Orbit");
        store.Flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings ORDER BY key", -1, &q, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(q) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) + "|" +
                       reinterpret_cast<const char*>(sqlite3_column_text(q, 1)) + "|" +
                       reinterpret_cast<const char*>(sqlite3_column_text(q, 2)));
    sqlite3_finalize(q);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"Name|text|Orbit", "Speed|float|2.5", "T1CC|int|1"}));
}

TEST_F(SettingsStoreTest, ChangesAreWrittenAtTheEndOfTheFrameThatMadeThem) {
    rt().Module<SettingsModule>().store().Open(dataDir_.path());
    Settings::SetInt("Score10000", 4200);
    EXPECT_TRUE(Settings::Store()->dirty());
    Step();
    EXPECT_FALSE(Settings::Store()->dirty());
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(dataDir_.path()));
    EXPECT_EQ(reader.GetInt("Score10000"), 4200);
}

TEST_F(SettingsStoreTest, DeleteAllClearsTheFileToo) {
    {
        SettingsStore store;
        store.Open(dataDir_.path());
        store.SetInt("A", 1);
        store.Flush();
        store.DeleteAll();
        store.SetInt("B", 2);
        store.Flush();
    }
    SettingsStore again;
    again.Open(dataDir_.path());
    EXPECT_FALSE(again.HasKey("A"));
    EXPECT_EQ(again.GetInt("B"), 2);
}

TEST_F(SettingsStoreTest, AGarbageFileIsMovedAsideAndTheGameStartsFromDefaults) {
    {
        std::ofstream garbage(DbPath(), std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>(i * 37));
    }
    SettingsStore store;
    EXPECT_TRUE(store.Open(dataDir_.path()));
    EXPECT_FALSE(store.HasKey("LevelNumber"));
    EXPECT_TRUE(LogContains("moved aside"));
    int asideFiles = 0;
    for (const auto& e : fs::directory_iterator(dataDir_.path()))
        if (e.path().filename().string().rfind("settings.db.broken-", 0) == 0) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
    // And the new database works.
    store.SetInt("LevelNumber", 3);
    EXPECT_TRUE(store.Flush());
}

TEST_F(SettingsStoreTest, AProcessKilledWhileWritingLeavesItsLastFinishedFrame) {
    // The child writes a frame counter into three keys every frame, as the
    // game would; whatever moment it dies at, all three must agree.
    const std::string dir = dataDir_.path();
    for (int round = 0; round < 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store;
            if (!store.Open(dir)) _exit(3);
            for (int frame = store.GetInt("Frame") + 1;; ++frame) {
                store.SetInt("Frame", frame);
                store.SetString("FrameText", std::to_string(frame));
                store.SetFloat("FrameFloat", static_cast<float>(frame));
                store.Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 37 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SettingsStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_FALSE(LogContains("moved aside"));
        const int frame = store.GetInt("Frame", -1);
        EXPECT_GT(frame, 0);
        EXPECT_EQ(store.GetString("FrameText"), std::to_string(frame));
        EXPECT_FLOAT_EQ(store.GetFloat("FrameFloat"), static_cast<float>(frame));
    }
}

TEST(DataDirTest, OverrideWinsThenXdgDataHome) {
    testing_support::TempDir tmp;
    const std::string explicitDir = tmp.path() + "/explicit";
    EXPECT_EQ(ResolveDataDir(explicitDir), explicitDir);
    EXPECT_TRUE(fs::is_directory(explicitDir));
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
    EXPECT_EQ(ResolveDataDir(""), (fs::path(tmp.path()) / "orvane").string());
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
