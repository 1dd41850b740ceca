#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// The badge that flies from where a currency was earned to its counter.
class CurrencyLine : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Sprite icon);
    void EnableCount(bool enabled);
    void SetCount(int count) { SetCount(std::to_string(count)); }
    void SetCount(std::string_view text);
    void SetColor(Color color);

private:
    Handle<Image> m_Icon;
    Handle<Label> m_CountText;
};

}  // namespace brindlemar
