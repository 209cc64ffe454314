/*
 * Keeps a built ImGui font atlas (metrics, glyphs and alpha pixels) in one file, so that a later
 * run can restore it without rasterising the fonts. Save packs the atlas into a payload behind a
 * checked header; Load verifies that header, parses the payload into plain structs and only then
 * fills the ImGui atlas. KeyOf ties a file to its font sources. Fields are raw bytes in a fixed
 * order, so Save and ReadPayload must change together, along with FORMAT.
 */
#include "Engine/Platform/Sdl/FontAtlasCache.h"

#include <imgui.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::sdl {
namespace {

constexpr char MAGIC[8] = {'D', 'L', 'F', 'O', 'N', 'T', 'S', '\n'};
// 2: atlases only as tall as their glyphs (1: heights rounded up to a power of two).
constexpr std::uint32_t FORMAT = 2;
// Must equal the length of ImFontAtlas::TexUvLines, since Save writes that array whole and Fill
// copies it back by size.
constexpr int LINE_UVS = IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1;
// Header: magic, format, key, payload size, payload checksum.
constexpr std::size_t HEADER_BYTES = sizeof MAGIC + 4 + 8 + 8 + 8;

// The hash parameter lets a caller continue an earlier hash; the multiplication is meant to wrap
// modulo 2^64.
std::uint64_t Fnv1a(const void* data, std::size_t bytes, std::uint64_t hash = 14695981039346656037ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

// FNV-1a over eight-byte words, then the bytes left: a checksum of megabytes in about a millisecond.
std::uint64_t Checksum(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word = 0;
        // Copied because the data may not be aligned for a 64-bit read. For 20 bytes this loop
        // takes two words and Fnv1a the last four bytes. The result differs from plain Fnv1a over
        // the same bytes, so the two can't be swapped.
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
    }
    return Fnv1a(p + i, bytes - i, hash);
}

// Appends values as raw memory, without tags or alignment. Put suits only trivially copyable types
// without pointers or padding; strings go through PutBytes after their length.
class Writer {
public:
    template <typename T>
    void Put(const T& value) {
        PutBytes(&value, sizeof value);
    }
    void PutBytes(const void* data, std::size_t size) {
        const std::size_t at = _bytes.size();
        _bytes.resize(at + size);
        if (size > 0) std::memcpy(_bytes.data() + at, data, size);
    }
    const std::vector<char>& Bytes() const { return _bytes; }

private:
    std::vector<char> _bytes;
};

// Reads fields in order; once a read would pass the end, every later read fails too.
class Reader {
public:
    Reader(const char* data, std::size_t size) : _data(data), _size(size) {}
    template <typename T>
    bool Get(T& value) {
        return GetBytes(&value, sizeof value);
    }
    bool GetBytes(void* out, std::size_t size) {
        // Subtracting keeps the test free of overflow, as _offset never exceeds _size. With 8 of
        // 10 bytes read, a request for 4 fails because only 2 are left.
        if (!_ok || size > _size - _offset) return _ok = false;
        std::memcpy(out, _data + _offset, size);
        _offset += size;
        return true;
    }
    // Leftover bytes count as a mismatch too, not just missing ones.
    bool AtEnd() const { return _ok && _offset == _size; }

private:
    const char* _data;
    std::size_t _size;
    std::size_t _offset = 0;
    bool _ok = true;
};

// Written to the file as one block: eleven four-byte members, 44 bytes, no padding. Their order
// and types are part of the format, and Save initialises them by position.
struct CachedGlyph {
    std::uint32_t codepoint = 0;
    std::uint32_t visible = 0;
    float advanceX = 0.f;
    float corners[4]{};
    float uvs[4]{};
};

struct CachedFont {
    std::string name;
    float size = 0.f;
    float ascent = 0.f;
    float descent = 0.f;
    std::uint32_t fallbackChar = 0;
    std::uint32_t ellipsisChar = 0;
    std::uint32_t dotChar = 0;
    std::vector<CachedGlyph> glyphs;
};

// Staging copy of the payload, so that a file rejected halfway leaves the caller's atlas
// untouched.
struct CachedAtlas {
    int width = 0;
    int height = 0;
    ImVec2 whitePixel;
    ImVec4 lines[LINE_UVS];
    std::vector<CachedFont> fonts;
    std::vector<unsigned char> pixels;
};

// Reads the fields in the order Save wrote them. Each count is checked against its limit before
// the resize that uses it, so a damaged number can't ask for a huge allocation.
bool ReadPayload(Reader& in, CachedAtlas& atlas) {
    constexpr int MAX_SIDE = 1 << 15;
    constexpr std::uint32_t MAX_FONTS = 256;
    constexpr std::uint32_t MAX_GLYPHS = 1 << 17;
    // Leaves room for the terminating zero in ImFontConfig::Name.
    constexpr std::uint32_t MAX_NAME = sizeof(ImFontConfig::Name) - 1;
    std::uint32_t fonts = 0;
    if (!in.Get(atlas.width) || !in.Get(atlas.height) || !in.Get(atlas.whitePixel) || !in.Get(atlas.lines) ||
        !in.Get(fonts))
        return false;
    if (atlas.width <= 0 || atlas.height <= 0 || atlas.width > MAX_SIDE || atlas.height > MAX_SIDE ||
        fonts == 0 || fonts > MAX_FONTS)
        return false;
    atlas.fonts.resize(fonts);
    for (CachedFont& font : atlas.fonts) {
        std::uint32_t nameLength = 0;
        std::uint32_t glyphs = 0;
        if (!in.Get(nameLength) || nameLength > MAX_NAME) return false;
        font.name.resize(nameLength);
        // The size test is negated so that NaN fails as well.
        if (!in.GetBytes(font.name.data(), nameLength) || !in.Get(font.size) || !in.Get(font.ascent) ||
            !in.Get(font.descent) || !in.Get(font.fallbackChar) || !in.Get(font.ellipsisChar) ||
            !in.Get(font.dotChar) || !in.Get(glyphs) || glyphs > MAX_GLYPHS || !(font.size > 0.f))
            return false;
        font.glyphs.resize(glyphs);
        // The codepoint bound matters because ImGui sizes its lookup table by the largest
        // codepoint in the font.
        for (CachedGlyph& glyph : font.glyphs)
            if (!in.Get(glyph) || glyph.codepoint > IM_UNICODE_CODEPOINT_MAX) return false;
    }
    // One alpha byte per pixel; the length isn't stored, as the sides give it.
    atlas.pixels.resize(static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height));
    return in.GetBytes(atlas.pixels.data(), atlas.pixels.size()) && in.AtEnd();
}

