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
        // The child says when its first frame is written, so a slow start (a
        // loaded machine, the sanitisers) cannot end the round before it.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SettingsStore store;
            if (!store.Open(dir)) _exit(3);
            for (int frame = store.GetInt("Frame") + 1;; ++frame) {
                store.SetInt("Frame", frame);
                store.SetString("FrameText", std::to_string(frame));
                store.SetFloat("FrameFloat", static_cast<float>(frame));
                store.Flush();
                if (ready[1] >= 0) {
                    const char one = 1;
                    (void)!write(ready[1], &one, 1);
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        close(ready[1]);
        char one = 0;
        ASSERT_EQ(read(ready[0], &one, 1), 1) << "the writer never finished a frame";
        close(ready[0]);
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

// Lines of the captured log that hold `fragment`.
int CountLines(const std::vector<std::string>& lines, const std::string& fragment) {
    int n = 0;
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

int BrokenFiles(const std::string& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.db.broken-", 0) == 0) ++n;
    return n;
}

// A saved game the store may not write to: played with as it stands, with one
// line saying changes will not be kept, and the file left exactly as it was.
// Root writes through file modes, so the refusal is forced through the
// store's write check; the real modes are tried below where they bind.
TEST_F(SettingsStoreTest, AnIntactReadOnlyFileIsPlayedWithAndLeftAsItWas) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dataDir_.path()));
        store.SetInt("LevelNumber", 10004);
        store.SetString("PlayerName", "Nova");
        ASSERT_TRUE(store.Flush());
    }
    for (const char* refusal : {"the file is read-only", "its folder is read-only"}) {
        SCOPED_TRACE(refusal);
        const std::size_t linesBefore = logLines().size();
        {
            SettingsStore store;
            store.writeCheck = [refusal](const std::string&) { return std::string(refusal); };
            ASSERT_TRUE(store.Open(dataDir_.path()));
            EXPECT_TRUE(store.IsReadOnly());
            EXPECT_EQ(store.GetInt("LevelNumber"), 10004) << "the saved progress is what the game plays with";
            EXPECT_EQ(store.GetString("PlayerName"), "Nova");
            // Changes live for the run and are not written, and nobody is told twice.
            store.SetInt("LevelNumber", 10005);
            store.DeleteKey("PlayerName");
            EXPECT_FALSE(store.Flush());
            store.SetInt("Coins", 3);
            store.Flush();
            EXPECT_EQ(store.GetInt("LevelNumber"), 10005);
            EXPECT_FALSE(store.dirty());
        }
        const std::vector<std::string> lines(logLines().begin() + static_cast<std::ptrdiff_t>(linesBefore),
                                             logLines().end());
        EXPECT_EQ(CountLines(lines, "changes will not be kept"), 1);
        EXPECT_EQ(CountLines(lines, refusal), 1);
        EXPECT_EQ(CountLines(lines, "unusable"), 0);
        EXPECT_EQ(BrokenFiles(dataDir_.path()), 0);

        SettingsStore again;
        ASSERT_TRUE(again.Open(dataDir_.path()));
        EXPECT_FALSE(again.IsReadOnly());
        EXPECT_EQ(again.GetInt("LevelNumber"), 10004);
        EXPECT_EQ(again.GetString("PlayerName"), "Nova");
        EXPECT_FALSE(again.HasKey("Coins"));
    }
}

// Nothing to open and nowhere to create it: the game starts from defaults and
// says it could not create the file, not that it moved one aside.
TEST_F(SettingsStoreTest, NoFileInAReadOnlyFolderIsNotCalledBroken) {
    SettingsStore store;
    store.writeCheck = [](const std::string&) { return std::string("its folder is read-only"); };
    EXPECT_FALSE(store.Open(dataDir_.path()));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(LogContains("could not be created (its folder is read-only)"));
    EXPECT_FALSE(LogContains("moved aside"));
    EXPECT_FALSE(fs::exists(DbPath()));
    // The game plays on in memory.
    store.SetInt("T1CC", 1);
    EXPECT_EQ(store.GetInt("T1CC"), 1);
}

// A damaged file stays damaged read-only: it is moved aside when it can be,
// and when it cannot the log says so, once, without claiming a move.
TEST_F(SettingsStoreTest, AGarbageReadOnlyFileIsStillNotPlayedWith) {
    {
        std::ofstream garbage(DbPath(), std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>(i * 37));
    }
    SettingsStore store;
    store.writeCheck = [](const std::string&) { return std::string("the file is read-only"); };
    EXPECT_TRUE(store.Open(dataDir_.path()));
    EXPECT_FALSE(store.IsReadOnly());
    EXPECT_TRUE(LogContains("moved aside"));
    EXPECT_FALSE(LogContains("changes will not be kept"));
    EXPECT_EQ(BrokenFiles(dataDir_.path()), 1);
}

// The real file modes, where they bind (not for root, who writes through them).
TEST_F(SettingsStoreTest, FileAndFolderModesMakeTheStoreReadOnly) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through file modes; the forced check above covers the store";
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(dataDir_.path()));
        store.SetInt("LevelNumber", 10002);
        ASSERT_TRUE(store.Flush());
    }
    struct Case {
        const char* name;
        fs::perms file;
        fs::perms folder;
    };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms rwx = rw | fs::perms::owner_exec;
    const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec;
    const Case cases[] = {{"read-only file", fs::perms::owner_read, rwx}, {"read-only folder", rw, rx}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(DbPath(), c.file);
        fs::permissions(dataDir_.path(), c.folder);
        {
            SettingsStore store;
            EXPECT_TRUE(store.Open(dataDir_.path()));
            EXPECT_TRUE(store.IsReadOnly());
            EXPECT_EQ(store.GetInt("LevelNumber"), 10002);
            store.SetInt("LevelNumber", 1);
            store.Flush();
        }
        fs::permissions(dataDir_.path(), rwx);
        fs::permissions(DbPath(), rw);
        SettingsStore again;
        ASSERT_TRUE(again.Open(dataDir_.path()));
        EXPECT_EQ(again.GetInt("LevelNumber"), 10002);
        EXPECT_EQ(BrokenFiles(dataDir_.path()), 0);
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
