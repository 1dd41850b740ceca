/*
 * Tests the path from a language choice to the text on the screen: picking a code, reading the
 * YAML tables, filling labels, shaping and aligning, and the popup that stores a new language.
 * WriteTable lays down a registry and three tables, and single tests add Hebrew or Arabic or
 * replace the Boot scene. The language is shared by the whole engine, so translators that already
 * exist have to refresh when it changes. Unknown keys and unmet placeholders show up as
 * complaints, which the tests take and compare.
 */
#include "engine/content/Content.h"
#include "engine/text/ShapedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Theme.h"
#include "foundation/localization/LocalizationLanguageCode.h"
#include "foundation/localization/Texts.h"
#include "foundation/localization/TranslatedText.h"
#include "support/FoundationTest.h"
#include "ui/language/LanguagePopUp.h"
#include "ui/language/LanguageSelectionButton.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public FoundationTest {
protected:
    /// The German file does not parse, which shows if it is ever read for more than its name.
    void WriteTable(const std::string& codes) {
        // The index of 5 points past the one sheet listed, and the tables are found in its folder
        // all the same.
        Write("data/LocData.yaml",
              "{type: LocalizationData, selectedSheetIndex: 5, sheetVersions: [{folder: t, languageCodes: " + codes +
                  "}]}");
        // French and German have no "win", which makes the fallback to English visible.
        Write("t/EN.yaml", "langName: English\nhi: Hello\nwin: 'Win {1} of {0}'\n");
        Write("t/FR.yaml", "langName: Français\nhi: Bonjour\n");
        Write("t/DE.yaml", "langName: Deutsch\nhi: [Hallo\n");
    }
};

TEST_F(LocalizationTest, TheStoredLanguageWinsThenTheDevicesThenEnglish) {
    using namespace LocalizationLanguageCode;
    m_Platform.GetPreferences().SetString("Language", "FR");
    EXPECT_EQ(GetLanguageCode({"EN", "FR"}), "FR");
    // The stored FR is not on offer here, so it is passed over.
    EXPECT_EQ(GetLanguageCode({"DE", "EN"}), "EN");
    // With English not on offer either, EN is still the answer, and this call is the one that
    // complains.
    EXPECT_EQ(GetLanguageCode({"DE"}), "EN");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("EN is not defined in the localization registry")));

    // Chinese is told apart by region and is ZH-CN without one, Portuguese drops its region, and a
    // language without a code of its own becomes EN.
    EXPECT_EQ(SystemLanguageToLanguageCode({"zh", "TW"}), "ZH-TW");
    EXPECT_EQ(SystemLanguageToLanguageCode({"zh", ""}), "ZH-CN");
    EXPECT_EQ(SystemLanguageToLanguageCode({"pt", "BR"}), "PT");
    EXPECT_EQ(SystemLanguageToLanguageCode({"sv", "SE"}), "EN");
}

TEST_F(LocalizationTest, EnglishStandsInForWhatIsMissingAndAnUnknownKeyIsReported) {
    WriteTable("[EN, FR, DE]");
    m_Platform.GetPreferences().SetString("Language", "FR");
    EXPECT_EQ(Labelled("hi", 3), "Bonjour 3");
    // French lacks the key, so the English text is used, and the numbers in braces pick the
    // arguments: {1} is "two" and {0} is 5.
    EXPECT_EQ(Translated("win", 5, "two"), "Win two of 5");
    EXPECT_EQ(GetTranslation("hi", "XX"), "Hello");
    EXPECT_EQ(GetTranslation("langName", "DE"), "Deutsch");
    // Keys are case-sensitive: "Hi" is unknown although "hi" exists, and gives an empty text.
    EXPECT_EQ(GetTranslation("Hi"), "");
    // One argument cannot fill {1}, so the text comes back with both placeholders untouched.
    EXPECT_EQ(Translated("win", 5), "Win {1} of {0}");
    EXPECT_THAT(TakeComplaints(), ElementsAre("Key: <color=cyan>Hi</color> doesn't exist.", HasSubstr("placeholder")));
}

TEST_F(LocalizationTest, TranslatorsFollowTheLanguageAndTheLongestTextAid) {
    WriteTable("[EN, FR]");
    const Label& plain = *Spawn("{Label: {}, Translator: {key: hi}}").Get<Label>();
    const Label& formatted =
        *Spawn("{Label: {}, FormattedTranslator: {keys: [hi], formatedString: '{0}!'}}").Get<Label>();
    Frames(1);
    EXPECT_EQ(plain.Text(), "Hello");
    Localization::SetLanguage("FR");
    // Read without another frame: the change of language itself refreshes the labels.
    EXPECT_EQ(formatted.Text(), "Bonjour!");
    Localization::EnableLongestTexts(true);
    Localization::SetLanguage("EN");
    // With the aid on, the longest text wins over the chosen language: "Bonjour" has 7 letters,
    // "Hello" 5.
    EXPECT_EQ(plain.Text(), "Bonjour");
}

