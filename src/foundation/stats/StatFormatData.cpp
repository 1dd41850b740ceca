/*
 * Binds the percent, sign and digit options to their content names, for GetFormatedStatValue to
 * follow later.
 */
#include "foundation/stats/StatFormatData.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void StatFormatData::Describe(Fields& fields) {
    fields("formatToPercent", m_FormatToPercent);
    fields("formatDisplaySign", m_FormatDisplaySign);
    fields("formatDigitCount", m_FormatDigitCount);
}

}  // namespace brindlemar
