/*
 * Compares the keys used in the code with those in the content, as sets. InCode picks quoted names
 * from the lines of src/ by a cue and a pattern; InContent picks field values by the ending of
 * their path, after bases and templates are expanded. Subtracting one set from the other leaves
 * the keys that one side lacks, and the message beside each check says what is wrong with them.
 * Code that names a key in a new way needs its cue added to the lists here, or that key goes
 * unseen.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/content/Inheritance.h"
#include "platform/Paths.h"

namespace brindlemar {
namespace {

using testing::IsEmpty;

using Keys = std::set<std::string>;

// The left set is taken by value, so the caller's stays whole.
Keys operator-(Keys keys, const Keys& others) {
    for (const std::string& key : others) keys.erase(key);
    return keys;
}

Keys operator+(Keys keys, Keys others) {
    // merge moves entries out of its argument, which is why others is a copy too.
    keys.merge(others);
    return keys;
}

/// The first group of each match.
Keys Matches(const std::string& text, const std::regex& pattern) {
    // A set keeps neither order nor repeats: a text with {0} twice gives the same result as one
    // with {0} once. The pattern must have a group, or each match adds an empty string.
    Keys found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        found.insert(match->str(1));
    }
    return found;
}

/// What `pattern` finds on the lines of src/ that hold one of the `cues`, in the files whose path holds `place`.
Keys InCode(const std::vector<std::string_view>& cues, const char* pattern, std::string_view place = {}) {
    const std::regex expression(pattern);
    // The source folder is taken to lie beside the content folder. Links are resolved first, since
    // parent_path only cuts the text of a path.
    const auto sources = std::filesystem::canonical(Paths::ContentFolder()).parent_path() / "src";
    Keys found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        // An empty place is found in any path, so by default no file is left out.
        if (!entry.is_regular_file() || entry.path().string().find(place) == std::string::npos) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            const auto isOnLine = [&line](std::string_view cue) { return line.find(cue) != line.npos; };
            // Goes line by line: a key is found only on the same line as its cue. Doc comments and
            // lines that mention fields are passed over even if they hold a cue.
            if (isOnLine("///") || isOnLine("fields") || std::ranges::none_of(cues, isOnLine)) continue;
            found.merge(Matches(line, expression));
        }
    }
    return found;
}

/// The keys that tie the code, the content and the languages together. A misspelt one is silent until it is reached.
class ContentKeysTest : public testing::Test {
protected:
    /// The values of every field whose path, as in "/Translator/key", ends in one of those ways.
    Keys InContent(const std::vector<std::string_view>& endings) {
        // Gathered on the first call and kept for the later ones of the same test; each test has a
        // fixture of its own.
        if (m_Values.empty()) GatherAll();
        Keys found;
        for (const auto& [path, values] : m_Values) {
            // The ending decides how wide the net is: "LocKey" also takes a field such as
            // titleLocKey, while "/spellKey" takes only that whole name.
            const auto endsPath = [&path](std::string_view ending) { return path.ends_with(ending); };
            if (std::ranges::any_of(endings, endsPath)) found.insert(values.begin(), values.end());
        }
        return found;
    }

    AuthoredPtr Read(std::string_view folder, const std::string& name) const {
        return m_Content.ReadFile(folder, {.kind = Authored::Kind::Scalar, .text = name});
    }

    static Keys KeysOf(const Authored& language) {
        Keys keys;
        // insert reports false for a key already there, which is how a key written twice in one
        // file comes to light.
        for (const auto& [key, text] : language.entries) EXPECT_TRUE(keys.insert(key).second) << key << " is twice";
        return keys;
    }

    Content m_Content{{Paths::ContentFolder()}, {}};

private:
    void GatherAll() {
        for (const std::string_view folder : {"scenes", "templates", "data"}) {
            for (const std::string& name : m_Content.List(folder)) {
                const AuthoredPtr file = Read(folder, name);
                // A file with params at its top is passed over. Data goes in as it was read,
                // scenes and templates only once expanded.
                if (!file->Find("params")) Gather(folder == "data" ? file : ExpandObject(file, m_Content), {});
            }
        }
    }

    // Walks a value and files each scalar under its path. Bases and templates are expanded before
    // the entries are visited, so inherited values count too. An entry without a key keeps its
    // parent's path: a list x, y under "a" puts both values at "/a".
    void Gather(AuthoredPtr value, const std::string& path) {
        if (value->Find("base")) value = ExpandAsset(value, m_Content);
        if (value->Find("template")) value = ExpandObject(value, m_Content);
        if (value->IsScalar()) m_Values[path].insert(value->text);
        for (const auto& [key, entry] : value->entries) Gather(entry, key.empty() ? path : path + "/" + key);
    }

    std::map<std::string, Keys> m_Values;
};

TEST_F(ContentKeysTest, EveryLanguageHasTheKeysPlaceholdersAndTagsOfEnglish) {
    const std::vector<std::string> codes = m_Content.List("languages");
    // Equal sets, so a language file that is not offered fails just as an offered one without a
    // file does.
    EXPECT_EQ(Keys(codes.begin(), codes.end()), InContent({"/languageCodes"}));
    const AuthoredPtr english = Read("languages", "EN");
    // The group takes in the brackets, so {0} and <b> are compared whole.
    const std::regex marks(R"((\{[^}]*\}|<[^>]*>))");
    for (const std::string& code : codes) {
        const AuthoredPtr language = Read("languages", code);
        EXPECT_THAT(KeysOf(*english) - KeysOf(*language), IsEmpty()) << "missing in " << code;
        for (const auto& [key, text] : language->entries) {
            const AuthoredPtr original = english->Find(key);
            // This must stop the test, as original is read below. It also catches keys that
            // English lacks, which the subtraction above does not show.
            ASSERT_TRUE(original) << code << " alone has " << key;
            EXPECT_FALSE(text->text.empty()) << code << " " << key;
            EXPECT_EQ(Matches(text->text, marks), Matches(original->text, marks)) << code << " " << key;
        }
    }
}

TEST_F(ContentKeysTest, EveryTextThatIsNamedExistsAndEveryTextIsNamed) {
    // In code, a text's key starts with a small letter and has at least two characters; other
    // strings on the same lines are not taken for keys.
    const Keys named =
        InContent({"LocKey", "LocKeys", "/Translator/key", "/FormattedTranslator/keys"}) +
        InCode({"GetTranslation(", "Translated(", "Labelled(", "PricedOffer(", "LocKeys[] =", "LocKey =", "kNameKey ="},
               R"re("([a-z][\w-]+)")re");
    const Keys written = KeysOf(*Read("languages", "EN"));
    EXPECT_THAT(named - written, IsEmpty()) << "are named, but have no text";
    EXPECT_THAT(written - named, IsEmpty()) << "are never shown";
}

TEST_F(ContentKeysTest, TheCodeAndTheAssetsAgreeOnStatsFeaturesSpellsAndSounds) {
    // These keys start with a capital, which tells them from the small-lettered strings around
    // them.
    const char* const anyKey = R"re("([A-Z]\w+)")re";
    const auto expectSame = [](const Keys& inCode, const Keys& inAssets) {
        EXPECT_THAT(inCode - inAssets, IsEmpty()) << "are used by no asset";
        EXPECT_THAT(inAssets - inCode, IsEmpty()) << "are unknown to the code";
    };
    // Life is a tally, which assets reach through "TotalLife" and the healing spell.
    const Keys stats = InCode({"GetStat(", "HasStat(", "Stat = ", "Roll(", "RegenLife("}, anyKey) - Keys{"Life"};
    expectSame(stats, InContent({"/statKey"}));
    expectSame(InCode({"GetFeatureParams(", "HasFeature(", "Feature = "}, anyKey),
               InContent({"/featureEnablers/featureKey"}));
    // Every constexpr line in a file such as Spells.h counts here, so a capitalised string
    // constant of another kind there would be taken for a spell.
    expectSame(InCode({"constexpr"}, anyKey, "/Spells."), InContent({"/spellKey"}));

    const Keys sounds = InCode({"PlaySFX", "PlayMusicLoop(", "Sounds[] ="}, anyKey);
    expectSame(sounds, InContent({"/sounds/key"}));
    const std::vector<std::string> recipes = m_Content.List("sounds");
    // Checked one way only: a recipe that no key names passes.
    EXPECT_THAT(sounds - Keys(recipes.begin(), recipes.end()), IsEmpty()) << "have no recipe";
}

}  // namespace
}  // namespace brindlemar
