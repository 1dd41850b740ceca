#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "playtest/Playtest.h"

namespace brindlemar {

using Json = nlohmann::json;

/// Makes a command answer with `ok` false and this as its `reason`.
struct CommandFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The rest of a command's line, read from left to right. Asking for what is not there fails the command.
class Arguments {
public:
    explicit Arguments(const std::string& line) : m_Line(line) {}

    bool IsEmpty();
    bool IsNumberNext();
    std::string Word();
    float Number();
    int Integer();
    Vec2 Point();
    /// All that is left, without the quotes it may stand in.
    std::string Rest();

private:
    std::istringstream m_Line;
};

/// One of the driver's commands. Defining a constant of this type, in any file of commands/, is all it takes to add
/// one.
struct Command {
    using Handler = void (*)(Playtest& game, Arguments& arguments, Json& answer);

    Command(std::string name, Handler handler);

    /// Carries out one line and gives its answer, with `ok` and `errors` filled in.
    static Json Run(Playtest& game, const std::string& line);
};

/// One key of the answer to `look`, added in the same way.
struct LookAnswer {
    LookAnswer(std::string key, Json (*describe)());
};

}  // namespace brindlemar
