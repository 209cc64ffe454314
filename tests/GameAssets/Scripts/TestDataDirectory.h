/*
 * Gives each call an empty directory named after the process, the running test and a counter.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

// An empty data folder of its own for the running test.
inline std::filesystem::path FreshDataDirectory() {
    static int counter = 0;
    // Null outside a running test, so call this from fixtures or test bodies.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised test names contain slashes, which would otherwise create nested directories.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path directory =
        std::filesystem::path(::testing::TempDir()) /
        ("deadlanes_" + std::to_string(::getpid()) + "_" + name + "_" + std::to_string(counter++));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}
