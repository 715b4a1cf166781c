// A test that works in a fresh folder of its own, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/test_files.h"

class TestFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = MakeTestFolder(); }
    void TearDown() override { RemoveTestFolder(folder); }

    std::string PathOf(std::string_view name) const {
        return folder.string() + "/" + std::string(name);
    }

    std::filesystem::path folder;
};
