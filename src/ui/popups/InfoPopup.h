#pragma once

#include "engine/content/Template.h"
#include "foundation/View.h"

namespace brindlemar {

class Label;
class PulseAnimUI;

/// The popup queue's message box: a header if there is one, a block of content, a description and an OK button.
class InfoPopup : public View<InfoPopup> {
public:
    void Describe(Fields& fields) override;
    void Show() override;

    void EnableHeader(bool enabled);
    void SetHeaderText(std::string_view text);
    void EnableDesc(bool enabled);
    void SetDescText(std::string_view text);

    /// Replaces the content with a copy of the template.
    template <class T>
    T* SetContent(Template<T> content, Vec2 position = {}) {
        T* copy = content.Spawn(m_Container);
        if constexpr (std::is_same_v<T, SceneObject>) {
            Adopt(*copy, position);
        } else {
            Adopt(copy->Object(), position);
        }
        return copy;
    }

    void ClearContent();

private:
    void Adopt(SceneObject& content, Vec2 position);
    void OnOkButton();

    Handle<SceneObject> m_HeaderContainer;
    Handle<Label> m_HeaderText;
    Handle<Label> m_DescText;
    Handle<SceneObject> m_Container;
    /// Tells one message from the next, which takes its place without a fade.
    Handle<PulseAnimUI> m_Pop;
    Handle<SceneObject> m_ContentTr;
};

}  // namespace brindlemar
