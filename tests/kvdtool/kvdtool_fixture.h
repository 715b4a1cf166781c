// The built kvdtool run in a fresh folder for each test, as a user would run it.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace fs = std::filesystem;

// Runs kvdtool through a shell line, with "$0" "$@" standing for kvdtool and its arguments.
inline std::vector<std::string> Shell(const std::string& line) {
    return {"sh", "-c", line};
}

// A run that must fail, and a phrase its message must hold.
struct ToolFailure {
    std::vector<std::string> arguments;
    const char* message;
};

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class KvdtoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = MakeTestFolder();
        stateFolder = MakeTestFolder();
    }
    void TearDown() override {
        RemoveTestFolder(folder);
        RemoveTestFolder(stateFolder);
    }

    // Runs kvdtool with the arguments in the test folder; as user "nobody"
    // when asked and the tests run as root, and under a file-size limit
    // (SIGXFSZ ignored, as on a full disk) when one is given. A wrapper (a
    // shell, strace) runs kvdtool as its arguments' tail. The state folder,
    // where writes in place keep their backups, is the test's own, and the
    // user's, as a state home is.
    ToolRun Kvdtool(std::vector<std::string> arguments, bool asOrdinaryUser = false,
                    std::size_t sizeLimit = 0, std::vector<std::string> wrapper = {}) const {
        const fs::path out = folder.parent_path() / (folder.filename().string() + ".out");
        const fs::path err = folder.parent_path() / (folder.filename().string() + ".err");
        arguments.insert(arguments.begin(), KVDTOOL_PATH);
        arguments.insert(arguments.begin(), wrapper.begin(), wrapper.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (outFile < 0 || errFile < 0 || dup2(outFile, 1) < 0 || dup2(errFile, 2) < 0 ||
                chdir(folder.c_str()) != 0 || (sizeLimit > 0 && !LimitFileSize(sizeLimit)) ||
                setenv("XDG_STATE_HOME", stateFolder.c_str(), 1) != 0 ||
                (asOrdinaryUser && geteuid() == 0 &&
                 (chown(stateFolder.c_str(), NOBODY.uid, NOBODY.gid) != 0 ||
                  !BecomeUser(NOBODY)))) {
                _exit(127);
            }
            execvp(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
        fs::remove(out);
        fs::remove(err);
        return run;
    }

    static std::string Fixture(const char* name) {
        return ReadBytes(fs::path(KVD_FIXTURES_DIR) / name);
    }

    static std::string FixturePath(const char* name) {
        return (fs::path(KVD_FIXTURES_DIR) / name).string();
    }

    static bool IsPage(const std::string& name) { return name.ends_with('l'); }

    // Each run exits with 1, says its message, and leaves the folder as it was.
    void ExpectEachFails(const std::vector<ToolFailure>& failures) const {
        const std::string before = FolderListing(folder);
        for (const ToolFailure& failure : failures) {
            const ToolRun run = Kvdtool(failure.arguments);
            EXPECT_EQ(run.status, 1) << failure.message;
            EXPECT_TRUE(Has(run.err, failure.message)) << run.err;
        }
        EXPECT_EQ(FolderListing(folder), before);
    }

    static bool Has(const std::string& text, const std::string& phrase) {
        return text.find(phrase) != std::string::npos;
    }

    fs::path folder;
    fs::path stateFolder;
};
