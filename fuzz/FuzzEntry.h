#pragma once

#include <cstddef>
#include <cstdint>

// The libFuzzer entry points, also called by the replay program.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
