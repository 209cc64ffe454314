/*
 * Keeps linked GL programs on disk as driver binaries and gives one back when its header, key and
 * checksum match and the driver links it again. The constructor needs a current GL context: it
 * settles whether the cache is enabled and hashes the driver's strings and core count into
 * _driverKey. Key continues that hash over both shader sources. Load and Store turn the same name
 * and key into the same path, so a program stored after a failed Load is found at a later start.
 * The members don't change after construction.
 */
#include "Engine/Platform/Sdl/GlProgramCache.h"

#include <sched.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::sdl {

namespace {
constexpr std::array<char, 4> PROGRAM_FILE_MAGIC{'D', 'L', 'G', 'P'};
// Raise it when the header layout changes: it is checked in the header and also hashed into the
// driver key, so older files are no longer looked up.
constexpr std::uint32_t PROGRAM_FILE_FORMAT = 1;
// magic, format, binary format, key, checksum, length
constexpr std::size_t PROGRAM_HEADER_BYTES = 4 + 4 + 4 + 8 + 8 + 4;
// Bounds the buffer Store allocates from the length the driver reports, and keeps that length well
// inside the header's 32-bit field.
constexpr std::size_t MAX_PROGRAM_BYTES = std::size_t{16} * 1024 * 1024;

// `hash` is the running value, so calls chain: the result of one is the seed of the next. Zero
// bytes return the seed unchanged.
std::uint64_t HashBytes(const void* data, std::size_t bytes, std::uint64_t hash = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

// The closing zero byte marks where a text ends: without it "ab" then "c" would hash the same as
// "a" then "bc".
std::uint64_t HashWithText(std::string_view text, std::uint64_t hash) {
    hash = HashBytes(text.data(), text.size(), hash);
    const char end = '\0';
    return HashBytes(&end, 1, hash);
}

int AffinityCores() {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
#endif
}

// glGetString returns null on an error, and a std::string must not be built from null.
std::string ContextString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

// Writes the value in the machine's own byte order and moves `at` past it; `out` must already be
// large enough. memcpy is needed because fields can be unaligned: the 8-byte key starts at offset
// 12.
template <typename T>
void PutAt(std::vector<char>& out, std::size_t& at, T value) {
    std::memcpy(out.data() + at, &value, sizeof(T));
    at += sizeof(T);
}

// The caller makes sure sizeof(T) bytes remain at `at`; Load checks once for the whole 32-byte
// header.
template <typename T>
T GetAt(const std::vector<char>& in, std::size_t& at) {
    T value{};
    std::memcpy(&value, in.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}
}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder) : _folder(std::move(folder)) {
    GLint formats = 0;
#ifndef __EMSCRIPTEN__  // WebGL hands out no binaries
    if (!_folder.empty()) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
#endif
    // An empty folder is what Enabled() reads as off, so Load and Store then return at once.
    if (formats <= 0) {
        _folder.clear();
        return;
    }
    std::uint64_t key =
        HashWithText(ContextString(GL_VENDOR), HashBytes(&PROGRAM_FILE_FORMAT, sizeof(PROGRAM_FILE_FORMAT)));
    key = HashWithText(ContextString(GL_RENDERER), key);
    key = HashWithText(ContextString(GL_VERSION), key);
    // A software rasteriser takes back only binaries made on as many cores as it may use now.
    const int cores = AffinityCores();
    _driverKey = HashBytes(&cores, sizeof(cores), key);
}

std::uint64_t GlProgramCache::Key(std::string_view vertex, std::string_view fragment) const {
    return HashWithText(fragment, HashWithText(vertex, _driverKey));
}

// Characters other than a-z and 0-9 become '-', which keeps path separators out of the file name.
// "lit plain" with key 255 gives "lit-plain-00000000000000ff.program"; names that become equal
// this way are still told apart by the key.
std::filesystem::path GlProgramCache::FileFor(std::string_view name, std::uint64_t key) const {
    std::string file;
    for (const char c : name) file += (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '-';
    char hex[17];
    std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(key));
    return _folder / (file + "-" + hex + ".program");
}

// The caller owns the returned program. A missing, damaged or refused file gives 0, which tells it
// to compile instead.
GLuint GlProgramCache::Load([[maybe_unused]] std::string_view name,
                            [[maybe_unused]] std::uint64_t key) const {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    if (!Enabled()) return 0;
    std::ifstream in(FileFor(name, key), std::ios::binary);
    if (!in) return 0;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first, as the magic comparison and the header reads below rely on it.
    if (bytes.size() < PROGRAM_HEADER_BYTES ||
        !std::equal(PROGRAM_FILE_MAGIC.begin(), PROGRAM_FILE_MAGIC.end(), bytes.begin()))
        return 0;
    std::size_t at = PROGRAM_FILE_MAGIC.size();
    const auto format = GetAt<std::uint32_t>(bytes, at);
    const auto binaryFormat = GetAt<std::uint32_t>(bytes, at);
    const auto storedKey = GetAt<std::uint64_t>(bytes, at);
    const auto checksum = GetAt<std::uint64_t>(bytes, at);
    const auto length = GetAt<std::uint32_t>(bytes, at);
    // The length is compared before the checksum, so a cut-off file is rejected before `length`
    // bytes are hashed.
    if (format != PROGRAM_FILE_FORMAT || storedKey != key || length != bytes.size() - PROGRAM_HEADER_BYTES ||
        HashBytes(bytes.data() + PROGRAM_HEADER_BYTES, length) != checksum)
        return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, binaryFormat, bytes.data() + PROGRAM_HEADER_BYTES, static_cast<GLsizei>(length));
    GLint linked = GL_FALSE;
    // The driver may refuse a binary even when the file is intact, so the link status decides.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);  // the driver no longer takes it: compiled and kept again
    return 0;
#endif
}

bool GlProgramCache::Store([[maybe_unused]] std::string_view name, [[maybe_unused]] std::uint64_t key,
                           [[maybe_unused]] GLuint program) const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    if (!Enabled() || program == 0) return false;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<std::size_t>(length) > MAX_PROGRAM_BYTES) return false;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum binaryFormat = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &binaryFormat, binary.data());
    if (written <= 0) return false;
    // The driver may write fewer bytes than it announced; the checksum and stored length must
    // cover just those written.
    binary.resize(static_cast<std::size_t>(written));

    std::vector<char> file(PROGRAM_HEADER_BYTES + binary.size());
    std::copy(PROGRAM_FILE_MAGIC.begin(), PROGRAM_FILE_MAGIC.end(), file.begin());
    std::size_t at = PROGRAM_FILE_MAGIC.size();
    // These fields must follow the order in which Load reads them; afterwards `at` stands at 32,
    // where the binary begins.
    PutAt(file, at, PROGRAM_FILE_FORMAT);
    PutAt(file, at, static_cast<std::uint32_t>(binaryFormat));
    PutAt(file, at, key);
    PutAt(file, at, HashBytes(binary.data(), binary.size()));
    PutAt(file, at, static_cast<std::uint32_t>(binary.size()));
    std::copy(binary.begin(), binary.end(), file.begin() + static_cast<std::ptrdiff_t>(at));

    std::error_code error;
    // A failure here is not tested: it shows when the temporary file cannot be opened.
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path target = FileFor(name, key);
    // The process id keeps two running instances from writing the same temporary file. It lies in
    // the target's folder, so the rename stays within one file system and readers meet either the
    // old file or the new one.
    const std::filesystem::path temporary = target.string() + ".tmp-" + std::to_string(::getpid());
    {
        // The block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
#endif
}

}  // namespace engine::sdl
