// The table of icon words and how a sprite name is matched against it.
#include "engine/Rendering/IconGlyphs.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// clang-format off
// Font Awesome 4 code points.
constexpr char32_t kMoney = 0xF0D6, kGem = 0xF219, kBolt = 0xF0E7, kStar = 0xF005, kClock = 0xF017, kKey = 0xF084,
                   kThumbsUp = 0xF164, kLock = 0xF023, kVideo = 0xF03D, kClose = 0xF00D, kArrowUp = 0xF062,
                   kPercent = 0xF295, kUsers = 0xF0C0, kArchive = 0xF187, kCoffee = 0xF0F4, kTicket = 0xF145,
                   kCard = 0xF09D, kCutlery = 0xF0F5, kNewspaper = 0xF1EA, kEnvelope = 0xF0E0, kBook = 0xF02D,
                   kBasket = 0xF291, kGift = 0xF06B, kTrain = 0xF238, kSuitcase = 0xF0F2, kCart = 0xF07A,
                   kGlass = 0xF000, kBed = 0xF236, kFilm = 0xF008, kTelevision = 0xF26C, kVolume = 0xF028,
                   kGamepad = 0xF11B, kTrophy = 0xF091, kBath = 0xF2CD, kChild = 0xF1AE, kFire = 0xF06D, kSun = 0xF185,
                   kBattery = 0xF240, kPlug = 0xF1E6, kColumns = 0xF19C, kBus = 0xF207, kList = 0xF022,
                   kUmbrella = 0xF0E9, kTree = 0xF1BB, kRoad = 0xF018, kHome = 0xF015, kUser = 0xF007,
                   kBriefcase = 0xF0B1, kIdCard = 0xF2C2, kSigns = 0xF277, kWifi = 0xF1EB, kHeart = 0xF004,
                   kTag = 0xF02B, kHourglass = 0xF254, kRocket = 0xF135, kLeaf = 0xF06C, kCertificate = 0xF0A3,
                   kHand = 0xF256, kCubes = 0xF1B3, kDesktop = 0xF108, kPointer = 0xF25A;

// Whole names first, then single words of a longer name ("desk_coffee", "room_tickets").
constexpr std::pair<std::string_view, char32_t> kIcons[] = {
    {"money", kMoney},         {"coins", kMoney},          {"cash", kMoney},          {"money_hour", kMoney},
    {"money_service", kMoney}, {"gems", kGem},             {"gem", kGem},             {"energy", kBolt},
    {"prestige", kStar},       {"star", kStar},            {"time", kClock},          {"clock", kClock},
    {"keys", kKey},            {"key", kKey},              {"reputation", kThumbsUp}, {"lock", kLock},
    {"locked", kLock},         {"ad", kVideo},             {"ads", kVideo},           {"video", kVideo},
    {"close", kClose},         {"arrow_up", kArrowUp},     {"arrowup", kArrowUp},     {"upgrade", kArrowUp},
    {"percent", kPercent},     {"flow", kUsers},           {"visitors", kUsers},      {"queue", kUsers},
    {"chest", kArchive},       {"coffee", kCoffee},        {"cafe", kCoffee},         {"espresso", kCoffee},
    {"barista", kCoffee},      {"tickets", kTicket},       {"ticket", kTicket},       {"till", kCard},
    {"restaurant", kCutlery},  {"kitchen", kCutlery},      {"chef", kCutlery},        {"tables", kCutlery},
    {"dining", kCutlery},      {"combo", kCutlery},        {"newsstand", kNewspaper}, {"magazine", kNewspaper},
    {"postcards", kEnvelope},  {"book", kBook},            {"snack", kBasket},        {"snackbar", kBasket},
    {"souvenirs", kGift},      {"gift", kGift},            {"crafts", kGift},         {"trains", kTrain},
    {"platform", kTrain},      {"luggage", kSuitcase},     {"locker", kSuitcase},     {"trolley", kCart},  {"store", kCart},
    {"lounge", kGlass},        {"drinks", kGlass},         {"bar", kGlass},           {"benches", kBed},
    {"seats", kBed},           {"seat", kBed},             {"sofas", kBed},           {"sofa", kBed},
    {"armchairs", kBed},       {"cinema", kFilm},          {"premiere", kFilm},       {"popcorn", kFilm},
    {"screen", kTelevision},   {"sound", kVolume},         {"arcade", kGamepad},      {"games", kGamepad},
    {"pinball", kGamepad},     {"vr", kGamepad},           {"tournament", kTrophy},   {"scores", kTrophy},
    {"restrooms", kBath},      {"washbasins", kBath},      {"cubicles", kBath},       {"baby", kChild},
    {"generator", kBolt},      {"turbine", kBolt},         {"fryer", kFire},          {"solar", kSun},
    {"terrace", kSun},         {"battery", kBattery},      {"storage", kBattery},     {"power", kPlug},
    {"hall", kColumns},        {"departure", kBus},        {"deptpoint", kBus},       {"boards", kList},
    {"shelter", kUmbrella},    {"outdoor", kTree},         {"route", kRoad},          {"room", kHome},
    {"visitor", kUser},        {"manager", kBriefcase},    {"attendant", kIdCard},    {"guide", kSigns},
    {"wifi", kWifi},           {"loyalty", kHeart},        {"bestseller", kTag},      {"limited", kHourglass},
    {"express", kRocket},      {"fresh", kLeaf},           {"seals", kCertificate},   {"massage", kHand},
    {"booths", kDesktop},      {"cubes", kCubes},          {"pointer", kPointer},
};
// clang-format on

