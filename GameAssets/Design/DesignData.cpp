/*
 * Loads the data folder into memory and gives typed access to its values. The constructor parses
 * each file, checks it against its shape, fills the defaults and stores it by stem, then prepares
 * default records for declared files that did not load. File() hands out references into those
 * maps, and the free functions read single members from them. Checking and filling share one type
 * test, so they agree on what counts as mistyped.
 */
#include "GameAssets/Design/DesignData.h"

#include "Engine/Core/Log.h"
#include "GameAssets/Design/DataShapes.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// One static object lets functions that return a reference answer "nothing there" without a
// dangling temporary.
const engine::Json& EmptyObject() {
    static const engine::Json empty = engine::Json::object();
    return empty;
}

// The member, or an empty object when there is none.
const engine::Json& ValueOf(const engine::Json& node, const char* key) {
    // A node that is an array, a number or null has no members, so it reads as if the key were
    // missing.
    if (!node.is_object()) return EmptyObject();
    const auto it = node.find(key);
    return it == node.end() ? EmptyObject() : *it;
}

// ValueOf gives the same empty object for a missing key and a written {}, so the readers ask here
// before they warn. A key written with null counts as present and therefore warns.
bool Present(const engine::Json& node, const char* key) {
    return node.is_object() && node.contains(key);
}

void WarnType(const char* key, const engine::Json& value, const char* expected) {
    engine::Log::Warning("Designer value \"{}\" is {} where {} is expected; the default is used", key,
                         value.dump(), expected);
}

// Each point needs at least two leading numbers; further elements are not looked at. [[0, 0],
// [0.1, 1]] passes, [0, 1] fails because its points are not arrays, and an empty array passes.
bool IsCurve(const engine::Json& value) {
    if (!value.is_array()) return false;
    for (const engine::Json& point : value)
        if (!point.is_array() || point.size() < 2 || !point[0].is_number() || !point[1].is_number())
            return false;
    return true;
}
}  // namespace

fs::path DesignData::DefaultFolder() {
    std::error_code ec;
    // Linux exposes the running executable as this link. With the error code given, a failure is
    // reported in ec instead of thrown, and the fallback below is used.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Going up twice drops the file name and its folder: /usr/bin/game leads to
        // /usr/share/deadlanes/Data.
        fs::path installed = exe.parent_path().parent_path() / "share" / "deadlanes" / "Data";
        if (fs::is_directory(installed, ec)) return installed;
    }
    return fs::path(DEADLANES_DATA_DIR);
}

DesignData::DesignData(const fs::path& folder) : _folder(folder) {
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop and sets ec, which is logged afterwards;
    // all declared files then come from their defaults.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The arguments mean no callback, no exceptions and comments allowed, so broken text gives
        // a discarded value to test for.
        engine::Json parsed = engine::Json::parse(text.str(), nullptr, false, true);
        if (parsed.is_discarded() || !parsed.is_object()) {
            engine::Log::Error("Data file {} is not a JSON object; its values fall back to defaults",
                               entry.path().string());
            // Skipping the store keeps the stem out of _files, so the loop below treats a broken
            // file like a missing one.
            continue;
        }
        const std::string stem = entry.path().stem().string();
        if (const design::Shape* shape = DataShapes::Of(stem)) {
            // The check must run before the fill, which replaces mistyped members and would hide
            // them from the warnings.
            _warnings += design::CheckShape(parsed, *shape, entry.path().filename().string());
            design::FillDefaults(parsed, *shape);
        }
        _files[stem] = std::move(parsed);
    }
    if (ec) engine::Log::Error("Data folder {} cannot be read: {}", folder.string(), ec.message());
    for (const std::string& stem : DataShapes::Files()) {
        if (_files.count(stem) > 0) continue;
        engine::Json defaults = engine::Json::object();
        // Of() cannot give null here, because the stems come from the same table it searches.
        design::FillDefaults(defaults, *DataShapes::Of(stem));
        _defaultsOfMissing[stem] = std::move(defaults);
    }
}

// The reference stays valid as long as this DesignData lives. A missing file logs its error on
// every call, so callers should not ask for one in a loop.
const engine::Json& DesignData::File(const std::string& file) const {
    const auto it = _files.find(file);
    if (it != _files.end()) return it->second;
    engine::Log::Error("Data file {}.json is missing in {}", file, _folder.string());
    const auto defaults = _defaultsOfMissing.find(file);
    return defaults != _defaultsOfMissing.end() ? defaults->second : EmptyObject();
}

