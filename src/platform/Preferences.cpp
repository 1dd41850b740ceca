/*
 * Answers reads from values held in memory and writes changes out in batches. Set and Delete note
 * each changed key in m_Unsaved, and Flush passes those keys to m_File. After a failed save the
 * keys stay noted, and EndFrame waits before it tries again. Without a file, the values last only
 * as long as the object.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/Database.h"
#include "platform/Log.h"
#include "platform/PreferenceFile.h"

namespace brindlemar {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder)
    : m_File(std::make_unique<PreferenceFile>(folder)), m_Values(m_File->Load()) {
    if (const auto& fault = m_File->GoodCopyFault()) {
        Log::Error(
            "Progress cannot be saved: the copy that stands in should the save be damaged cannot be brought up "
            "to date ({}). The game will try again when it next starts or closes.",
            *fault);
    }
}

Preferences::~Preferences() {
    // Runs while m_File is still alive, so the last changes are tried before its destructor
    // refreshes the good copy.
    Flush();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    // A value of another type gives null just as a missing key does, so the getters fall back in
    // both cases.
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    // NaN fails this comparison, so it gives the fallback, as infinity does.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end() && found->second == value) return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Unsaved.emplace(key);
}

void Preferences::Delete(std::string_view key) {
    // The key has no value by the time Save looks it up, which is how Save knows to remove the
    // row.
    if (m_Values.erase(std::string(key)) > 0) m_Unsaved.emplace(key);
}

Preferences::Recovery Preferences::GetRecovery() const {
    const int found = GetInt(kRecoveryKey);
    const bool isKnown = found == static_cast<int>(Recovery::Restored) || found == static_cast<int>(Recovery::Lost);
    return isKnown ? static_cast<Recovery>(found) : Recovery::None;
}

void Preferences::ForgetRecovery() {
    Delete(kRecoveryKey);
}

bool Preferences::IsFailing() const {
    return m_IsFailing || (m_File && m_File->GoodCopyFault());
}

void Preferences::Flush() {
    if (m_Unsaved.empty()) return;
    try {
        if (m_File) m_File->Save(m_Values, m_Unsaved);
        if (m_IsFailing) Log::Info("Progress is being saved again.");
        m_Unsaved.clear();
        m_IsFailing = false;
    } catch (const DatabaseError& error) {
        if (!m_IsFailing) Log::Error("Progress cannot be saved: {}. The game will keep trying.", error.what());
        m_IsFailing = true;
        m_FramesUntilRetry = kFramesBetweenRetries;
    }
}

void Preferences::EndFrame() {
    // The count goes down only while saving fails: set to 60, it reaches 0 at the 60th call, which
    // tries again.
    if (!m_IsFailing || --m_FramesUntilRetry <= 0) Flush();
}

}  // namespace brindlemar
