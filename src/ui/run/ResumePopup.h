#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class Image;
class Label;

/// Asks, in the main menu, whether to pick up a run that was cut short.
class ResumePopup : public View<ResumePopup> {
public:
    void Describe(Fields& fields) override;

    void SetProgressionIcon(Sprite icon);
    void SetProgressionText(const std::string& text);

private:
    void OnContinueButton();
    void OnCancelButton();

    Handle<Image> m_ProgressionIcon;
    Handle<Label> m_ProgressionText;
};

}  // namespace brindlemar
