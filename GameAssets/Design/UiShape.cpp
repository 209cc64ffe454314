/*
 * Declares which members the interface's data file may have and of what type, as one static table
 * that points at a static table for each section. No member has a default, so the table serves to
 * warn about unknown names and wrong types, while the values for missing members are left to the
 * readers. When the file itself is missing, it therefore reads as an empty object.
 */
#include "GameAssets/Design/UiShape.h"

namespace {
using design::Shape;
using design::ValueType;
}  // namespace

// The tables are built on the first call and live until the program ends, so the returned
// reference and the addresses inside it may be kept. A section that is missing or is not an object
// is absent after filling, because nothing below it has a default to put there.
const design::Shape& UiShape::File() {
    // The resolution is a list without an element shape, so only its being an array is checked,
    // not its length or contents. An Integer member written as 5.0 is warned about but keeps its
    // value, since there is no default to replace it; design::Int would still read it as 5.
    static const Shape canvas{
        {"referenceResolution", ValueType::List},   {"matchWidthOrHeight", ValueType::Number},
        {"fitReference", ValueType::Bool},          {"sortOrder", ValueType::Integer},
        {"menuSceneFrameRate", ValueType::Integer}, {"menuFrameRate", ValueType::Integer}};
    // Each colour may be a hex text or an array of three or four numbers. A misspelt name is
    // reported as a member nothing reads, and the intended colour stays missing.
    static const Shape colors{
        {"panel", ValueType::Color},    {"panelLight", ValueType::Color}, {"panelBorder", ValueType::Color},
        {"accent", ValueType::Color},   {"accentDark", ValueType::Color}, {"warning", ValueType::Color},
        {"danger", ValueType::Color},   {"gold", ValueType::Color},       {"text", ValueType::Color},
        {"textDim", ValueType::Color},  {"textDark", ValueType::Color},   {"neutral", ValueType::Color},
        {"disabled", ValueType::Color}, {"shade", ValueType::Color},      {"chip", ValueType::Color},
        {"rageFill", ValueType::Color}, {"rageTrack", ValueType::Color},  {"highlight", ValueType::Color},
        {"dirt", ValueType::Color}};
    // Number accepts whole and fractional sizes alike, so 32 and 32.5 both pass; the range is not
    // checked.
    static const Shape fonts{{"logo", ValueType::Number},    {"title", ValueType::Number},
                             {"heading", ValueType::Number}, {"body", ValueType::Number},
                             {"small", ValueType::Number},   {"hud", ValueType::Number},
                             {"button", ValueType::Number},  {"timer", ValueType::Number}};
    static const Shape layout{{"margin", ValueType::Number},          {"padding", ValueType::Number},
                              {"radius", ValueType::Number},          {"buttonHeight", ValueType::Number},
                              {"menuColumnWidth", ValueType::Number}, {"subScreenWidth", ValueType::Number},
                              {"subScreenHeight", ValueType::Number}, {"chipHeight", ValueType::Number},
                              {"pauseButtonSize", ValueType::Number}};
    // An empty text is still a text: it passes the check, and design::Text returns it instead of
    // the fallback. To get a reader's fallback, leave the member out.
    static const Shape texts{{"play", ValueType::Text},           {"shop", ValueType::Text},
                             {"skins", ValueType::Text},          {"leaderboard", ValueType::Text},
                             {"gameTitle", ValueType::Text},      {"tagline", ValueType::Text},
                             {"paused", ValueType::Text},         {"resume", ValueType::Text},
                             {"leave", ValueType::Text},          {"gameOver", ValueType::Text},
                             {"sessionMoney", ValueType::Text},   {"toMenu", ValueType::Text},
                             {"nextWave", ValueType::Text},       {"barricadesDamaged", ValueType::Text},
                             {"repair", ValueType::Text},         {"notEnoughHammers", ValueType::Text},
                             {"goodsTitle", ValueType::Text},     {"weapons", ValueType::Text},
                             {"fences", ValueType::Text},         {"traps", ValueType::Text},
                             {"consumables", ValueType::Text},    {"equip", ValueType::Text},
                             {"equipped", ValueType::Text},       {"skinsTitle", ValueType::Text},
                             {"apply", ValueType::Text},          {"leaderboardTitle", ValueType::Text},
                             {"lootTitle", ValueType::Text},      {"tapToOpen", ValueType::Text},
                             {"collect", ValueType::Text},        {"rageReady", ValueType::Text},
                             {"lessonMovement", ValueType::Text}, {"lessonGrenade", ValueType::Text},
                             {"lessonRage", ValueType::Text},     {"splashTitle", ValueType::Text},
                             {"splashSubtitle", ValueType::Text}};
    // A number put in quotes, such as "0.3", is warned about on loading and stays in the record,
    // so design::Float warns again and gives its fallback.
    static const Shape swipe{{"distance", ValueType::Number}, {"doubleTouchTime", ValueType::Number}};
    static const Shape tutorial{{"duration", ValueType::Number}, {"cycleSeconds", ValueType::Number}};
    static const Shape splash{{"background", ValueType::Color}, {"logoSize", ValueType::Number}};
    // Each member stands alone: a file may set just the speed, and the four colours are then left
    // to the reader.
    static const Shape blink{{"from", ValueType::Color},
                             {"to", ValueType::Color},
                             {"speed", ValueType::Number},
                             {"warningFrom", ValueType::Color},
                             {"warningTo", ValueType::Color}};
    static const Shape rageBar{{"width", ValueType::Number}, {"height", ValueType::Number}};
    // The third value is the default and has to be written as null to reach the fourth, the nested
    // table. A new section needs its own static table above and a line here; without the line, the
    // section is warned about as unknown.
    static const Shape file{{"canvas", ValueType::Record, nullptr, &canvas},
                            {"colors", ValueType::Record, nullptr, &colors},
                            {"fonts", ValueType::Record, nullptr, &fonts},
                            {"layout", ValueType::Record, nullptr, &layout},
                            {"texts", ValueType::Record, nullptr, &texts},
                            {"swipe", ValueType::Record, nullptr, &swipe},
                            {"tutorial", ValueType::Record, nullptr, &tutorial},
                            {"splash", ValueType::Record, nullptr, &splash},
                            {"blink", ValueType::Record, nullptr, &blink},
                            {"rageBar", ValueType::Record, nullptr, &rageBar}};
    return file;
}
