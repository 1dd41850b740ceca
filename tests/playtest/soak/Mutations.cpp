/*
 * Damages a save or the game's config at three depths: the raw bytes of a file, the values in the
 * save's database, and the fields of the config. The two functions that change values pass each
 * one through Mutated, which has an overload for the save's variant and one for JSON, and describe
 * the result with Shown. The changes are made in place, and all draws come from the caller's Dice,
 * so a draw added or moved changes what the later ones do.
 */
#include "playtest/soak/Mutations.h"

#include <climits>
#include <regex>

#include "platform/store/Database.h"
#include "playtest/soak/Dice.h"
#include "playtest/soak/Saves.h"
#include "playtest/soak/Switches.h"

namespace brindlemar {
namespace {

using Json = nlohmann::json;
using Value = Preferences::Value;

constexpr int kMostMutations = 12;
constexpr int kIntegers[] = {0, 1, -1, 2, 3, 5, 6, 14, 15, 16, 99, -99, 1000, 100'000, INT_MAX - 1, INT_MAX, INT_MIN};
/// Some of them overflow or underflow only once they are multiplied together, or raised to the power of a level.
/// Others leave a price or a prize just short of a coin, or a weapon that an upgrade leaves as it was or weakens.
constexpr double kReals[] = {0,  1e-45, 1e-38, 1e-30, 1e-20, 1e-6, 0.001, 0.01, 0.3,   0.5,  -0.5, 0.97,  1,    1.0001,
                             -1, 2,     2.5,   30,    400,   1e4,  1e10,  1e20, -1e10, 1e30, 3e38, -3e38, 1e300};
constexpr const char* kTexts[] = {"",     "x",  "-1", "{}",       "[]",         "null",       ",,,",
                                  "0,0,", "{0", "<b", "\xff\xfe", "9999-12-31", "0000-00-00", "99999999999999999999,"};
/// Values that the game never writes itself: another type than its key's, or past every limit of one.
const Value kStrangers[] = {std::int64_t{INT_MAX} + 1,
                            std::int64_t{INT_MIN} - 1,
                            INT64_MAX,
                            5000.0,
                            2147483647.5,
                            1e308,
                            -1e308,
                            std::numeric_limits<double>::infinity(),
                            std::string("3"),
                            std::string("5000.0"),
                            std::string("NaN"),
                            std::string("1e999"),
                            Preferences::Blob{},
                            Preferences::Blob{std::string("\0\x01\xff", 3)}};
/// Facts that a played-in save may well not hold.
constexpr const char* kRareKeys[] = {"Timeline",
                                     "World",
                                     "MaxWorldReached",
                                     "Level",
                                     "LastLevelWon",
                                     "StartILC",
                                     "SpeedMode",
                                     "AttemptCount",
                                     "Resume",
                                     "EvolutiveHCIndex",
                                     "PermaCardSlotCount",
                                     "LastEvolveLevel_0",
                                     "LastEvolveLevel_1",
                                     "WheelOfFortune_SpinCount"};

/// The fields that a price, a reward or a prize is made of, and the factors by which upgrades grow weapons, which
/// prices follow.
bool IsPriceOrPrize(std::string_view field) {
    // The match is case-sensitive, so the first letter is left off: "rice" finds both "price" and
    // "premiumInvokePrice".
    return std::ranges::any_of(std::initializer_list<std::string_view>{"rice", "eward", "IntraFactor", "scByPower"},
                               [field](std::string_view part) { return field.find(part) != std::string_view::npos; });
}

/// Keeps the shape of a record or a date, and changes one of the numbers in it.
std::string WithOtherNumber(std::string text, Dice& dice) {
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    const std::vector<std::smatch> numbers(std::sregex_iterator(text.cbegin(), text.cend(), number), {});
    if (numbers.empty()) return text;
    // The matches hold iterators into `text`, so position and length have to be read before the
    // replacement is made. In "3,12", choosing 12 and drawing 99 gives "3,99".
    const std::smatch& chosen = dice.OneOf(numbers);
    // Json writes 1e-45 as it is, where std::to_string would give 0.000000.
    return text.replace(chosen.position(), chosen.length(),
                        dice.OneIn(4) ? Json(dice.OneOf(kReals)).dump() : std::to_string(dice.OneOf(kIntegers)));
}

Value Mutated(const Value& value, const Preferences::Values& save, Dice& dice) {
    // The value may come from any key, so its type need not fit this one. Past these first two
    // returns, a value keeps its type.
    if (dice.OneIn(6)) return dice.OneOf(save).second;
    if (dice.OneIn(12)) return dice.OneOf(kStrangers);
    if (std::holds_alternative<std::int64_t>(value)) return dice.OneOf(kIntegers);
    if (std::holds_alternative<double>(value)) return dice.OneOf(kReals);
    const std::string& text = std::get<std::string>(value);
    if (dice.OneIn(4)) return dice.OneOf(kTexts);
    return dice.OneIn(4) ? text.substr(0, dice.Below(text.size() + 1)) : WithOtherNumber(text, dice);
}

Json Mutated(Json value, Dice& dice) {
    if (dice.OneIn(12)) {
        const Json otherShapes = Json::parse(R"([null, "", "7", {}, [], [[]], [null], true, 1.5, {"a": 1}])");
        return otherShapes[dice.Below(otherShapes.size())];
    }
    if (value.is_boolean()) return !value;
    // is_number holds for integers too, so they have to be taken first to stay integers.
    if (value.is_number_integer()) return dice.OneOf(kIntegers);
    if (value.is_number()) return dice.OneOf(kReals);
    if (!value.is_array()) return "{0} <b>";

    // An array of 3 entries may come out with 0 to 5. Added entries and those replaced below share
    // one `odd`: [1, 2, 3] grown to 5 with 99 becomes [1, 2, 3, 99, 99], and may end as [99, 2,
    // 99, 99, 99].
    const std::size_t size = dice.OneIn(4) ? dice.Below(2 * value.size()) : value.size();
    const Json odd = Mutated(value[0], dice);
    value.get_ref<Json::array_t&>().resize(size, odd);
    for (Json& entry : value) {
        if (!dice.OneIn(3)) entry = odd;
    }
    return value;
}

std::string Shown(const Json& value) {
    // kTexts holds bytes that are not UTF-8, on which dump throws by default; here they become
    // replacement characters.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Shown(const Value& value) {
    return std::visit(
        [](const auto& held) {
            // `held` is declared as a reference, so a comparison with plain Blob would never
            // match. The other types go through Json, which quotes texts, so that "3" and 3 look
            // different, and which shows infinity as null.
            if constexpr (std::is_same_v<decltype(held), const Preferences::Blob&>) {
                return fmt::format("{} bytes", held.bytes.size());
            } else {
                return Shown(Json(held));
            }
        },
        value);
}

}  // namespace

std::string MutateBytes(const std::filesystem::path& file, Dice& dice) {
    std::string bytes = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    const int changes = 1 + dice.Below(kMostMutations);
    // A cut at byte 0 empties the file; after that there is nothing left to change, and size() - 1
    // would wrap.
    for (int change = 0; change < changes && !bytes.empty(); ++change) {
        // Most of a database is empty space, where a change does nothing.
        const std::size_t at = std::min(bytes.find_first_not_of('\0', dice.Below(bytes.size())), bytes.size() - 1);
        // The length may run past the end. An erase stops there, but the zeros of case 2 are
        // written in full: 63 of them, starting 10 bytes before the end, lengthen the file by 53.
        const int length = dice.Below(64);
        switch (dice.Below(24)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.replace(at, length, length, '\0'); break;
            default: {
                const std::size_t near = dice.OneIn(2) ? at : dice.Below(bytes.size());
                // The shift binds tighter than the exclusive or, so exactly one bit flips: bit 3
                // turns 0x41 into 0x49.
                bytes[near] = static_cast<char>(bytes[near] ^ 1 << dice.Below(CHAR_BIT));
            }
        }
    }
    std::ofstream(file) << bytes;
    return fmt::format(" {} changes to the bytes of {}", changes, file.filename().string());
}

std::string MutateSaveValues(const std::filesystem::path& folder, Dice& dice) {
    Preferences::Values save = ReadSave(folder);
    // Keys that the save lacks join the draw as the integer 0, and those it holds keep their
    // values. The database gets a row only for a key that is drawn.
    for (const char* key : kRareKeys) save.try_emplace(key, 0);

    Database database(folder / "prefs.db", Database::Access::ReadWrite);
    database.Run("BEGIN");
    std::string story;
    for (int left = 1 + dice.Below(kMostMutations * 2); left > 0; --left) {
        // `save` stays as it was read, so a key drawn twice is mutated from the same value both
        // times, and the last write stands.
        const auto& [key, value] = dice.OneOf(save);
        if (dice.OneIn(8)) {
            database.Run("DELETE FROM prefs WHERE key = ?", {key});
            story += fmt::format(" no {}", key);
            continue;
        }
        const Value mutated = Mutated(value, save, dice);
        database.Run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {key, mutated});
        story += fmt::format(" {}={}", key, Shown(mutated));
    }
    database.Run("COMMIT");
    return story;
}

std::string MutateConfigValues(Json& config, Dice& dice) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& [record, item] : DefaultConfig().items()) {
        for (const auto& field : item.items()) fields.emplace_back(record, field.key());
    }
    std::vector<std::pair<std::string, std::string>> prices;
    std::ranges::copy_if(fields, std::back_inserter(prices),
                         [](const auto& field) { return IsPriceOrPrize(field.second); });
    std::string story;
    for (int left = 1 + dice.Below(kMostMutations); left > 0; --left) {
        // Prices are among `fields` as well, so this extra chance makes them come up more often
        // than other fields.
        const bool isPrice = dice.OneIn(3);
        const auto& [record, name] = dice.OneOf(isPrice ? prices : fields);
        // The new value starts from the default, not from what `config` holds, so a second change
        // to a field replaces the first. Indexing adds a record or field that `config` lacks, so
        // it may start out empty.
        config[record][name] = Mutated(DefaultConfig()[record][name], dice);
        story += fmt::format(" {}.{}={}", record, name, Shown(config[record][name]));
        // The wheel's coin prizes follow a price.
        if (isPrice && dice.OneIn(2)) {
            config["WheelOfFortune"]["enableSystem"] = true;
            story += " WheelOfFortune.enableSystem=true";
        }
    }
    return story;
}

}  // namespace brindlemar
