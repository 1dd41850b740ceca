#pragma once

#include <string>
#include <string_view>

namespace brindlemar {

/// The key of one saved fact: texts and decimal indices joined with nothing between them.
class SaveKey {
public:
    template <class... Pieces>
    SaveKey(const Pieces&... pieces) {
        (Append(pieces), ...);
    }

    std::string_view Text() const { return m_Text; }

private:
    void Append(std::string_view text) { m_Text += text; }
    void Append(int index) { m_Text += std::to_string(index); }

    std::string m_Text;
};

}  // namespace brindlemar