std::vector<char> ReadFile(const std::filesystem::path& file) {
    // Opening at the end makes tellg return the file size. A missing, empty or unreadable file
    // yields an empty vector, which Load rejects as shorter than a header.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return {};
    return bytes;
}

// Rebuilds in the atlas what ImGui's own build would have left there. Expects data that
// ReadPayload accepted: the sides are divisors here.
void Fill(ImFontAtlas& atlas, CachedAtlas& cached) {
    atlas.Clear();
    atlas.TexWidth = cached.width;
    atlas.TexHeight = cached.height;
    atlas.TexUvScale =
        ImVec2(1.f / static_cast<float>(cached.width), 1.f / static_cast<float>(cached.height));
    atlas.TexUvWhitePixel = cached.whitePixel;
    std::memcpy(atlas.TexUvLines, cached.lines, sizeof cached.lines);
    // Allocated with ImGui's allocator because the atlas frees the pixels itself.
    atlas.TexPixelsAlpha8 = static_cast<unsigned char*>(IM_ALLOC(cached.pixels.size()));
    std::memcpy(atlas.TexPixelsAlpha8, cached.pixels.data(), cached.pixels.size());
    for (const CachedFont& from : cached.fonts) {
        ImFontConfig config;
        // The config carries no font file data, so there is nothing for the atlas to own.
        config.FontDataOwnedByAtlas = false;
        config.SizePixels = from.size;
        std::snprintf(config.Name, sizeof config.Name, "%s", from.name.c_str());
        atlas.ConfigData.push_back(config);
        atlas.Fonts.push_back(IM_NEW(ImFont));
    }
    // A second pass, because ConfigData stores its elements by value and push_back may move them.
    // Pointers to the configs hold only once the last one is in.
    for (int i = 0; i < atlas.Fonts.Size; ++i) {
        const CachedFont& from = cached.fonts[static_cast<std::size_t>(i)];
        ImFont& font = *atlas.Fonts[i];
        atlas.ConfigData[i].DstFont = &font;
        font.ContainerAtlas = &atlas;
        font.ConfigData = &atlas.ConfigData[i];
        font.ConfigDataCount = 1;
        font.FontSize = from.size;
        font.Ascent = from.ascent;
        font.Descent = from.descent;
        font.FallbackChar = static_cast<ImWchar>(from.fallbackChar);
        font.EllipsisChar = static_cast<ImWchar>(from.ellipsisChar);
        font.DotChar = static_cast<ImWchar>(from.dotChar);
        font.Glyphs.reserve(static_cast<int>(from.glyphs.size()));
        for (const CachedGlyph& g : from.glyphs) {
            ImFontGlyph glyph{};
            glyph.Codepoint = g.codepoint;
            glyph.Visible = g.visible != 0 ? 1 : 0;
            glyph.AdvanceX = g.advanceX;
            glyph.X0 = g.corners[0];
            glyph.Y0 = g.corners[1];
            glyph.X1 = g.corners[2];
            glyph.Y1 = g.corners[3];
            glyph.U0 = g.uvs[0];
            glyph.V0 = g.uvs[1];
            glyph.U1 = g.uvs[2];
            glyph.V1 = g.uvs[3];
            font.Glyphs.push_back(glyph);
        }
        // The lookup table is derived from Glyphs and not cached, so it is built after the last
        // glyph is added.
        font.BuildLookupTable();
    }
    atlas.TexReady = true;
}

}  // namespace

