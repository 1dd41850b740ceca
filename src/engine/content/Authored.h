#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brindlemar {

/// A mistake in a content file; the message names the file, the line and the field.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Authored;
using AuthoredPtr = std::shared_ptr<const Authored>;

/// A value as it was written in a content file. Values never change once made, so trees share their branches.
struct Authored {
    enum class Kind { Nothing, Scalar, List, Map };

    /// In a list the keys are empty.
    struct Entry {
        std::string key;
        AuthoredPtr value;
    };

    Kind kind = Kind::Nothing;
    std::string text;
    std::vector<Entry> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    AuthoredPtr Find(std::string_view key) const;
    /// Removes a key and gives its value, if there was one.
    AuthoredPtr Take(std::string_view key);
    void Set(std::string_view key, AuthoredPtr value);

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
};

AuthoredPtr ParseAuthored(const std::string& yaml, std::string fileName);

/// Parses each file once per process.
AuthoredPtr ReadAuthoredFile(const std::filesystem::path& path, std::string shownName);

}  // namespace brindlemar