namespace design {

// Never warns, and returns whatever value the key holds, object or not. Calls can be nested, since
// a missing step gives an empty object for the next.
const engine::Json& Child(const engine::Json& node, const char* key) {
    if (!node.is_object()) return EmptyObject();
    const auto it = node.find(key);
    return it == node.end() ? EmptyObject() : *it;
}

float Float(const engine::Json& node, const char* key, float fallback) {
    const engine::Json& v = ValueOf(node, key);
    if (v.is_number()) return v.get<float>();
    if (Present(node, key)) WarnType(key, v, "a number");
    return fallback;
}

// A fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2 without a warning here. The
// shape check is stricter and accepts only numbers written as integers.
int Int(const engine::Json& node, const char* key, int fallback) {
    const engine::Json& v = ValueOf(node, key);
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return static_cast<int>(v.get<double>());
    if (Present(node, key)) WarnType(key, v, "a number");
    return fallback;
}

bool Bool(const engine::Json& node, const char* key, bool fallback) {
    const engine::Json& v = ValueOf(node, key);
    if (v.is_boolean()) return v.get<bool>();
    if (Present(node, key)) WarnType(key, v, "true or false");
    return fallback;
}

std::string Text(const engine::Json& node, const char* key, const std::string& fallback) {
    const engine::Json& v = ValueOf(node, key);
    if (v.is_string()) return v.get<std::string>();
    if (Present(node, key)) WarnType(key, v, "a text");
    return fallback;
}

engine::Vec3 Vec3(const engine::Json& node, const char* key, const engine::Vec3& fallback) {
    const engine::Json& v = ValueOf(node, key);
    // The elements are read only after both the length and each element's type have passed, so one
    // bad component gives the whole fallback rather than a mixed vector.
    bool ok = v.is_array() && v.size() == 3;
    for (const auto& c : v)
        if (!c.is_number()) ok = false;
    if (ok) return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    if (Present(node, key)) WarnType(key, v, "[x, y, z]");
    return fallback;
}

// Gives no value instead of a fallback and logs nothing, so it serves both as a reader and as the
// type test for colours. Array components are taken as written, without clamping.
std::optional<engine::Vec4> TryColor(const engine::Json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        unsigned value = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            const char c = s[i];
            const int digit = (c >= '0' && c <= '9')   ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (digit < 0) return std::nullopt;
            // Each digit pushes the earlier ones up four bits; eight digits fill the 32 bits
            // exactly, which the length test above guarantees.
            value = (value << 4) | static_cast<unsigned>(digit);
        }
        // Six digits get an opaque alpha appended, so both lengths share one layout: "#FF8000"
        // becomes 0xFF8000FF and reads as about (1, 0.502, 0, 1).
        if (s.size() == 7) value = (value << 8) | 0xffu;
        const auto channel = [value](int shift) {
            return static_cast<float>((value >> shift) & 0xffu) / 255.f;
        };
        return engine::Vec4(channel(24), channel(16), channel(8), channel(0));
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starting from ones leaves alpha at 1 when the array has just three components.
        engine::Vec4 c(1.f);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return std::nullopt;
            c[static_cast<int>(i)] = v[i].get<float>();
        }
        return c;
    }
    return std::nullopt;
}

// Takes the value itself rather than a record and key, and falls back without a warning.
engine::Vec4 ParseColor(const engine::Json& v, const engine::Vec4& fallback) {
    return TryColor(v).value_or(fallback);
}

engine::Vec4 Color(const engine::Json& node, const char* key, const engine::Vec4& fallback) {
    const engine::Json& v = ValueOf(node, key);
    if (const auto color = TryColor(v)) return *color;
    if (Present(node, key)) WarnType(key, v, "a colour");
    return fallback;
}