std::filesystem::path FontAtlasCache::UserCacheFile(std::string_view appFolder, std::string_view fileName) {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / appFolder / fileName;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".cache" / appFolder / fileName;
    return {};
}

// Hashes what identifies the sources, not the font contents: path, name, size, write time and
// raster settings, plus the file format and ImGui version. The order of the sources counts.
std::uint64_t FontAtlasCache::KeyOf(const std::vector<FontAtlasSource>& sources) {
    Writer key;
    key.Put(FORMAT);
    key.Put(static_cast<std::int32_t>(IMGUI_VERSION_NUM));
    for (const FontAtlasSource& source : sources) {
        const std::string path = source.file.string();
        std::error_code error;
        const auto bytes = std::filesystem::file_size(source.file, error);
        const auto written = std::filesystem::last_write_time(source.file, error);
        // The terminating zero is included to separate the strings; otherwise "ab" then "c" would
        // give the same bytes as "a" then "bc".
        key.PutBytes(path.data(), path.size() + 1);
        key.PutBytes(source.name.data(), source.name.size() + 1);
        key.Put(static_cast<std::uint64_t>(error ? 0 : bytes));
        key.Put(static_cast<std::int64_t>(error ? 0 : written.time_since_epoch().count()));
        key.Put(source.pixelSize);
        key.Put(source.oversampleH);
        key.Put(source.oversampleV);
    }
    return Fnv1a(key.Bytes().data(), key.Bytes().size());
}

