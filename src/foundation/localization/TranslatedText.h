#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brindlemar {

class Label;

/// Base of the components that write a translated text into the label on their object.
class TranslatedText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnActivate() override;

    /// Into the current language unless a code is given.
    void Translate(std::string_view language = {});
    /// Starts the lines at the side that the current language is read from.
    void UpdateRightToLeft();

private:
    virtual std::string TextIn(std::string_view language) const = 0;

    Label& GetLabel() const;

    bool _atStart = true;
    bool _onEnable = false;
    /// For a caption that starts at an edge; a centred one needs no such care.
    bool m_AlignsToLanguage = false;
};

}  // namespace brindlemar
