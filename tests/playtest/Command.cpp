/*
 * Carries out one line of driver input: its first word picks a handler from a registry, and the
 * handler reads its arguments off the same stream and fills in the answer. Constants of type
 * Command and LookAnswer fill the two registries as they are constructed.
 */
#include "playtest/Command.h"

#include <charconv>
#include <cmath>
#include <map>

namespace brindlemar {
namespace {

// Built on first use, so constants in other files can register before this file's own statics
// exist.
auto& Commands() {
    static std::map<std::string, Command::Handler> commands;
    return commands;
}

auto& LookAnswers() {
    static std::map<std::string, Json (*)()> answers;
    return answers;
}

template <class Number>
Number ParseNumber(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word must be used up: "12x" stops at the x, and "1.5" read as an integer stops at the
    // point. For floats, from_chars also takes "inf" and "nan", which the last check refuses.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number))
        throw CommandFailure("not a fit number: " + word);
    return number;
}

const Command kLook("look", [](Playtest&, Arguments&, Json& answer) {
    for (const auto& [key, describe] : LookAnswers()) answer[key] = describe();
});

}  // namespace

bool Arguments::IsEmpty() {
    return (m_Line >> std::ws).eof();
}

bool Arguments::IsNumberNext() {
    // IsEmpty has skipped the spaces, so peek sees the next word's first character.
    return !IsEmpty() && (std::isdigit(m_Line.peek()) || m_Line.peek() == '-');
}

std::string Arguments::Word() {
    std::string word;
    if (!(m_Line >> word)) throw CommandFailure("an argument is missing");
    return word;
}

float Arguments::Number() {
    return ParseNumber<float>(Word());
}

int Arguments::Integer() {
    return ParseNumber<int>(Word());
}

Vec2 Arguments::Point() {
    const float x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    std::string rest;
    if (!std::getline(m_Line >> std::ws, rest)) throw CommandFailure("an argument is missing");
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    // A lone quote is both front and back; the size check keeps it as text.
    const bool isQuoted = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"';
    return isQuoted ? rest.substr(1, rest.size() - 2) : rest;
}

Command::Command(std::string name, Handler handler) {
    // The first command to take a name keeps it, as emplace leaves an existing entry alone.
    Commands().emplace(std::move(name), handler);
}

Json Command::Run(Playtest& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        if (!Commands().contains(name)) throw CommandFailure("there is no command " + name);
        Commands().at(name)(game, arguments, answer);
    } catch (const CommandFailure& failure) {
        // Whatever the handler had put in the answer before it failed stays there.
        answer["ok"] = false;
        answer["reason"] = failure.what();
    }
    answer["errors"] = game.TakeErrors();
    return answer;
}

LookAnswer::LookAnswer(std::string key, Json (*describe)()) {
    LookAnswers().emplace(std::move(key), describe);
}

}  // namespace brindlemar
