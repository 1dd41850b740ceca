#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace brindlemar {

class PreferenceFile;

/// Every fact the game remembers, by key. Reads come from memory; what a frame wrote reaches the disk as one
/// transaction when the frame ends. A key that is absent reads as the fallback, and so does one whose value says
/// nothing of the type asked for, which is reported once; the value stays as it is until the key is written.
class Preferences {
public:
    /// Bytes, which the game never writes, kept as they were found.
    struct Blob {
        std::string bytes;
        auto operator<=>(const Blob&) const = default;
    };
    using Value = std::variant<std::int64_t, double, std::string, Blob>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    /// What opening the store found on disk. Kept as its number under `kRecoveryKey`, so the numbers stay.
    enum class Recovery { None = 0, Restored = 1, Lost = 2 };
    /// Where the store keeps what a recovery found until the player has been told.
    static constexpr std::string_view kRecoveryKey = "SaveRecovery";

    /// A store that lives in memory only.
    Preferences();
    /// The store in the folder's prefs.db. Throws `StartupError` when another game is using the folder.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    /// A whole number, however it is stored, brought into [lowest, highest], which is reported.
    int GetInt(std::string_view key, int fallback = 0, int lowest = INT_MIN, int highest = INT_MAX) const;
    /// A finite number, however it is stored, brought into the range of a float, which is reported.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// None when absent, or when the key holds bytes.
    std::optional<std::string> FindString(std::string_view key) const;
    bool Has(std::string_view key) const { return m_Values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);

    /// Commits at once. Writes that fail are reported and kept for a later try.
    void Flush();
    /// Commits too, but leaves a failing disk alone for a moment.
    void EndFrame();
    /// Has this frame's end try the disk even if it is failing.
    void Hurry() { m_FramesUntilRetry = 0; }

    /// `Restored` when a damaged save gave way to its last good copy, `Lost` when there was none to give way to.
    /// It stays so across starts until `ForgetRecovery`, so that a game ended before it could tell the player still
    /// does.
    Recovery GetRecovery() const;
    /// Once the player has been told.
    void ForgetRecovery();
    /// Whether the last write failed, until one succeeds.
    bool IsFailing() const;
    /// Whether the copy that would stand in for a damaged save could not be brought up to date, while the save itself
    /// is written: it is tried again at the next start or exit.
    bool IsGoodCopyBehind() const;

private:
    const Value* Find(std::string_view key) const;
    /// Once for each key, until it is written.
    void Report(std::string_view key, const Value& value, std::string_view problem, std::string_view used) const;
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferenceFile> m_File;
    Values m_Values;
    Keys m_Unsaved;
    mutable Keys m_Reported;
    int m_FramesUntilRetry = 0;
    bool m_IsFailing = false;
};

}  // namespace brindlemar