TEST_F(LocalizationTest, ACaptionStartsAtTheRightInHebrewOnly) {
    WriteTable("[EN, HE, AR]");
    Write("t/HE.yaml", "hi: שלום\n");
    Write("t/AR.yaml", "hi: مرحبا\n");
    Label& caption =
        *Spawn("{Box: {size: [800, 100]}, Label: {}, Translator: {key: hi, alignsToLanguage: true}}").Get<Label>();
    for (const std::string code : {"HE", "AR", "EN"}) {
        Localization::SetLanguage(code);
        // The text is short beside a box 800 wide, so its area lies wholly to one side of 0: right
        // for Hebrew, left for Arabic and English.
        EXPECT_EQ(caption.TextArea().min.x > 0, code == "HE") << code;
        EXPECT_EQ(caption.TextArea().max.x < 0, code != "HE") << code;
    }
}

TEST_F(LocalizationTest, ArabicIsJoinedAndReadFromTheRightThoughItIsAlignedLikeEnglish) {
    WriteTable("[EN, AR]");
    Write("t/AR.yaml", "hi: مرحبا\n");
    Localization::SetLanguage("AR");
    EXPECT_FALSE(Localization::IsRightToLeftLanguage());

    FontSet& fonts = Skin::Current().fonts;
    // The flag passed here is false, so the order expected below comes from the letters
    // themselves.
    const ShapedText word(GetTranslation("hi"), fonts, Localization::IsRightToLeftLanguage());
    ASSERT_FALSE(word.HasMissingGlyphs());
    std::vector<int> order;
    const char* letters[] = {"م", "ر", "ح", "ب", "ا"};
    // An infinite width keeps the word on one line. From left to right it holds letters 4 to 0, so
    // the first letter stands at the right.
    for (const Glyph* glyph : word.InVisualOrder(word.Wrap(INFINITY).front())) {
        order.push_back(glyph->unit);
        const ShapedText alone(letters[glyph->unit], fonts, false);
        // A letter shaped alone has its isolated form; a different glyph in the word proves that
        // it was joined.
        EXPECT_NE(glyph->id, alone.Wrap(INFINITY).front().glyphs.front().id) << "letter " << glyph->unit;
    }
    EXPECT_THAT(order, ElementsAre(4, 3, 2, 1, 0));
}

TEST_F(LocalizationTest, ConfirmingALanguageStoresItAndStartsTheGameAgain) {
    WriteTable("[EN, FR, DE]");
    // Takes the place of the Boot scene, so that the restart leads to an object the test can
    // recognize.
    Write("scenes/Boot.yaml", "{name: Restarted, Label: {}, Translator: {key: hi}}");
    Load({"screens/language-popup"});
    LanguagePopUp& popup = *Scenes::Root().GetAllBelow<LanguagePopUp>().at(0);
    popup.Open();
    // Opening twice must not list the languages twice, hence the count of three below.
    popup.Open();
    const auto lines = popup.Object().GetAllBelow<LanguageSelectionButton>();
    ASSERT_EQ(lines.size(), 3);
    SceneObject& confirmation = *popup.Object().Find("Confirmation");

    lines[1]->Object().Get<Button>()->OnTap();
    EXPECT_EQ(confirmation.Children().front()->Name(), "Scrim");
    confirmation.Find("Cancel")->Get<Button>()->OnTap();
    // Confirming after a cancel stores nothing: the cancel has dropped the choice, so the line is
    // tapped again below.
    confirmation.Find("Confirm")->Get<Button>()->OnTap();
    EXPECT_FALSE(confirmation.IsActive());
    EXPECT_FALSE(m_Platform.GetPreferences().Has("Language"));

    lines[1]->Object().Get<Button>()->OnTap();
    confirmation.Find("Confirm")->Get<Button>()->OnTap();
    // The restart loads the scene in this frame. From here on the test looks from the root again
    // and leaves the popup's references alone.
    Frames(1);
    EXPECT_EQ(m_Platform.GetPreferences().GetString("Language"), "FR");
    EXPECT_EQ(Scenes::Root().Find("Restarted")->Get<Label>()->Text(), "Bonjour");
    EXPECT_THAT(TakeComplaints(), testing::Each(HasSubstr("language")));  // the popup's own texts are not in this table
}

TEST_F(LocalizationTest, EveryKeyThatTheContentNamesExists) {
    for (SceneObject* root : Content::Current().CheckAll()) {
        // No expectation is needed on the text: a key that does not exist files a complaint as it
        // is translated.
        for (TranslatedText* text : root->GetAllBelow<TranslatedText>()) text->Translate();
    }
}

}  // namespace
}  // namespace brindlemar
