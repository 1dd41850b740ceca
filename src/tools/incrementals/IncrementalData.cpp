/*
 * Reads an upgrade's figures from content and derives its price and value for a given step. The
 * price grows by a factor, the value by a fixed offset.
 */
#include "tools/incrementals/IncrementalData.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"

namespace brindlemar {

void IncrementalData::Describe(Fields& fields) {
    fields("order", m_Order);
    fields.Required("key", m_Key);
    fields.Required("nameText", m_NameText);
    fields("icon", m_Icon);
    fields("basePrice", m_BasePrice);
    fields("baseValue", m_BaseValue);
    fields("valueOffset", m_ValueOffset);
    fields("valueFormat", m_ValueFormat);
    fields("maxStep", m_MaxStep);
    fields("factor", m_Factor);
}

// Rounded up: base 10 and factor 1.5 at step 2 give 22.5, so 23.
int IncrementalData::GetPrice(int step) const {
    return CeilToInt(std::pow(m_Factor, static_cast<float>(step)) * static_cast<float>(m_BasePrice));
}

// Base 5 and offset 3 at step 4 give 17; sums too large for an int stop at its limit.
int IncrementalData::GetValue(int step) const {
    return SaturatingAdd(m_BaseValue, SaturatingMultiply(step, m_ValueOffset));
}

std::string IncrementalData::GetFormatedValue(int step) const {
    return ReplaceAll(m_ValueFormat, "@", std::to_string(GetValue(step)));
}

}  // namespace brindlemar
