/*
 * Keeps the preferences in memory and writes changed ones back to the file in batches. Reads are
 * answered from the loaded values alone, and a value of the wrong kind or size is replaced only in
 * the answer, not in the store. Set and Delete change memory and note the key as unsaved; Flush,
 * run by EndFrame and the destructor, hands the noted keys over. A default-constructed object has
 * no file, so its values last only as long as it does.
 */
#include "platform/store/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/store/Database.h"
#include "platform/store/PreferenceFile.h"
#include "platform/store/StoredValue.h"

namespace brindlemar {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

Preferences::Preferences() = default;

// m_File must be declared before m_Values, as members are initialised in declaration order and
// Load() is called through it.
Preferences::Preferences(const std::filesystem::path& folder)
    : m_File(std::make_unique<PreferenceFile>(folder)), m_Values(m_File->Load()) {
    if (const auto& fault = m_File->GoodCopyFault(); fault && !m_File->CanSave()) {
        // The save itself cannot be written either, which is what the player needs to hear.
        Log::Error("Progress cannot be saved: {}.", *fault);
        // Keeps the first failed Flush from logging the same trouble again, and lets the first
        // successful one announce that saving works.
        m_IsFailing = true;
    } else if (fault) {
        Log::Error(
            "The copy that stands in should the save be damaged cannot be brought up to date ({}). Progress is "
            "saved all the same, and the game will try again when it next starts or closes.",
            *fault);
    }
}

Preferences::~Preferences() {
    Flush();
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

// Logs once per key, however often it is read; a changed value or a deletion lets the key be
// reported anew.
void Preferences::Report(std::string_view key, const Value& value, std::string_view problem,
                         std::string_view used) const {
    if (!m_Reported.emplace(key).second) return;
    Log::Error("The saved {}, {}, {}; using {} until it is saved again", key, StoredValue::Shown(value), problem, used);
}

int Preferences::GetInt(std::string_view key, int fallback, int lowest, int highest) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    const std::optional<double> number = StoredValue::NumberOf(*value);
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) {
        Report(key, *value, "is no whole number", std::to_string(fallback));
        return fallback;
    }
    // Checked while still a double, since casting one that an int cannot hold is undefined. With a
    // range of 1 to 10, a stored 12 gives 10; the fallback is not held to the range.
    if (*number < lowest || *number > highest) {
        const bool isBelow = *number < lowest;
        const int limit = isBelow ? lowest : highest;
        Report(key, *value, fmt::format("is {} {}", isBelow ? "below" : "above", limit), std::to_string(limit));
        return limit;
    }
    return static_cast<int>(*number);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    const std::optional<double> number = StoredValue::NumberOf(*value);
    if (!number || !std::isfinite(*number)) {
        Report(key, *value, "is no finite number", fmt::format("{}", fallback));
        return fallback;
    }
    // A finite 1e39 becomes the largest float and -1e39 its negative, whereas an infinity has
    // already gone to the fallback.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::abs(*number) > kLargest) {
        const float limit = static_cast<float>(std::copysign(kLargest, *number));
        Report(key, *value, "is past what a float holds", fmt::format("{}", limit));
        return limit;
    }
    return static_cast<float>(*number);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    std::optional<std::string> text = StoredValue::TextOf(*value);
    if (!text) Report(key, *value, "is no text", "none");
    return text;
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = m_Values.find(key);
    // An equal value costs no write.
    if (found != m_Values.end() && found->second == value) return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Unsaved.emplace(key);
    m_Reported.erase(std::string(key));
}

void Preferences::Delete(std::string_view key) {
    // The key is noted without a value, which Save takes as an order to delete it.
    if (m_Values.erase(std::string(key)) > 0) m_Unsaved.emplace(key);
    m_Reported.erase(std::string(key));
}

Preferences::Recovery Preferences::GetRecovery() const {
    const int found = GetInt(kRecoveryKey);
    // Any other number reads as None, so no unnamed enumerator gets out.
    const bool isKnown = found == static_cast<int>(Recovery::Restored) || found == static_cast<int>(Recovery::Lost);
    return isKnown ? static_cast<Recovery>(found) : Recovery::None;
}

void Preferences::ForgetRecovery() {
    Delete(kRecoveryKey);
}

bool Preferences::IsFailing() const {
    return m_IsFailing;
}

bool Preferences::IsGoodCopyBehind() const {
    return m_File && m_File->GoodCopyFault();
}

void Preferences::Flush() {
    if (m_Unsaved.empty()) return;
    try {
        if (m_File) m_File->Save(m_Values, m_Unsaved);
        if (m_IsFailing) Log::Info("Progress is being saved again.");
        // Cleared only after Save returns: when it throws, nothing was written and every key must
        // stay for the next try.
        m_Unsaved.clear();
        m_IsFailing = false;
    } catch (const DatabaseError& error) {
        if (!m_IsFailing) {
            Log::Error("Progress cannot be saved: {}.{}", error.what(),
                       error.IsUntilRestart() ? "" : " The game will keep trying.");
        }
        m_IsFailing = true;
        m_FramesUntilRetry = kFramesBetweenRetries;
    }
}

void Preferences::EndFrame() {
    // While saving fails, a count of 60 makes the 60th call after the failure the next try;
    // otherwise each frame flushes.
    if (!m_IsFailing || --m_FramesUntilRetry <= 0) Flush();
}

}  // namespace brindlemar
