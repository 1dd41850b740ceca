#pragma once

#include "services/ZephraTavik.h"

namespace brindlemar::RemoteClasses {

/// Base of the records that the remote configuration can change, each under its class name. A record is nothing but
/// its fields, each initialised with `Value` or `Table`; one made with `{}` holds the defaults.
template <class Record>
class RemoteRecord {
public:
    RemoteRecord() = default;

    /// Has the record read as soon as the services are ready, so that a mistake in it is reported as the scene starts
    /// and not in the middle of a run.
    static void Init() {
        Engine::Current().Shared<Wait>().subscription =
            ZephraTavik::SubscribeOnInitFinishedEvent(&GetCVValuesAfterZTInit);
    }

    /// The values in force: read once, here if no `Init` came first, and kept until the game shuts down.
    static const Record& GetConfig() { return ZephraTavik::GetItemOrDefault<Record>(); }

    /// Builds the record again, this time with its initialisers reading from `fields`, then holds it to the rules
    /// across its fields that a record may have in `CheckRules(RemoteFields&) const`. A record whose values the game
    /// multiplies into other figures says in `FigureProblem() const` which of those would be unusable; then each field
    /// that makes one so, taken after those read before it, keeps its default.
    void Describe(RemoteFields& fields) {
        Record& record = static_cast<Record&>(*this);
        record = Built(fields);
        if constexpr (requires { record.CheckRules(fields); }) record.CheckRules(fields);
        if constexpr (requires { record.FigureProblem(); }) {
            // With no value given, it is its defaults, and no field of its own could be to blame.
            if (fields.Taken().empty() || !fields.IsSound() || !record.FigureProblem()) return;
            record = WithUsableFigures(fields);
            if constexpr (requires { record.CheckRules(fields); }) record.CheckRules(fields);
        }
    }

protected:
    static constexpr RemoteLimits kDivisor{.above = 0};
    /// For a price, a reward, a strength or the factor that grows one: below zero it pays the player, takes from
    /// them, heals what it hits, or flips sign with every step.
    static constexpr RemoteLimits kNotNegative{.min = 0};
    /// For a price written out whole: one of none gives for nothing.
    static constexpr RemoteLimits kPrice{.min = 1};
    static constexpr RemoteLimits kProbability{.min = 0, .max = 1};
    /// What a price is rounded down to a multiple of, in whole coins: a step that rounds to none makes every price
    /// free.
    static constexpr RemoteLimits kPriceStep{.min = 1};
    /// For a table whose last entry serves for every index beyond it, or whose entries are the keys of a curve.
    static constexpr RemoteLimits kAnyLength{.entries = 1};
    static constexpr RemoteLimits kAnyLengthNotNegative{.min = 0, .entries = 1};

    template <class T>
    T Value(std::string_view name, T value, const RemoteLimits& limits = {}) const {
        if (m_Source) (*m_Source)(name, value, limits);
        return value;
    }

    /// Unless its limits say otherwise, the content indexes a table as far as its default goes.
    template <class T>
    std::vector<T> Table(std::string_view name, std::vector<T> values, RemoteLimits limits = {}) const {
        if (limits.entries == 0) limits.entries = values.size();
        return Value(name, std::move(values), limits);
    }

    /// A table with an entry for each age, as many as its default has.
    template <class T>
    std::vector<T> AgeTable(std::string_view name, std::vector<T> values, RemoteLimits limits = {}) const {
        limits.most = values.size();
        limits.each = "age";
        return Table(name, std::move(values), limits);
    }

private:
    struct Wait {
        Subscription subscription;
    };

    static Record Built(RemoteFields& fields) {
        Record record{RemoteRecord(fields)};
        static_cast<RemoteRecord&>(record).m_Source = nullptr;
        return record;
    }

    static Record WithUsableFigures(const RemoteFields& fields) {
        std::vector<std::string> kept;
        for (const std::string& name : fields.Taken()) {
            kept.push_back(name);
            RemoteFields trial = fields.Only(kept);
            if (const std::optional<std::string> problem = Built(trial).FigureProblem()) {
                fields.Refuse(name, *problem);
                kept.pop_back();
            }
        }
        RemoteFields usable = fields.Only(kept);
        return Built(usable);
    }

    static void GetCVValuesAfterZTInit(const ZephraTavikInitCallbackResult&) { GetConfig(); }

    explicit RemoteRecord(RemoteFields& source) : m_Source(&source) {}

    RemoteFields* m_Source = nullptr;
};

template <class... Records>
void InitRecords() {
    (Records::Init(), ...);
}

}  // namespace brindlemar::RemoteClasses
