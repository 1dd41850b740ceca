#pragma once

namespace brindlemar {

class Fields;

/// How a description writes a stat's value.
struct StatFormatData {
    bool m_FormatToPercent = false;
    bool m_FormatDisplaySign = false;
    int m_FormatDigitCount = 0;

    void Describe(Fields& fields);
};

}  // namespace brindlemar
