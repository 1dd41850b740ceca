/*
 * Reads waves and their parts, and checks that neither list is empty. A part's enemy index is not
 * authored as a number: it is the place of the named kind in kEnemyKinds.
 */
#include "foundation/data/worlds/WaveData.h"

#include "engine/content/Fields.h"

namespace brindlemar {
namespace {

/// Every world lists its enemies in this order.
constexpr std::string_view kEnemyKinds[] = {"grunt", "soldier", "runner", "brute"};

}  // namespace

void WaveData::WavePart::Describe(Fields& fields) {
    int kindsNamed = 0;
    for (int index = 0; index < std::ssize(kEnemyKinds); ++index) {
        std::optional<int> count;
        fields(kEnemyKinds[index], count);
        if (!count) continue;
        *this = {index, *count};
        ++kindsNamed;
    }
    // `runner: 2` passes as index 2 with count 2, while two kinds in one part, no kind or a count
    // of zero fail.
    fields.Check("parts", kindsNamed == 1 && m_EnemyCount > 0, "each must be one kind and a count, as in `grunt: 3`");
}

void WaveData::Describe(Fields& fields) {
    fields("startDelay", m_StartDelay);
    fields("distance", m_Distance);
    fields("parts", m_Parts);
    fields.Check("parts", !m_Parts.empty(), "needs an enemy");
}

void WaveListData::Describe(Fields& fields) {
    fields("waves", m_Waves);
    fields.Check("waves", !m_Waves.empty(), "needs a wave");
}

}  // namespace brindlemar
