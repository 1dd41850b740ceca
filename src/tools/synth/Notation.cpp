/*
 * Turns a line of text into notes on a grid of steps. ParsePhrase splits the text at the bar
 * lines, AppendBar splits each bar into words, and Strike or Tie adds or lengthens notes in the
 * shared Phrase. The phrase's step count doubles as the current position, so it advances only
 * after a word has been handled.
 */
#include "tools/synth/Notation.h"

#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace brindlemar::synth {

namespace {

constexpr int kMiddleC = 60;
constexpr float kAccented = 1.4f;
constexpr float kSoftened = 0.5f;

int ParsePitch(const std::string& name) {
    static const std::regex kPitch("([A-G])([#b]?)([0-8])");
    // A letter's index is its distance from C in semitones; the blanks stand for the black keys,
    // so E is 4 and F is 5.
    constexpr std::string_view kOctave = "C D EF G A B";

    if (name == "x") return kMiddleC;
    std::smatch parts;
    if (!std::regex_match(name, parts, kPitch)) throw std::invalid_argument(fmt::format("'{}' is not a note", name));
    const int accidental = (parts[2] == "#") - (parts[2] == "b");
    // "F#4" gives 60 + 0 + 5 + 1 = 66, and "Bb2" gives 60 - 24 + 11 - 1 = 46.
    return kMiddleC + 12 * (std::stoi(parts[3]) - 4) + static_cast<int>(kOctave.find(parts.str(1))) + accidental;
}

void Strike(Phrase& phrase, std::string chord) {
    float velocity = 1;
    // A mark on its own is left in place, so ParsePitch rejects it by name.
    if (chord.size() > 1 && (chord.ends_with('!') || chord.ends_with('?'))) {
        velocity = chord.ends_with('!') ? kAccented : kSoftened;
        chord.pop_back();
    }
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        phrase.notes.push_back({.step = phrase.steps, .pitch = ParsePitch(name), .velocity = velocity});
    }
}

void Tie(Phrase& phrase) {
    bool tied = false;
    for (WrittenNote& note : phrase.notes) {
        // Only notes that end exactly where this step begins are held, which lengthens a whole
        // chord at once. In "C4 - -" the note grows to 2 and then 3 steps; after a rest nothing
        // matches and the tie is refused.
        if (note.step + note.steps != phrase.steps) continue;
        ++note.steps;
        tied = true;
    }
    if (!tied) throw std::invalid_argument("'-' has no note to hold");
}

void AppendBar(Phrase& phrase, const std::string& bar) {
    std::istringstream words(bar);
    for (std::string word; words >> word; ++phrase.steps) {
        if (word == "-") {
            Tie(phrase);
        } else if (word != ".") {
            Strike(phrase, word);
        }
    }
}

}  // namespace

Phrase ParsePhrase(const std::string& text) {
    Phrase phrase;
    std::istringstream bars(text);
    int barSteps = 0;
    int barNumber = 1;
    for (std::string bar; std::getline(bars, bar, '|'); ++barNumber) {
        AppendBar(phrase, bar);
        if (barNumber == 1) barSteps = phrase.steps;
        // The step count runs on across bars, so it is compared with a multiple: if the first bar
        // has 8 steps, the third must end at 24.
        if (phrase.steps != barNumber * barSteps) {
            throw std::invalid_argument(fmt::format("bar {} is not {} steps long like the first", barNumber, barSteps));
        }
    }
    if (phrase.notes.empty()) throw std::invalid_argument("expected at least one note");
    return phrase;
}

}  // namespace brindlemar::synth
