#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/CredentialStore.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::CredentialStore;

class CredentialStoreTest : public testing_support::EngineTest {
protected:
    static unsigned Mode(const std::string& path) {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) return 0;
        return info.st_mode & 07777;
    }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool LogMentions(const std::string& text) const {
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CredentialStoreTest, SecretsRoundTripInAPrivateFile) {
    // Loosest umask: the file must still come out private.
    const mode_t savedMask = umask(0);
    CredentialStore store;  // the data folder
    const std::string token = std::string("tok\0en \n\xff=line", 14);
    ASSERT_TRUE(store.Write("PToken", token));
    ASSERT_TRUE(store.Write("Other", "second-secret"));
    umask(savedMask);

    EXPECT_EQ(store.path(), (std::filesystem::path(dataDir_.path()) / "credentials").string());
    EXPECT_EQ(Mode(store.path()), 0600u);
    EXPECT_EQ(store.Read("PToken"), token);
    EXPECT_EQ(store.Read("Other"), "second-secret");
    EXPECT_FALSE(store.Read("Missing").has_value());
    // Not in plain text on disk, and no leftover temporary file.
    EXPECT_EQ(Contents(store.path()).find("second-secret"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(store.path() + ".new"));

    // Replacing one secret keeps the other.
    ASSERT_TRUE(store.Write("PToken", "replaced"));
    EXPECT_EQ(store.Read("PToken"), "replaced");
    EXPECT_EQ(store.Read("Other"), "second-secret");
    EXPECT_EQ(Mode(store.path()), 0600u);

    // Deleting: one, a missing one, then the last (which removes the file).
    EXPECT_TRUE(store.Delete("PToken"));
    EXPECT_FALSE(store.Has("PToken"));
    EXPECT_TRUE(store.Delete("PToken"));
    EXPECT_TRUE(store.Has("Other"));
    EXPECT_TRUE(store.Delete("Other"));
    EXPECT_FALSE(std::filesystem::exists(store.path()));
    EXPECT_TRUE(store.Delete("Other"));

    // An empty secret is a secret.
    ASSERT_TRUE(store.Write("Empty", ""));
    EXPECT_EQ(store.Read("Empty"), "");
    EXPECT_FALSE(LogMentions("second-secret"));
}

TEST_F(CredentialStoreTest, ALooseFileIsMadePrivateAgain) {
    CredentialStore store;
    ASSERT_TRUE(store.Write("PToken", "abc-secret"));
    ASSERT_EQ(chmod(store.path().c_str(), 0644), 0);
    EXPECT_EQ(store.Read("PToken"), "abc-secret");
    EXPECT_EQ(Mode(store.path()), 0600u);
    EXPECT_TRUE(LogContains("made private"));
    EXPECT_FALSE(LogMentions("abc-secret"));
}

TEST_F(CredentialStoreTest, DamagedAndHostileFiles) {
    CredentialStore store;
    // Damaged lines lose only themselves.
    {
        std::ofstream out(store.path());
        out << "Good 736563726574\nBad zz\nno-space-here\nbad/name 00\n\nAlso 6f6b\n";
    }
    chmod(store.path().c_str(), 0600);
    EXPECT_EQ(store.Read("Good"), "secret");
    EXPECT_EQ(store.Read("Also"), "ok");
    EXPECT_FALSE(store.Read("Bad").has_value());
    EXPECT_TRUE(LogContains("damaged"));

    // A link in place of the file is not followed, and not written through.
    const std::string elsewhere = (std::filesystem::path(dataDir_.path()) / "elsewhere").string();
    { std::ofstream(elsewhere) << "Good 736563726574\n"; }
    std::filesystem::remove(store.path());
    std::filesystem::create_symlink(elsewhere, store.path());
    EXPECT_FALSE(store.Read("Good").has_value());
    EXPECT_FALSE(store.Write("Good", "new-secret"));
    EXPECT_EQ(Contents(elsewhere), "Good 736563726574\n");
    EXPECT_FALSE(LogMentions("new-secret"));
}

TEST_F(CredentialStoreTest, RefusedNamesAndFolders) {
    CredentialStore store;
    const std::string names[] = {"", "has space", "a/b", "../up", "line\nbreak", std::string(65, 'n')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.Write(name, "name-secret"));
        EXPECT_FALSE(store.Read(name).has_value());
    }
    EXPECT_TRUE(CredentialStore::IsValidName(std::string(64, 'n')));
    EXPECT_TRUE(CredentialStore::IsValidName("Leaderboard.Token_2-b"));

    // A folder that is not there: the write fails with a log line that names
    // the secret but never shows it.
    CredentialStore nowhere((std::filesystem::path(dataDir_.path()) / "missing" / "deeper").string());
    EXPECT_FALSE(nowhere.Write("PToken", "folder-secret"));
    EXPECT_TRUE(LogContains("PToken"));
    EXPECT_FALSE(LogMentions("folder-secret"));
    EXPECT_FALSE(store.Has("PToken"));
}

}  // namespace
