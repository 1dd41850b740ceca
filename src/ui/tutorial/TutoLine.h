#pragma once

#include <string>

namespace brindlemar {

class Fields;

enum class TutoCharacterStance { EXPLAIN, ACTION, CONGRATS };

/// Something the guide says, and where his speech bubble stands meanwhile.
struct TutoLine {
    void Describe(Fields& fields);
    std::string GetLocalizedText() const;

    std::string m_TextLocKey;
    float m_YPos = 0;
    float m_YSize = 0;
};

}  // namespace brindlemar