std::optional<char32_t> Lookup(std::string_view key) {
    // The match is exact, and the table's words are in lower case, so keys must come from Words.
    // The first entry that matches wins.
    for (const auto& [icon, glyph] : kIcons)
        if (icon == key) return glyph;
    return std::nullopt;
}

bool AllDigits(std::string_view s) {
    // Without this check an empty string would pass as a number, since the loop would find nothing
    // against it.
    if (s.empty()) return false;
    // The cast matters: isdigit is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Lower case, "_" between words, without a leading "icon_" and trailing "_<number>" parts ("gems_2" is a
// picture of a pack, "route_1_3" one of many routes: the icon is the same).
std::vector<std::string> Words(std::string_view name) {
    // Starts with one empty word for the loop to fill, so words.back() is valid from the first
    // character.
    std::vector<std::string> words(1);
    for (char c : name) {
        if (c == '_' || c == '-' || c == ' ') {
            // A new word opens only when the current one has letters, so "desk__coffee" gives two
            // words and a leading separator gives none. Capitals do not split: "DeskCoffee"
            // becomes the single word "deskcoffee".
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // A separator at the end, or an empty name, leaves an empty last word behind. It has to go
    // before the number check, which would stop at it.
    if (words.back().empty()) words.pop_back();
    // "icon_gems_2" ends as "gems". Only a first word that is exactly "icon" is dropped, and only
    // numbers at the end, so "2_gems" keeps both words. A name such as "icon" or "42" ends with no
    // words at all.
    if (!words.empty() && words.front() == "icon") words.erase(words.begin());
    while (!words.empty() && AllDigits(words.back())) words.pop_back();
    return words;
}

}  // namespace

// Tries the cleaned name as a whole, then its words from last to first, and gives nullopt when
// none is in the table.
std::optional<char32_t> IconGlyph(std::string_view name) {
    const std::vector<std::string> words = Words(name);
    if (words.empty()) return std::nullopt;
    // Joining the words again gives the table's spelling whatever the separators were: "Icon-Money
    // Hour_2" becomes "money_hour". The whole name must come first, because "arrow_up" is in the
    // table while neither "arrow" nor "up" is.
    std::string whole = words.front();
    for (std::size_t i = 1; i < words.size(); ++i) whole += '_' + words[i];
    if (auto glyph = Lookup(whole)) return glyph;
    // The last word names the kind ("desk_coffee", "room_cinema"); earlier words are tried after it
    // ("ticket_machines").
    for (auto it = words.rbegin(); it != words.rend(); ++it)
        if (auto glyph = Lookup(*it)) return glyph;
    return std::nullopt;
}

// Gives one code point for each table entry, in table order and with repeats: kMoney appears five
// times, once for each of its words. A caller that needs a set must remove the duplicates. Entries
// added to kIcons show up here without further change.
std::vector<char32_t> IconGlyphsInUse() {
    std::vector<char32_t> out;
    for (const auto& [icon, glyph] : kIcons) out.push_back(glyph);
    return out;
}

std::string IconGlyphUtf8(std::string_view name) {
    const auto glyph = IconGlyph(name);
    // An unknown name gives an empty string, so the caller can test for that instead of an
    // optional.
    if (!glyph) return {};
    const char32_t c = *glyph;
    std::string out;
    // Picks the UTF-8 length by the size of the code point. The table's present values run from
    // 0xF000 to 0xF2CD and take the three-byte branch; the others serve entries added outside that
    // range.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes carry 5 + 6 bits: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits, highest first. kCoffee, 0xF0F4, becomes EF 83 B4: 0xF
        // goes into the lead byte, then 0x03 and 0x34 into the two that follow.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Four bytes carry 3 + 6 + 6 + 6 bits: 0x1F600 becomes F0 9F 98 80.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace Engine