namespace {
// Decides both what CheckShape warns about and what FillDefaults replaces. A written null fits no
// type. 5 fits Number and Integer, 5.0 only Number.
bool FitsType(const engine::Json& v, ValueType type) {
    switch (type) {
        case ValueType::Number:
            return v.is_number();
        case ValueType::Integer:
            return v.is_number_integer();
        case ValueType::Bool:
            return v.is_boolean();
        case ValueType::Text:
            return v.is_string();
        case ValueType::List:
            return v.is_array();
        case ValueType::Record:
        case ValueType::Records:
            return v.is_object();
        case ValueType::Color:
            return TryColor(v).has_value();
        case ValueType::Paint:
            // Any text passes, as it may be a palette name; the name is not looked up here.
            return v.is_string() || TryColor(v).has_value();
        case ValueType::Curve:
            return IsCurve(v);
        case ValueType::Vector:
            return v.is_array() && v.size() == 3 &&
                   std::all_of(v.begin(), v.end(), [](const engine::Json& c) { return c.is_number(); });
    }
    return false;
}

const Member* FindMember(const Shape& shape, const std::string& name) {
    const auto it = std::find_if(shape.begin(), shape.end(), [&](const Member& m) { return name == m.Name; });
    return it == shape.end() ? nullptr : &*it;
}

// Calls visit(child, childShape, childWhere) for each record below `value` that `member` describes.
template <typename Json, typename Visit>
void ForEachNestedRecord(Json& value, const Member& member, const std::string& where, Visit&& visit) {
    // The JSON type is a template parameter so that the check can pass const values and the fill
    // can change them. List elements and Records values are visited whatever their type, so the
    // visitor must handle those that are not objects.
    if (member.Members == nullptr) return;
    if (member.Type == ValueType::Record && value.is_object()) {
        visit(value, *member.Members, where);
    } else if (member.Type == ValueType::List && value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            visit(value[i], *member.Members, where + "[" + std::to_string(i) + "]");
    } else if (member.Type == ValueType::Records && value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            visit(it.value(), *member.Members, where + " \"" + it.key() + "\"");
    }
}
}  // namespace

// Walks the members that are written, so missing ones are not reported. It calls itself for nested
// records and adds up their warnings; a path grows like barricades.json "parts"[2].
int CheckShape(const engine::Json& record, const Shape& shape, const std::string& where) {
    if (!record.is_object()) return 0;
    int warnings = 0;
    for (auto it = record.begin(); it != record.end(); ++it) {
        const Member* member = FindMember(shape, it.key());
        if (member == nullptr) {
            engine::Log::Warning("{} has a member \"{}\" that nothing reads", where, it.key());
            ++warnings;
            continue;
        }
        const engine::Json& v = it.value();
        if (!FitsType(v, member->Type)) {
            engine::Log::Warning("{}: member \"{}\" has the wrong type ({})", where, it.key(), v.dump());
            ++warnings;
            continue;
        }
        ForEachNestedRecord(
            v, *member, where + " \"" + it.key() + "\"",
            [&](const engine::Json& child, const Shape& childShape, const std::string& childWhere) {
                // Reached for list elements and Records values, whose own type FitsType has not
                // tested.
                if (!child.is_object()) {
                    engine::Log::Warning("{} is {} where a record is expected", childWhere, child.dump());
                    ++warnings;
                    return;
                }
                warnings += CheckShape(child, childShape, childWhere);
            });
    }
    return warnings;
}

// Walks the shape rather than the record, so unknown members are kept. Existing values of the
// right type are never overwritten.
void FillDefaults(engine::Json& record, const Shape& shape) {
    if (!record.is_object()) return;
    for (const Member& member : shape) {
        const auto it = record.find(member.Name);
        if (!member.Default.is_null() && (it == record.end() || !FitsType(*it, member.Type)))
            record[member.Name] = member.Default;
        // A missing or mistyped record whose members have defaults is made from them.
        const auto present = record.find(member.Name);
        const bool made = member.Type == ValueType::Record && member.Members != nullptr &&
                          (present == record.end() || !present->is_object());
        if (made) record[member.Name] = engine::Json::object();
        // Looked up again because the lines above may have added the member, while the earlier
        // iterators may still point at the end.
        const auto filled = record.find(member.Name);
        if (filled == record.end()) continue;
        ForEachNestedRecord(*filled, member, "",
                            [](engine::Json& child, const Shape& childShape, const std::string&) {
                                FillDefaults(child, childShape);
                            });
        // Only a record made here is removed when nothing filled it, so readers see it as absent;
        // an empty record written in the file stays.
        if (made && filled->empty()) record.erase(filled);
    }
}

}  // namespace design
