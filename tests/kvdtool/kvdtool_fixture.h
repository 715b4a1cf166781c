// The built kvdtool run in a fresh folder for each test, as a user would run it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

extern char** environ;

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class KvdtoolTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = MakeTestFolder(); }
    void TearDown() override { RemoveTestFolder(folder); }

    // Runs kvdtool with the arguments in the test folder.
    ToolRun Kvdtool(std::vector<std::string> arguments) const {
        const fs::path out = folder.parent_path() / (folder.filename().string() + ".out");
        const fs::path err = folder.parent_path() / (folder.filename().string() + ".err");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        arguments.insert(arguments.begin(), KVDTOOL_PATH);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        ToolRun run{-1, "", ""};
        if (posix_spawn(&child, KVDTOOL_PATH, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(child, &status, 0);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = ReadBytes(out);
        run.err = ReadBytes(err);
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

    static bool Has(const std::string& text, const std::string& phrase) {
        return text.find(phrase) != std::string::npos;
    }

    fs::path folder;
};
