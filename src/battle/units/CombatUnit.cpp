/*
 * Runs a unit's life from waking to removal. Changes of life go through SendStatModifier, which
 * keeps Life in step with TotalLife and then calls RefreshLife. TakeDamage calls Die when no life
 * is left, and Die raises the event that the registry passes on. Status effects are flags with
 * countdowns that OnFrame runs down while the unit lives. Removing the body is a separate step,
 * started by DestroyUnit.
 */
#include "battle/units/CombatUnit.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CharacterModel.h"
#include "battle/units/CombatManager.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"
#include "foundation/stats/GameSystem.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

constexpr float kLyingDuration = 1;
constexpr float kShrinkDuration = 0.25f;

}  // namespace

void CombatUnit::Describe(Fields& fields) {
    fields("height", m_Height);
    fields("noOneShot", m_NoOneShot);
}

void CombatUnit::OnWake() {
    CombatManager::Instance()->RegisterUnit(*this);
}

void CombatUnit::OnDestroy() {
    // The registry may already be gone when the unit is destroyed, hence the test.
    if (CombatManager* registry = CombatManager::Instance()) registry->UnregisterUnit(*this);
}

void CombatUnit::Init(Template<CharacterModel> model) {
    m_Model = model.Spawn(&Object());
    m_Animator = m_Model->m_Animator;
}

// An empty handler is refused too. Accepted types stay in one list for both events, which is how a
// second Play recognises them.
template <class Handler>
bool CombatUnit::CanRegisterCallback(const Handler& handler) const {
    return handler && std::ranges::count(m_HandlerTypes, std::type_index(handler.target_type())) == 0;
}

template <class... Args>
void CombatUnit::RegisterCallback(Event<Args...>& event, std::function<void(Args...)> handler) {
    if (!CanRegisterCallback(handler)) return;
    m_HandlerTypes.emplace_back(handler.target_type());
    Listen(event, std::move(handler));
}

// Stats are left as they are, so a revived unit needs its life restored through SendStatModifier,
// as Heal ignores the dead.
void CombatUnit::Play(int teamId, int enemyTeamId, OnDamageTaken damageHandler, OnDie deathHandler) {
    m_TeamId = teamId;
    m_EnemyTeamId = enemyTeamId;
    RegisterCallback(onDamageTaken, std::move(damageHandler));
    RegisterCallback(onDie, std::move(deathHandler));
    m_IsPlaying = true;
    m_IsAlive = true;
}

void CombatUnit::OnFrame() {
    if (!m_IsAlive) return;
    const float seconds = Time::Delta();
    m_SlowRemTime -= seconds;
    m_FreezeRemTime -= seconds;
    if (m_IsSlow && m_SlowRemTime <= 0) Unslow();
    if (m_IsFrozen && m_FreezeRemTime <= 0) Unfreeze();
    if (m_IsPoisoned) RunPoison(seconds);
}

void CombatUnit::RunPoison(float seconds) {
    m_PoisonRemTime -= seconds;
    m_PoisonTickRemTime -= seconds;
    // The tick is handled before the end of the poison, so one that falls due in the last frame
    // still lands. With a total life of 200 and a tick damage of 0.05, it takes 10.
    if (m_PoisonTickRemTime <= 0) {
        m_PoisonTickRemTime = m_PoisonTickDuration;
        TakeDamage(nullptr, m_PoisonTickDamage * GetStat("TotalLife"));
    }
    if (m_PoisonRemTime <= 0) Unpoison();
}

void CombatUnit::Slow(float duration, float factor) {
    if (!m_IsAlive) return;
    // A smaller factor is the stronger slow. With 2 seconds left at 0.5, a new slow of 3 seconds
    // at 0.7 gives 3 seconds at 0.5.
    m_SlowRemTime = m_IsSlow ? std::max(m_SlowRemTime, duration) : duration;
    m_SlowFactor = m_IsSlow ? std::min(m_SlowFactor, factor) : factor;
    m_IsSlow = true;
    m_StatusVisuals.Show(Status::Slow, Object(), m_Height);
}

void CombatUnit::Unslow() {
    m_IsSlow = false;
    m_SlowFactor = 1;
    m_StatusVisuals.Hide(Status::Slow);
}