bool FontAtlasCache::Load(ImFontAtlas& atlas, std::uint64_t key) const {
    if (_file.empty()) return false;
    const std::vector<char> bytes = ReadFile(_file);
    // The size test must come first: it keeps memcmp and the header reader within the buffer, and
    // the later subtraction of HEADER_BYTES from wrapping. The header takes 36 bytes, 28 of them
    // after the magic.
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) return false;
    Reader header(bytes.data() + sizeof MAGIC, HEADER_BYTES - sizeof MAGIC);
    std::uint32_t format = 0;
    std::uint64_t storedKey = 0;
    std::uint64_t payloadBytes = 0;
    std::uint64_t checksum = 0;
    if (!header.Get(format) || !header.Get(storedKey) || !header.Get(payloadBytes) || !header.Get(checksum))
        return false;
    const char* payload = bytes.data() + HEADER_BYTES;
    // The length is compared before Checksum runs, so the checksum never reads beyond the buffer
    // on a truncated file.
    if (format != FORMAT || storedKey != key || payloadBytes != bytes.size() - HEADER_BYTES ||
        Checksum(payload, payloadBytes) != checksum)
        return false;
    CachedAtlas cached;
    Reader in(payload, payloadBytes);
    if (!ReadPayload(in, cached)) return false;
    Fill(atlas, cached);
    return true;
}

// Needs an atlas that is already built and still holds its alpha pixels. Returns true only once
// the finished file is in place.
bool FontAtlasCache::Save(const ImFontAtlas& atlas, std::uint64_t key) const {
    if (_file.empty() || atlas.TexPixelsAlpha8 == nullptr || atlas.Fonts.empty()) return false;
    Writer payload;
    payload.Put(atlas.TexWidth);
    payload.Put(atlas.TexHeight);
    payload.Put(atlas.TexUvWhitePixel);
    payload.Put(atlas.TexUvLines);
    payload.Put(static_cast<std::uint32_t>(atlas.Fonts.Size));
    for (const ImFont* font : atlas.Fonts) {
        const std::string name = font->ConfigData != nullptr ? font->ConfigData->Name : "";
        payload.Put(static_cast<std::uint32_t>(name.size()));
        payload.PutBytes(name.data(), name.size());
        payload.Put(font->FontSize);
        payload.Put(font->Ascent);
        payload.Put(font->Descent);
        payload.Put(static_cast<std::uint32_t>(font->FallbackChar));
        payload.Put(static_cast<std::uint32_t>(font->EllipsisChar));
        payload.Put(static_cast<std::uint32_t>(font->DotChar));
        payload.Put(static_cast<std::uint32_t>(font->Glyphs.Size));
        for (const ImFontGlyph& g : font->Glyphs) {
            const CachedGlyph glyph{
                g.Codepoint, g.Visible, g.AdvanceX, {g.X0, g.Y0, g.X1, g.Y1}, {g.U0, g.V0, g.U1, g.V1}};
            payload.Put(glyph);
        }
    }
    payload.PutBytes(atlas.TexPixelsAlpha8,
                     static_cast<std::size_t>(atlas.TexWidth) * static_cast<std::size_t>(atlas.TexHeight));
    const std::vector<char>& body = payload.Bytes();
    // Made after the payload, whose size and checksum it records.
    Writer header;
    header.PutBytes(MAGIC, sizeof MAGIC);
    header.Put(FORMAT);
    header.Put(key);
    header.Put(static_cast<std::uint64_t>(body.size()));
    header.Put(Checksum(body.data(), body.size()));

    std::error_code error;
    // A failure here is not tested, since opening the temporary file below then fails and returns
    // false.
    std::filesystem::create_directories(_file.parent_path(), error);
    // Placed beside the target so that the rename stays within one file system; the process id
    // keeps programs saving at the same time from sharing a temporary file.
    const std::filesystem::path temporary =
        _file.parent_path() / (_file.filename().string() + ".tmp-" + std::to_string(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(header.Bytes().data(), static_cast<std::streamsize>(header.Bytes().size()));
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        // Closed before the test because buffered data may fail to reach the disk only at this
        // point.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // On POSIX this replaces an older cache in one step, so a reader opens either the old file or
    // the complete new one.
    std::filesystem::rename(temporary, _file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace engine::sdl
