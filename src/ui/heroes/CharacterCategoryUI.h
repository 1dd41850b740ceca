#pragma once

#include <string_view>

#include "ui/heroes/SkillTile.h"

namespace brindlemar {

class Label;

/// A category of the skill popup, wearing the icon of its selected skill.
class CharacterCategoryUI : public SkillTile {
public:
    void Describe(Fields& fields) override;

    void Init(int index, std::string_view name, Color color);
    void SetLockLevel(int level);
    void SetIcon(const Sprite& icon, bool highlighted);

private:
    void OnButtonTap() override;

    Handle<Label> m_LockLevelText;
    Handle<Label> m_NameText;
};

}  // namespace brindlemar