void CombatUnit::Freeze(float duration) {
    if (!m_IsAlive) return;
    m_FreezeRemTime = m_IsFrozen ? std::max(m_FreezeRemTime, duration) : duration;
    m_IsFrozen = true;
    m_StatusVisuals.Show(Status::Freeze, Object(), m_Height);
}

void CombatUnit::Unfreeze() {
    m_IsFrozen = false;
    m_StatusVisuals.Hide(Status::Freeze);
}

void CombatUnit::Poison(float duration, float tickDuration, float tickDamage) {
    if (!m_IsAlive) return;
    // Each value is merged on its own. With 2 seconds left and ticks of 0.05 every second, a new
    // poison of 3 seconds with ticks of 0.02 every half second gives 3 seconds with ticks of 0.05
    // every half second.
    if (m_IsPoisoned) {
        duration = std::max(duration, m_PoisonRemTime);
        tickDuration = std::min(tickDuration, m_PoisonTickDuration);
        tickDamage = std::max(tickDamage, m_PoisonTickDamage);
    }
    m_PoisonRemTime = duration;
    m_PoisonTickRemTime = m_PoisonTickDuration = tickDuration;
    m_PoisonTickDamage = tickDamage;
    m_IsPoisoned = true;
    m_StatusVisuals.Show(Status::Poison, Object(), m_Height);
}

void CombatUnit::Unpoison() {
    m_IsPoisoned = false;
    m_StatusVisuals.Hide(Status::Poison);
}

void CombatUnit::Heal(float amount) {
    if (m_IsPlaying && m_IsAlive) SendStatModifier("Life", amount, ModifierType::OFFSET);
}

void CombatUnit::TakeDamage(CombatUnit* from, float damage) {
    if (!m_IsPlaying || !m_IsAlive) return;
    SendStatModifier("Life", -damage, ModifierType::OFFSET);
    if (GetStat("Life") <= 0) Die();
    // This follows Die, so on a fatal hit the listeners of onDie run first and those here find the
    // unit dead. The damage is reported as given, even when it exceeds the life that was left.
    onDamageTaken.Raise(from, *this, damage);
}

void CombatUnit::Die() {
    // Unfreezing comes first, so an override of Unfreeze still sees a living unit.
    if (m_IsFrozen) Unfreeze();
    m_IsAlive = false;
    onDie.Raise(*this);
}

void CombatUnit::DestroyUnit() {
    Run(Remove());
}

Routine CombatUnit::Remove() {
    co_await GameSeconds(kLyingDuration);
    // Revival is checked only here; once the shrinking has begun, the unit will be destroyed.
    if (m_IsAlive) co_return;
    const Vec3 scale = Object().LocalScale();
    // Each step scales the original size, not the current one, so at t = 0.25 the body has three
    // quarters of it.
    co_await OverGameTime(kShrinkDuration, [this, scale](float t) { Object().SetLocalScale(scale * (1 - t)); });
    Destroy();
}

void CombatUnit::Destroy() {
    m_StatusVisuals.HideAll();
    Object().Destroy();
}

void CombatUnit::SendStatModifier(std::string_view key, float value, ModifierType type) {
    if (key == "TotalLife") {
        const float before = GetStat(key);
        GameSystem::ApplyStatModifier(m_Stats, key, value, type);
        const float total = GetStat(key);
        // Life moves by as much as the total did: at 60 of 100, a total raised by 20 gives 80 of
        // 120. The difference is measured because the value need not be an offset.
        GameSystem::ApplyStatModifier(m_Stats, "Life", total - before, ModifierType::OFFSET, StatRange{0, total});
        RefreshLife();
    } else if (key == "Life") {
        GameSystem::ApplyStatModifier(m_Stats, key, value, type, StatRange{0, GetStat("TotalLife")});
        RefreshLife();
    }
}

float CombatUnit::GetStat(std::string_view key) const {
    return GameSystem::GetStatValue(m_Stats, key);
}

const std::vector<float>* CombatUnit::GetFeatureParams(std::string_view key) const {
    const GameFeature* feature = GameSystem::FindFeature(m_Features, key);
    // The pointer leads into the feature itself, so do not keep it across changes to the features.
    return feature ? &feature->m_Parameters : nullptr;
}

CombatUnit* CombatUnit::CheckMainCharacter() {
    CombatUnit* hero = GameManager::Instance()->GetCharacter();
    return hero && hero->IsAlive() ? hero : nullptr;
}

}  // namespace brindlemar
